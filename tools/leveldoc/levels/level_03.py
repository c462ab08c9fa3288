"""Level 3: two bricks on two chains each; one over a trough with a monster in it,
one under a high shelf over a monster on the floor; a barrel and a monster on the shelf."""

from leveldoc import *

left1 = chain_links(3, xs="245.6", ys=spaced("15.35", "71.35", 8), top="Chain_1")
right1 = chain_links(11, xs=["323.35"] * 3 + ["323.15"] * 2 + ["322.9"] * 3,
                     ys=spaced("14.9", "71.15", 8), top="Chain_1")
left2 = chain_links(19, xs="464.5", ys=spaced("170", "243.25", 10), top="Chain_1")
right2 = chain_links(29, xs="536.25", ys=spaced("169.75", "243.25", 10), top="Chain_1")

LEVEL = Level(3, [
    Layer([
        Picture("Back_03", "315", "240", "690", "536"),
        Picture("Walls_03", "324", "224", "648.05", "511.65"),
    ]),
    Layer([]),
    Layer([]),
    Layer([
        Rect("b1", GROUND, "495", "447", "289", "65", static=True, name="Rectangle26"),
        Rect("b2", GROUND, "283.3", "4.25", "94", "14", static=True, name="Rectangle27"),
        Rect("b3", METAL, "630.5", "360.5", "18", "110", static=True, name="Rectangle28"),
        Rect("b4", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle29"),
        Rect("b5", METAL, "610", "297.5", "59", "18", static=True, name="Rectangle30"),
        Rect("b6", METAL, "281.5", "416.5", "140", "130", static=True, name="Rectangle31"),
        Rect("b7", METAL, "279.5", "342", "214", "19", static=True, name="Rectangle32"),
        Rect("b8", GROUND, "379.2", "301.5", "15", "64", static=True, name="Rectangle33"),
        Rect("b9", METAL, "514.5", "160", "228", "19", static=True, name="Rectangle34"),
        Rect("b10", GROUND, "180.2", "301.5", "15", "64", static=True, name="Rectangle35"),
    ]),
    Layer([
        Place("i1", "Brick_1", "284.6", "93", name="instance1"),
        Place("i2", "Brick_1", "500.3", "264.35", name="instance2"),
        *left1, *right1, *left2, *right2,
        Monster("i39", "512", "124", type="4", orient="true", name="instance40"),
        Monster("i40", "268", "307", type="2", orient="false", name="instance40"),
        Monster("i41", "491", "389", type="1", orient="false", name="instance42"),
        Cannon("i42", "19.8", "261.8", name="instance42"),
        Place("i43", "Barrel", "426.45", "119.25", name="instance43"),
        Picture("Bolt", "246", "6.4", "11", "11"),
        Picture("Bolt", "323.2", "5.6", "11", "11"),
    ], joints=[
        *chain_pins(left1, "j13"),
        *chain_pins(right1, "j21"),
        Pin("j29", "i10", "i1", "245.6", "71.35"),
        Pin("j30", "i18", "i1", "322.9", "71.15"),
        *chain_pins(left2, "j31"),
        *chain_pins(right2, "j41"),
        Pin("j51", "i28", "i2", "464.5", "243.25"),
        Pin("j52", "i38", "i2", "536.25", "243.25"),
    ]),
])
