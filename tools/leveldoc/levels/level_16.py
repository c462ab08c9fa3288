"""Level 16: the shaft. The cannon points up from a metal base between two lava
pools into a shaft between two metal posts, crossed by two wooden planks locked
to both posts; above the posts a monster walks in each of two ground pens under
a metal ceiling."""

from leveldoc import *

LEVEL = Level(16, [
    Layer([Picture("Back_16", "321", "253", "669", "502", name="sprite1", alias="s1")]),
    Layer([
        Picture("LavaSprite", "130.3", "434.6", "269.85", "49.95", name="sprite2", alias="s2"),
        Picture("LavaSprite", "509.65", "433", "271.4", "53.4", name="sprite3", alias="s3"),
    ]),
    Layer([Picture("Walls_16", "320", "253", "650.05", "509.95", name="sprite4", alias="s4")]),
    Layer([
        Rect("b1", METAL, "318.95", "452", "117", "55", static=True, name="Rectangle24"),
        Rect("b2", LAVA, "129.95", "439", "261", "55", static=True, sensor=True, name="Rectangle25"),
        Rect("b3", LAVA, "510.45", "439", "266", "55", static=True, sensor=True, name="Rectangle26"),
        Rect("b4", GROUND, "125", "185", "250", "132", static=True, name="Rectangle18"),
        Rect("b5", METAL, "259.5", "205.5", "19", "229", static=True, name="Rectangle25"),
        Rect("b6", METAL, "320", "8", "639", "19", static=True, name="Rectangle27"),
        Rect("b7", METAL, "377.5", "205.5", "19", "229", static=True, name="Rectangle28"),
        Rect("b8", GROUND, "513", "185", "252", "132", static=True, name="Rectangle29"),
        Rect("b9", WOOD, "319.5", "280.5", "99", "17", name="Rectangle26",
             picture=BodyPicture("Wood_100", "101", "19", name="sprite5", alias="s5")),
        Rect("b10", GROUND, "30.5", "68.5", "61", "101", static=True, name="Rectangle18"),
        Rect("b11", GROUND, "608.5", "68.5", "61", "101", static=True, name="Rectangle19"),
        Rect("b12", WOOD, "319.5", "112.5", "99", "17", name="Rectangle20",
             picture=BodyPicture("Wood_100", "101", "19", name="sprite6", alias="s6")),
    ], joints=[
        Pin("j1", "b9", "b5", "274.3", "280.45", locked=True, name="Pin1"),
        Pin("j2", "b9", "b7", "363.9", "280.5", locked=True, name="Pin2"),
        Pin("j3", "b12", "b5", "276.1", "112.4", locked=True, name="Pin3"),
        Pin("j4", "b12", "b7", "362.9", "112.4", locked=True, name="Pin4"),
    ]),
    Layer([
        Cannon("i1", "319.8", "416.8", angle="-90", name="instance1"),
        Monster("i2", "483.25", "94.6", type="1", orient="false", name="instance2"),
        Monster("i3", "135.25", "93.6", type="2", orient="false", name="instance3"),
    ]),
])
