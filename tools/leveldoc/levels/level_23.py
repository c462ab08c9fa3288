"""Level 23: the rack and pinion. The cannon faces right from the left wall. A
toothed metal rack slides without end stops on a rail to the ground across the
upper middle of the field; under its right part a toothed wheel turns freely on a
pin to the ground. A barrel stands on a short metal shelf right of the rack, a
spoke ball sits above a wide ground block, and three monsters walk: on the
top-left ledge, in a ground pit and shut in a ground chamber at the bottom right."""

import gears
from leveldoc import *


def stage(alias, name, id, x, y, w, h, angle="0"):
    return Rect(alias, id, x, y, w, h, angle=angle, static=True, name=name)


rack = gears.rack("g1", "254", "146", 12, "b20", sprite_name="sprite10", sprite_alias="s10", sprite_layer="")
pinion = gears.pinion("g2", "361.95", "203", "b21", 22, sprite_name="sprite9", sprite_alias="s9", sprite_layer="")

LEVEL = Level(23, [
    Layer([Picture("Back_23", "331", "213", "703", "476", name="sprite12", alias="s1")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_23", "335", "140", "739.4", "851.65", name="sprite10", alias="s2")]),
    Layer([
        stage("b1", "Rectangle33", METAL, "5.5", "240", "10", "479"),
        stage("b2", "Rectangle24", GROUND, "60.7", "156", "100", "65"),
        stage("b3", "Rectangle11", METAL, "293.2", "62", "18", "121"),
        stage("b4", "Rectangle16", METAL, "147.2", "9.5", "18", "274", angle="90"),
        stage("b5", "Rectangle17", METAL, "470.2", "186", "92", "19"),
        stage("b6", "Rectangle20", GROUND, "554.7", "414", "170", "65"),
        stage("b7", "Rectangle21", GROUND, "478.2", "334", "18", "101"),
        stage("b8", "Rectangle22", GROUND, "554.2", "308.5", "18", "134", angle="90"),
        stage("b9", "Rectangle23", GROUND, "630.2", "207.5", "18", "416"),
        stage("b10", "Rectangle25", GROUND, "149.7", "399.5", "278", "100"),
        stage("b11", "Rectangle26", GROUND, "379.2", "427.5", "181", "42"),
    ], name="Dynamic_Walls"),
    Layer([
        rack,
        pinion,
        Cannon("i1", "19.4", "283.75", name="instance42"),
        Walker("i2", "instance2", "538", "351", "2"),
        Walker("i3", "instance3", "63", "97", "1"),
        Place("i4", "Barrel", "490", "146", name="instance4"),
        Place("i5", "Spoke", "189", "322", name="instance5"),
        Walker("i6", "instance6", "406", "379", "3"),
    ], joints=[
        Rail("j13", "g1", "ground", "253", "133.2", name="Rail2"),
        Pin("j14", "g2", "ground", "361.95", "203.5", name="Pin9"),
    ]),
])
