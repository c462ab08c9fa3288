"""Level 5: the room. Static walls only, ground and metal plates; three monsters
on three floors, two barrels, the cannon at the left wall at mid height."""

from leveldoc import *


def wall(alias, id, x, y, w, h, name):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


LEVEL = Level(5, [
    Layer([Picture("Back_05", "309", "239", "657", "479")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_05", "294", "215", "851.7", "540.1")]),
    Layer([
        wall("b37", METAL, "5.5", "240", "10", "479", "Rectangle33"),
        wall("b38", METAL, "327.45", "144.5", "68", "19", "Rectangle34"),
        wall("b39", GROUND, "565.2", "435.5", "153", "88", "Rectangle35"),
        wall("b40", METAL, "251.7", "9.7", "68", "19", "Rectangle36"),
        wall("b41", METAL, "293.6", "332.7", "68", "19", "Rectangle37"),
        wall("b42", METAL, "631.35", "174.5", "17", "68", "Rectangle38"),
        wall("b43", GROUND, "408.7", "402", "160", "157", "Rectangle39"),
        wall("b44", GROUND, "135.2", "402", "249", "157", "Rectangle40"),
        wall("b45", GROUND, "98.2", "123", "175", "63", "Rectangle41"),
        wall("b46", GROUND, "327.05", "132.5", "68", "8", "Rectangle42"),
        wall("b47", GROUND, "462.6", "9.65", "354", "19", "Rectangle43"),
        wall("b48", GROUND, "114.25", "9.65", "208", "19", "Rectangle44"),
        wall("b49", METAL, "631.35", "283.5", "17", "68", "Rectangle45"),
        wall("b50", GROUND, "631.35", "79.5", "17.02", "121.04", "Rectangle46"),
        wall("b51", GROUND, "631.35", "355.6", "17.02", "71.04", "Rectangle47"),
        wall("b52", GROUND, "631.85", "229.1", "17.02", "42", "Rectangle48"),
        wall("b53", GROUND, "239.5", "141", "107", "25", "Rectangle49"),
        wall("b54", GROUND, "394.2", "141", "66", "25", "Rectangle50"),
    ], name="Dynamic_Walls"),
    Layer([
        Cannon("i1", "19.8", "241.8", name="instance42"),
        Monster("i2", "561", "367", type="4", orient="false", name="instance29"),
        Monster("i3", "77", "67", type="1", orient="false", name="instance3"),
        Monster("i4", "419", "300", type="3", orient="false", name="instance4"),
        Place("i5", "Barrel", "294", "293", name="instance5"),
        Place("i6", "Barrel", "162", "62", name="instance6"),
    ]),
])
