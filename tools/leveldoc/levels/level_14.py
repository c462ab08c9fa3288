"""Level 14: the cell and the yard. A waiting monster on a wooden plank over the lava;
a waiting monster beside a barrel on the high ground shelf; a walking monster in the
yard behind a low metal wall, under a brick hung on two chains from the shelf; and a
waiting monster shut in a ground cell under the ceiling, whose open side a wooden
plank hanging from the ceiling closes."""

from leveldoc import *

SOLUTION = """Intended way (5 shots, par 8):
1. Shoot the monster on the plank over the lava.
2. Shoot the barrel on the high shelf: its blast kills the monster beside it.
3. Shoot the plank that closes the cell high up: its lower part drops and opens the cell.
4. Shoot the monster in the cell through the opening.
5. One shot through both chains when the walking monster is under the brick: the brick
   falls and crushes it. (Two shots, one chain at a time, do it too.) The low wall turns
   back every straight shot at the yard, and the ground behind the chains stops the bolt."""

left = chain_links(14, xs="486.5", ys=spaced("150", "198", 7), top="Chain_2")    # i14 .. i20
right = chain_links(21, xs="546.5", ys=spaced("150", "198", 7), top="Chain_2")   # i21 .. i27

LEVEL = Level(14, [
    Layer([Picture("Back_14", "320", "240", "640", "480")], hidden=True),
    Layer([Picture("LavaSprite", "280.5", "433", "265", "58")]),
    Layer([Picture("Walls_14", "320", "240", "640", "480")]),
    Layer([
        Rect("b1", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle40"),
        Rect("b2", GROUND, "75", "390", "150", "180", static=True, name="Rectangle41"),
        Rect("b3", GROUND, "316", "8", "611", "16", static=True, name="Rectangle42"),
        Rect("b4", GROUND, "631", "240", "18", "480", static=True, name="Rectangle43"),
        Rect("b5", GROUND, "516.5", "425", "211", "110", static=True, name="Rectangle44"),
        Rect("b6", LAVA, "280.5", "437.5", "261", "55", static=True, sensor=True, name="Rectangle45"),
        Rect("b7", METAL, "420", "310", "18", "120", static=True, name="Rectangle46"),
        Rect("b9", GROUND, "501", "140", "242", "18", static=True, name="Rectangle48"),
        Rect("b10", GROUND, "211", "126", "102", "16", static=True, name="Rectangle49"),
        Rect("b11", GROUND, "254", "67", "16", "102", static=True, name="Rectangle50"),
        Rect("b8", WOOD, "225", "308.5", "150", "17", name="Rectangle47",
             picture=BodyPicture("Wood_150", "150", "19")),
        Rect("b12", WOOD, "150", "71", "108", "18", angle="-90", name="Rectangle51",
             picture=BodyPicture("Wood_100", "109", "19")),
    ], joints=[
        Pin("j1", "b8", "b2", "156", "308.5", locked=True),
        Pin("j2", "b12", "b3", "150", "22", locked=True),
    ]),
    Layer([
        Cannon("i1", "19.8", "261.8", name="instance1"),
        Monster("i2", "240", "277", type="1", orient="false", wait="true", name="instance2"),
        Place("i3", "Barrel", "470", "101", name="instance3"),
        Monster("i4", "540", "108", type="3", orient="false", wait="true", name="instance4"),
        Monster("i5", "585", "347", type="2", orient="false", name="instance5"),
        Monster("i6", "203", "93", type="4", orient="false", wait="true", name="instance6"),
        Place("i7", "Brick_1", "516.5", "221", name="instance7"),
        *left, *right,
        Picture("Bolt", "150", "22", "11", "11"),
        Picture("Bolt", "486.5", "141", "11", "11"),
        Picture("Bolt", "546.5", "141", "11", "11"),
    ], joints=[
        *chain_pins(left, "j3"),          # j3 lock to ground, j4 .. j9
        *chain_pins(right, "j10"),        # j10 lock to ground, j11 .. j16
        Pin("j17", "i20", "i7", "486.5", "202"),
        Pin("j18", "i27", "i7", "546.5", "202"),
    ]),
], comment=SOLUTION)
