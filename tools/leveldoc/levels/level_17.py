"""Level 17: the rack and pinion under the ledges. The cannon stands low, left of the
middle, pointing up. Two walking monsters stand high on ground ledges, at the top
left and in the upper middle, where the middle ledge meets a pillar hanging from
the top edge. Under them a toothed metal rack slides without end stops on a rail to
the ground; under its right half a toothed wheel turns freely on a pin to the
ground. A wooden plank, locked at both ends, bridges the middle ledge and the metal
block of the right wall. The stage has no floor."""

import gears
from leveldoc import *


def stage(alias, name, id, x, y, w, h):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


rack = gears.rack("g1", "271", "148", 9, "b17", sprite_name="sprite7", sprite_alias="s4")
pinion = gears.pinion("g2", "346.95", "205", "b18", 19, sprite_name="sprite6", sprite_alias="s5")

LEVEL = Level(17, [
    Layer([Picture("Back_17", "304", "243", "640", "504", name="sprite7", alias="s1")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_17", "309", "196", "711.15", "666.3", name="sprite5", alias="s2")]),
    Layer([
        stage("b1", "Rectangle33", GROUND, "5.5", "240", "10", "479"),
        stage("b2", "Rectangle24", GROUND, "68.7", "133.5", "116", "66"),
        stage("b3", "Rectangle10", GROUND, "620.2", "329.5", "39", "302"),
        stage("b4", "Rectangle11", GROUND, "296.2", "63.5", "26", "124"),
        stage("b5", "Rectangle6", GROUND, "380.2", "113.5", "142", "24"),
        stage("b6", "Rectangle19", GROUND, "620.2", "44.5", "39", "86"),
        stage("b7", "Rectangle20", METAL, "620.2", "133", "39", "91"),
        Rect("b8", WOOD, "525.5", "114", "149", "18", name="Rectangle21",
             picture=BodyPicture("Wood_150", "151", "19", name="sprite3", alias="s3")),
    ], joints=[
        Pin("j1", "b8", "b5", "456.7", "113.8", locked=True, name="Pin14"),
        Pin("j2", "b8", "b7", "594.8", "114", locked=True, name="Pin16"),
    ], name="Dynamic_Walls"),
    Layer([
        rack,
        pinion,
        Cannon("i1", "258.4", "426.75", angle="-90", name="instance42"),
        Walker("i2", "instance2", "374", "76", "1"),
        Walker("i3", "instance3", "63", "75", "3"),
    ], joints=[
        Rail("j11", "g1", "ground", "270", "135.2", name="Rail2"),
        Pin("j12", "g2", "ground", "346.95", "205.35", name="Pin9"),
    ]),
])
