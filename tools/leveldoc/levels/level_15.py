"""Level 15: the stone box. Two waiting monsters stand in a stone box that hangs
from two chains of eleven links, its open top closed by a wooden lid locked to
it; the cannon faces left from the right wall. A round barrel lies on a loose
metal beam in the upper right, which rests on a wooden post and a ground block."""

from leveldoc import *


def waiter(alias, name, x, y):
    """A type 2 monster that stands from the start; vars written type, wait, orient."""
    return Place(alias, "Monster", x, y, name=name,
                 vars=[("type", "2"), ("wait", "true"), ("orient", "false")])


def hanging(first, x, top_y, steps):
    ys = [dec(top_y)]
    for step in steps:
        ys.append(ys[-1] + dec(step))
    return chain_links(first, xs=x, ys=[num(y) for y in ys])


chain_a = hanging(5, "34", "150.6",
                  ["8.8", "8", "8.4", "8", "8.4", "8", "8.4", "8", "8.4", "8.4"])    # i5 .. i15
chain_b = hanging(16, "188.8", "150.2",
                  ["9.2", "8", "8.4", "8.4", "8.4", "8.4", "8.4", "8.4", "8.4", "8.4"])  # i16 .. i26

stone_box = Group("g1", GROUND, "112", "279", [
    Rect("b22", METAL, "77.1", "0", "16", "96", density="0.001", name="Rectangle31"),
    Rect("b23", METAL, "0", "39", "138", "17", density="0.001", name="Rectangle30"),
    Rect("b24", METAL, "-77", "0", "16", "96", density="0.001", name="Rectangle29"),
], name="bodyGroup2", color="fadcc9",
    picture=BodyPicture("StoneBox", "173.65", "99.15", render=True, alpha=True, smoothing=True,
                        name="sprite20", alias="s6"))

LEVEL = Level(15, [
    Layer([Picture("Back_15", "318", "240", "643", "482", name="sprite1", alias="s1")]),
    Layer([]),
    Layer([Picture("Walls_15", "353", "315", "786.1", "712.65", name="sprite2", alias="s2")]),
    Layer([
        Rect("b1", GROUND, "119.2", "425", "201", "23", static=True, name="Rectangle25"),
        Rect("b2", GROUND, "323.7", "8.5", "611", "16", static=True, name="Rectangle34"),
        Rect("b3", GROUND, "421.2", "377", "419", "119", static=True, name="Rectangle33"),
        Rect("b4", METAL, "635.5", "240", "10", "479", static=True, name="Rectangle34"),
        Rect("b5", GROUND, "9.1", "239", "18", "479", static=True, name="Rectangle35"),
        Rect("b6", GROUND, "402.15", "171.5", "60", "16", static=True, name="Rectangle36"),
        Rect("b7", GROUND, "582.65", "133.5", "95", "40", static=True, name="Rectangle37"),
        Rect("b8", METAL, "473.5", "104", "185", "18", name="Rectangle38",
             picture=BodyPicture("MetalBalk_2", "187.25", "19", name="sprite3", alias="s3")),
        Rect("b9", WOOD, "400.5", "138.5", "50", "18", angle="-90", name="Rectangle39",
             picture=BodyPicture("Wood_50", "51", "19", name="sprite4", alias="s4")),
    ], name="Dynamic_Walls"),
    Layer([
        Cannon("i1", "619.4", "252.75", angle="-180", name="instance1"),
        waiter("i2", "instance2", "144", "285"),
        waiter("i3", "instance3", "79", "285"),
        stone_box,
        Place("i4", "Barrel_2", "533", "73", name="instance4"),
        Rect("b25", WOOD, "112", "239.9", "138", "17", density="0.001", name="Rectangle32",
             picture=BodyPicture("Wood_140", "141", "19", name="sprite21", alias="s7")),
        *chain_a,
        *chain_b,
        Picture("Bolt", "34.4", "139", "11", "11", name="sprite22", alias="s8"),
        Picture("Bolt", "189", "139.6", "11", "11", name="sprite23", alias="s9"),
    ], joints=[
        Pin("j9", "b25", "g1", "48", "239.85", locked=True, name="Pin9"),
        Pin("j10", "b25", "g1", "175.45", "239.85", locked=True, name="Pin10"),
        *chain_pins(chain_a, "j11"),       # j11 lock to ground, j12 .. j21
        *chain_pins(chain_b, "j22"),       # j22 lock to ground, j23 .. j32
        Pin("j33", "i15", "g1", "34", "237.4", name="Pin33"),
        Pin("j34", "i26", "g1", "188.8", "237.8", name="Pin34"),
    ]),
])
