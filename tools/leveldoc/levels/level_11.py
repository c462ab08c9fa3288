"""Level 11: hung bricks. Two Brick_1 bricks hang side by side under a ground
ledge, each on two chains of seven links, above the two floor monsters; a third
brick sits locked on top of a metal pole that turns on a ground pin above the
ledge. Lava fills the bottom left, in front of the cannon."""

from leveldoc import *


def monster(alias, name, x, y, type):
    return Monster(alias, x, y, type=type, orient="false", wait="false", name=name)


def chain(first, x, top_y, steps):
    """Seven links from top_y down, the given steps apart."""
    ys = [dec(top_y)]
    for step in steps:
        ys.append(ys[-1] + dec(step))
    return chain_links(first, xs=x, ys=[num(y) for y in ys])


chain_1 = chain(7, "337.65", "190.3", ["8", "8", "8", "8", "8", "8.25"])       # i7 .. i13
chain_2 = chain(14, "411.05", "190.55", ["8", "8", "8.3", "8", "8", "8.6"])    # i14 .. i20
chain_3 = chain(22, "523.85", "190.3", ["8.55", "8.3", "8.3", "8", "8", "8"])  # i22 .. i28
chain_4 = chain(29, "597.1", "190.3", ["8", "8", "8", "8", "8.25", "8"])       # i29 .. i35

pins_4 = chain_pins(chain_4, "j22")
pins_4[3].name = "Pin47"  # the pin from i31 to i32 shares its editor name with the top brick's lock

LEVEL = Level(11, [
    Layer([Picture("Back_11", "341", "233", "681", "475", name="sprite1", alias="s1")]),
    Layer([Picture("LavaSprite", "130.3", "424.6", "270.25", "48.55", name="sprite2", alias="s2")]),
    Layer([Picture("Walls_11", "328", "239", "656", "487.2", name="sprite3", alias="s3")]),
    Layer([
        Rect("b1", LAVA, "129.95", "432", "261", "55", static=True, sensor=True, name="Rectangle25"),
        Rect("b2", GROUND, "449.5", "438", "379", "80", static=True, name="Rectangle18"),
        Rect("b3", GROUND, "271", "351.95", "22", "92", static=True, name="Rectangle16"),
        Rect("b4", GROUND, "471", "176", "336", "28", static=True, name="Rectangle17"),
    ]),
    Layer([
        Cannon("i1", "19.8", "283.8", name="instance42"),
        Rect("b6", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle4"),
        Place("i2", "Brick_1", "560.6", "262", name="instance2"),
        monster("i3", "instance3", "336", "372", "2"),
        Place("i4", "Brick_1", "374.6", "262", name="instance4"),
        monster("i5", "instance5", "602", "372", "4"),
        monster("i6", "instance6", "430", "135", "2"),
        *chain_1[:-1],
        Rect("b30", METAL, "374", "89", "135", "18", angle="-90", name="Rectangle36",
             picture=BodyPicture("MetalBalk_4", "136", "19", name="sprite4", alias="s4")),
        chain_1[-1],
        *chain_2,
        *chain_3,
        *chain_4,
        Rect("b54", BRICK, "374", "25", "90", "40", density="0.01", name="Rectangle12",
             picture=BodyPicture("Brick_1", "92.5", "42", render=True, alpha=True, smoothing=True,
                                 name="sprite5", alias="s5")),
    ], joints=[
        *chain_pins(chain_1, "j1"),
        *chain_pins(chain_2, "j8"),
        *chain_pins(chain_3, "j15"),
        *pins_4,
        Pin("j29", "b30", "ground", "374", "147.5", name="Pin29"),
        Pin("j30", "i13", "i4", "337.35", "242.65", name="Pin30"),
        Pin("j31", "i20", "i4", "411", "243.35", name="Pin31"),
        Pin("j32", "i28", "i2", "523.35", "244.35", name="Pin32"),
        Pin("j33", "i35", "i2", "597.35", "243", name="Pin33"),
        Pin("j34", "b54", "b30", "374", "25", locked=True, name="Pin47"),
    ]),
])
