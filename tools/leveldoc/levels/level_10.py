"""Level 10: the wooden upright. A ground ceiling block and a ground floor block
fill the middle of the field, and a wooden upright locked to both closes the gap
between them; a metal ledge and a wooden shelf piece run from the ceiling block to
the right wall. Three walking monsters and one barrel on the lower floor."""

from leveldoc import *


LEVEL = Level(10, [
    Layer([Picture("Back_10", "330", "260", "700", "525", name="sprite8", alias="s1")],
          hidden=True),
    Layer([]),
    Layer([Picture("Walls_10", "406", "224", "813.3", "612.6", name="sprite5", alias="s2")]),
    Layer([
        Rect("b1", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle33"),
        Rect("b2", GROUND, "302.7", "399", "256", "163", static=True, name="Rectangle40"),
        Rect("b3", GROUND, "535.2", "448.5", "209", "64", static=True, name="Rectangle7"),
        Rect("b4", METAL, "630.5", "208", "18", "415", static=True, name="Rectangle8"),
        Rect("b5", GROUND, "291.2", "55", "233", "123", static=True, name="Rectangle9"),
        Rect("b6", METAL, "465.5", "108", "115", "17", static=True, name="Rectangle10"),
        Rect("b7", WOOD, "572.5", "108", "99", "18", name="Rectangle81",
             picture=BodyPicture("Wood_100", "101", "19", name="sprite6", alias="s3")),
        Rect("b8", WOOD, "206.1", "217.55", "199", "18", angle="90", name="Rectangle6",
             picture=BodyPicture("Wood_200", "201", "19.1", name="sprite11", alias="s4")),
    ], joints=[
        Pin("j1", "b7", "b6", "527.55", "108.25", locked=True, name="Pin15"),
        Pin("j2", "b7", "b4", "617.3", "107.85", locked=True, name="Pin16"),
        Pin("j3", "b8", "b2", "206", "312.3", locked=True, name="Pin17"),
        Pin("j4", "b8", "b5", "206.2", "123.2", locked=True, name="Pin18"),
    ], name="Dynamic_Walls"),
    Layer([
        Cannon("i1", "18.4", "244.75", name="instance42"),
        Walker("i2", "instance2", "356", "288", "4"),
        Walker("i3", "instance3", "457", "70", "2"),
        Walker("i4", "instance4", "577", "390", "3"),
        Place("i5", "Barrel", "466", "380", name="instance5"),
    ]),
])
