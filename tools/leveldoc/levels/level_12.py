"""Level 12: a metal T-frame on two wooden planks. A beam with a post locked
under it rests on two upright planks that stand on ground footings; the post's
lower end reaches into a slot between two raised ground blocks. Both monsters
walk on the beam."""

from leveldoc import *


LEVEL = Level(12, [
    Layer([Picture("Back_12", "320", "226", "659", "459", name="sprite8", alias="s1")]),
    Layer([]),
    Layer([Picture("Walls_12", "340", "270", "775.35", "657.7", name="sprite10", alias="s2")]),
    Layer([
        Rect("b1", METAL, "5.5", "214", "10", "479", static=True, name="Rectangle33"),
        Rect("b2", GROUND, "113.2", "432.5", "205", "44", static=True, name="Rectangle40"),
        Rect("b3", GROUND, "96.7", "72", "178", "198", static=True, name="Rectangle9"),
        Rect("b4", METAL, "631.2", "215", "17", "482", static=True, name="Rectangle12"),
        Rect("b5", GROUND, "555.2", "72", "129", "198", static=True, name="Rectangle28"),
        Rect("b6", GROUND, "356.7", "318", "26", "57", static=True, name="Rectangle29"),
        Rect("b7", GROUND, "257.2", "333", "85", "27", static=True, name="Rectangle33"),
        Rect("b8", GROUND, "537.2", "432.5", "171", "44", static=True, name="Rectangle22"),
        Rect("b9", METAL, "333.7", "431.5", "236", "44", static=True, name="Rectangle23"),
        Rect("b11", GROUND, "312.4", "318", "26", "57", static=True, name="Rectangle26"),
        Rect("b10", GROUND, "412.1", "332.5", "85", "28", static=True, name="Rectangle25"),
    ], name="Dynamic_Walls"),
    Layer([
        Walker("i1", "instance1", "389", "123", "4"),
        Walker("i2", "instance2", "267", "123", "2"),
        Cannon("i3", "15.4", "307.75", name="instance3"),
        Rect("b23", METAL, "334", "226", "134", "18", angle="90", name="Rectangle30",
             picture=BodyPicture("MetalBalk_4", "136", "19", name="sprite8", alias="s3")),
        Rect("b24", METAL, "337.5", "157", "301", "18", name="Rectangle7",
             picture=BodyPicture("MetalBalk_1", "304.35", "19", name="sprite7", alias="s4")),
        Rect("b25", WOOD, "435.9", "242.8", "151", "19", angle="90", name="Rectangle24",
             picture=BodyPicture("Wood_150", "151", "19", name="sprite10", alias="s5")),
        Rect("b26", WOOD, "238.55", "242.8", "151", "19", angle="90", name="Rectangle27",
             picture=BodyPicture("Wood_150", "151", "19", name="sprite10", alias="s6")),
    ], joints=[
        Pin("j1", "b24", "b23", "332.6", "157", locked=True, name="Pin12"),
    ]),
])
