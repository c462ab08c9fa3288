"""Level 18: the beam on the plank. The cannon faces right from the metal left
wall. A loose metal beam lies across the upper left, its left end on a ground
ledge, its right part on the top of an upright wooden plank that stands on a
ground block; a spoke ball sits on the beam just past the ledge's edge. Two
monsters walk on the ledge right of the block, and a third walks in the corridor
on the floor below, right of a barrel. Nothing is joined."""

from leveldoc import *


def stage(alias, name, id, x, y, w, h):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


LEVEL = Level(18, [
    Layer([Picture("Back_18", "319", "221", "653", "459", name="sprite13", alias="s13")],
          hidden=True, locked=True),
    Layer([]),
    Layer([Picture("Walls_18", "288", "210", "782.25", "657.7", name="sprite11", alias="s11")]),
    Layer([
        stage("b1", "Rectangle33", METAL, "5.5", "205", "10", "479"),
        stage("b2", "Rectangle40", GROUND, "316.7", "423.5", "612", "44"),
        stage("b3", "Rectangle8", GROUND, "390.7", "230.5", "92", "93"),
        stage("b4", "Rectangle9", GROUND, "69.2", "98", "117", "28"),
        stage("b5", "Rectangle11", GROUND, "529.7", "265", "186", "24"),
        stage("b6", "Rectangle12", GROUND, "631.2", "206", "17", "482"),
        stage("b7", "Rectangle26", GROUND, "222.7", "330.5", "92", "141"),
        stage("b8", "Rectangle33", GROUND, "578.2", "339", "89", "124"),
    ], name="Dynamic_Walls"),
    Layer([
        Place("i1", "Spoke", "135", "40.5", name="instance3"),
        Rect("b10", METAL, "240.5", "75", "301", "18", name="Rectangle7",
             picture=BodyPicture("MetalBalk_1", "304.35", "19", name="sprite9", alias="s2")),
        Rect("b11", WOOD, "368", "134", "100", "18", angle="90", name="Rectangle10",
             picture=BodyPicture("Wood_100", "101", "19", name="sprite11", alias="s3")),
        Cannon("i2", "18.4", "269.75", name="instance42"),
        Walker("i3", "instance4", "496", "227", "1"),
        Walker("i4", "instance5", "579", "227", "2"),
        Place("i5", "Barrel", "373", "371", name="instance6"),
        Walker("i6", "instance7", "458", "375", "4"),
    ]),
])
