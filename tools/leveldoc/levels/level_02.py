"""Level 2: the walkway. Two wooden planks on free pins span from ground ledges to
a middle block high above two lava pools; three monsters walk on the planks and
the cannon points up from a metal block at the bottom centre."""

from leveldoc import *

LEVEL = Level(2, [
    Layer([Picture("Back_02", "312", "256", "752", "577", name="sprite10", alias="s1")]),
    Layer([
        Picture("LavaSprite", "130.3", "424.6", "269.25", "49.8", name="sprite11", alias="s2"),
        Picture("LavaSprite", "509.65", "423", "270.7", "53.15", name="sprite12", alias="s3"),
    ]),
    Layer([Picture("Walls_02", "320", "236", "654.7", "515.25", name="sprite9", alias="s4")]),
    Layer([
        Rect("b1", METAL, "318.95", "432", "117", "55", static=True, name="Rectangle24"),
        Rect("b2", LAVA, "129.95", "432", "261", "55", static=True, sensor=True, name="Rectangle25"),
        Rect("b3", LAVA, "510.45", "432", "266", "55", static=True, sensor=True, name="Rectangle26"),
        Rect("b4", GROUND, "371", "181.5", "48", "55", static=True, name="Rectangle21"),
        Poly("b5", GROUND, "23.4", "176.1",
             [("-24", "46.9"), ("-24", "-22.1"), ("23", "-22.1"), ("23", "12.9")],
             static=True, name="Polygon1", centerX="0.51", centerY="0.32"),
        Rect("b6", WOOD, "197.2", "163.45", "301", "19", name="Rectangle23",
             picture=BodyPicture("Wood_300", "301", "19.1", name="sprite8", alias="s5")),
        Poly("b7", GROUND, "617.15", "176.1",
             [("22.98", "46.9"), ("22.98", "-22.1"), ("-22.02", "-22.1"), ("-22.02", "12.9")],
             static=True, name="Polygon2", centerX="0.49", centerY="0.32"),
        Rect("b8", WOOD, "495.5", "163.5", "199", "19", name="Rectangle24",
             picture=BodyPicture("Wood_200", "201", "19.1", name="sprite10", alias="s6")),
    ], joints=[
        Pin("j1", "b8", "b4", "401.65", "163.35", name="Pin13"),
        Pin("j2", "b6", "b4", "341.65", "163.95", name="Pin16"),
        Pin("j3", "b8", "b7", "589.7", "163.85", name="Pin21"),
        Pin("j4", "b6", "b5", "51.55", "163.35", name="Pin22"),
    ]),
    Layer([
        Cannon("i1", "319.8", "396.8", angle="-90", name="instance42"),
        Monster("i2", "496.25", "127.6", type="4", orient="false", name="instance57"),
        Monster("i3", "100.25", "129.6", type="1", orient="false", name="instance5"),
        Monster("i4", "236.25", "129.6", type="2", orient="false", name="instance4"),
    ]),
])
