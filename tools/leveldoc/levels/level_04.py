"""Level 4: a light metal beam hangs under a long shelf on two chains whose top pins
are their newest joints; a barrel and a monster on the shelf, two monsters by a pit."""

from leveldoc import *

left = chain_links(1, xs=["218"] + ["218.5"] * 2 + ["219"] * 10, ys=spaced("70.5", "170", 13))
right = chain_links(14, xs="472.5", ys=[num(70 + 8.25 * k) for k in range(12)] + ["169.5"])

# Every joint of this level carries the editor's layer "l3" in its position.
LEVEL = Level(4, [
    Layer([Picture("Back_04", "379", "262", "792.95", "671.9")], hidden=True),
    Layer([Picture("LavaSprite", "369.15", "440.8", "317.15", "57.75")]),
    Layer([Picture("Walls_04", "363", "238", "771.2", "486.1")]),
    Layer([
        Rect("b1", METAL, "5.5", "93", "10", "185", static=True, name="Rectangle15"),
        Rect("b2", GROUND, "109.2", "381.5", "217", "196", static=True, name="Rectangle24"),
        Rect("b3", METAL, "415.45", "154", "456", "19", static=True, name="Rectangle27"),
        Rect("b4", GROUND, "582.7", "382.5", "116", "198", static=True, name="Rectangle28"),
        Rect("b5", GROUND, "239.5", "320.1", "46", "14", static=True, name="Rectangle29"),
        Rect("b6", GROUND, "501.25", "320.1", "46", "14", static=True, name="Rectangle30"),
        Rect("b7", METAL, "345.5", "173", "287", "18", name="Rectangle31", density="0.002",
             picture=BodyPicture("MetalBalk_1", "288", "19")),
        Rect("b8", METAL, "325.9", "118.5", "18", "58", static=True, name="Rectangle20"),
        *left, *right,
    ], joints=[
        *chain_pins(left, "j1", top_after_first=True, layer="l3"),
        Pin("j14", "i13", "b7", "219.5", "173", layer="l3"),
        *chain_pins(right, "j15", top_after_first=True, layer="l3"),
        Pin("j28", "i26", "b7", "473", "171", layer="l3"),
    ]),
    Layer([
        Monster("i27", "586", "256", type="2", orient="false", name="instance42"),
        Cannon("i28", "19.8", "91.8", name="instance42"),
        Monster("i29", "191", "256", type="4", orient="true", name="instance29"),
        Monster("i30", "386", "121", type="3", orient="false", name="instance30"),
        Place("i31", "Barrel", "292", "114", name="instance31"),
        Picture("Bolt", "218", "60.7", "11", "11"),
        Picture("Bolt", "472.9", "60.7", "11", "11"),
    ]),
])
