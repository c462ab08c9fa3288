"""Level 20: the pole in the gap. The cannon faces right from the metal left wall
in the upper third. Three monsters stand still on ground ledges in the right half:
two against the right wall, one above the other, and one left of them, level with
the upper one. A loose metal pole stands upright in the 20 px gap between the
upper ledges, its foot just above a loose metal bar across the gap lower down; a
second bar lies across the gap above the bottom-right block. A lava pool runs along
the bottom from the left wall. Nothing is joined."""

from leveldoc import *


def stage(alias, name, id, x, y, w, h, **kw):
    return Rect(alias, id, x, y, w, h, static=True, name=name, **kw)


def bar(alias, name, y):
    """A light slippery dead metal bar across the gap."""
    return Rect(alias, METAL, "491.7", y, "71", "17", name=name, density="0.001", friction="0.15",
                restitution="0", picture=BodyPicture("MetalBalk_8", "70.25", "19"))


def stander(alias, name, x, y, type):
    """A monster that waits where it stands; its vars are written type, wait, orient."""
    return Place(alias, "Monster", x, y, name=name,
                 vars=[("type", type), ("wait", "true"), ("orient", "false")])


LEVEL = Level(20, [
    Layer([Picture("Back_20", "280", "271", "715.25", "572.95", name="sprite1", alias="s1")], hidden=True),
    Layer([
        Picture("LavaSprite", "331.95", "435.05", "297.9", "48.55", name="sprite20", alias="s2"),
        Picture("LavaSprite", "39.95", "435.05", "297.9", "49", name="sprite21", alias="s3"),
    ]),
    Layer([Picture("Walls_20", "327", "241", "655.05", "492.6", name="sprite5", alias="s4")]),
    Layer([
        stage("b1", "Rectangle57", GROUND, "629.5", "135", "19", "272"),
        stage("b2", "Rectangle65", LAVA, "236.45", "441", "472", "55", sensor=True),
        stage("b3", "Rectangle69", GROUND, "573.5", "417.5", "131", "93"),
        stage("b4", "Rectangle74", GROUND, "479", "320.5", "16", "59"),
        stage("b5", "Rectangle75", GROUND, "558", "320.5", "100", "59"),
        bar("b6", "Rectangle26", "361.5"),
        stage("b7", "Rectangle28", GROUND, "564", "261.95", "112", "17"),
        bar("b8", "Rectangle30", "283.15"),
        stage("b9", "Rectangle31", GROUND, "623.5", "321.2", "31", "100"),
        stage("b10", "Rectangle35", GROUND, "564", "160.95", "112", "17"),
        stage("b11", "Rectangle40", GROUND, "439", "160.95", "98", "17"),
        stage("b12", "Rectangle46", GROUND, "479", "418.5", "16", "97"),
        stage("b13", "Rectangle28", METAL, "7.5", "240", "10", "479"),
    ]),
    Layer([
        stander("i1", "instance1", "569.25", "228.8", "3"),
        stander("i2", "instance2", "569.25", "128.8", "1"),
        stander("i3", "instance3", "433.25", "127.8", "2"),
        Cannon("i4", "20", "141", name="instance42"),
        Rect("b30", METAL, "498.5", "138.5", "20", "269", name="Rectangle45", density="0.005",
             restitution="0", picture=BodyPicture("MetalBalk_9", "270.6", "21.45", angle="90")),
    ]),
])
