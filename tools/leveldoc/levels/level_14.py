"""Level 14: the brick over the walled yard. A waiting monster on a wooden plank over
the lava, a waiting monster beside a barrel on the high shelf, and a walking monster
behind a low metal wall under a brick hung on two chains."""

from leveldoc import *

SOLUTION = """Intended solution (4 shots, par 8):
1. Shoot the plank under the left monster: the cut plank drops it into the lava.
2. Shoot the upper half of the barrel on the high shelf: its blast kills the monster beside it.
3. Shoot a link of the left chain above the brick: that side of the brick drops.
4. When the walking monster passes under the brick, shoot a link of the right chain:
   the brick falls and crushes it. The low wall turns back every straight shot at it."""

left = chain_links(7, xs="486.5", ys=spaced("157", "213", 8), top="Chain_2")
right = chain_links(15, xs="546.5", ys=spaced("157", "213", 8), top="Chain_2")

LEVEL = Level(14, [
    Layer([Picture("Back_14", "320", "240", "640", "480")], hidden=True),
    Layer([Picture("LavaSprite", "280.5", "433", "265", "58")]),
    Layer([Picture("Walls_14", "320", "240", "640", "480")]),
    Layer([
        Rect("b1", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle40"),
        Rect("b2", GROUND, "75", "390", "150", "180", static=True, name="Rectangle41"),
        Rect("b3", METAL, "501", "140", "242", "18", static=True, name="Rectangle42"),
        Rect("b4", METAL, "631", "240", "18", "480", static=True, name="Rectangle43"),
        Rect("b5", GROUND, "516.5", "425", "211", "110", static=True, name="Rectangle44"),
        Rect("b6", LAVA, "280.5", "437.5", "261", "55", static=True, sensor=True, name="Rectangle45"),
        Rect("b7", METAL, "420", "310", "18", "120", static=True, name="Rectangle46"),
    ]),
    Layer([
        Cannon("i1", "19.8", "261.8", name="instance1"),
        Rect("b8", WOOD, "225", "308.5", "150", "17", name="Rectangle47",
             picture=BodyPicture("Wood_150", "150", "19")),
        Monster("i2", "240", "277", type="1", orient="false", wait="true", name="instance2"),
        Place("i3", "Barrel", "470", "101", name="instance3"),
        Monster("i4", "540", "108", type="3", orient="true", wait="true", name="instance4"),
        Monster("i5", "520", "347", type="2", orient="false", name="instance5"),
        Place("i6", "Brick_1", "516.5", "234.65", name="instance6"),
        *left, *right,
    ], joints=[
        Pin("j1", "b8", "b2", "156", "308.5", locked=True),
        *chain_pins(left, "j2"),
        *chain_pins(right, "j10"),
        Pin("j18", "i14", "i6", "486.5", "213"),
        Pin("j19", "i22", "i6", "546.5", "213"),
    ]),
], comment=SOLUTION)
