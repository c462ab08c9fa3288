"""Level 23: the rack and pinion. The cannon faces right from the left wall. A
toothed metal rack slides without end stops on a rail to the ground across the
upper middle of the field; under its right part a toothed wheel turns freely on a
pin to the ground. A barrel stands on a short metal shelf right of the rack, a
spoke ball sits above a wide ground block, and three monsters walk: on the
top-left ledge, in a ground pit and shut in a ground chamber at the bottom right."""

from leveldoc import *

RACK_TOOTH = [("-8.5", "16.6"), ("13", "-8.4"), ("-9", "-8.9")]
PINION_TOOTH = [("-11.2", "9.5"), ("-5.33", "-9.5"), ("4.94", "-9.5"), ("10.8", "9.5")]


def stage(alias, name, id, x, y, w, h, angle="0"):
    return Rect(alias, id, x, y, w, h, angle=angle, static=True, name=name)


def walker(alias, name, x, y, type):
    """A monster that walks from the start; its vars are written type, wait, orient."""
    return Place(alias, "Monster", x, y, name=name,
                 vars=[("type", type), ("wait", "false"), ("orient", "false")])


# The rack: eight sawteeth pointing down from the bar, about 32.6 px apart, then the bar.
rack_teeth = [
    Poly(f"b{12 + k}", METAL, x, "5.9", RACK_TOOTH, name=name, centerX="0.41", centerY="0.35",
         density="0.002")
    for k, (name, x) in enumerate(zip(
        ["Polygon17", "Polygon16", "Polygon15", "Polygon14", "Polygon9", "Polygon10", "Polygon13", "Polygon12"],
        ["-99.5", "-66.9", "-34.3", "-1.65", "30.85", "63.5", "96.1", "129"]))
]
rack = Group("g1", METAL, "254", "146", [
    *rack_teeth,
    Rect("b20", METAL, "0", "-12.5", "285", "19", name="Rectangle9", density="0.002"),
], name="bodyGroup8",
    picture=BodyPicture("Metal_Gear", "286", "44.55", name="sprite10", alias="s10", layer=""))

# The pinion: the hub, then eight teeth on a ring of radius 40, each tip pointing outward.
pinion_teeth = [
    Poly(f"b{22 + k}", METAL, x, y, PINION_TOOTH, angle=angle, name="Polygon25" if k % 2 == 0 else "Polygon24",
         centerX="0.51", centerY="0.5")
    for k, (x, y, angle) in enumerate([
        ("-28.25", "-28.3", "-45"), ("28.05", "28.5", "135"), ("-28.35", "28.15", "-135"),
        ("28.5", "-28.05", "45"), ("-40", "-0.05", "-90"), ("40", "0.3", "90"),
        ("-0.1", "40", "180"), ("0.3", "-40", "0")])
]
pinion = Group("g2", METAL, "361.95", "203", [
    Circle("b21", METAL, "0.1", "0", "32", angle="90", name="Circle4"),
    *pinion_teeth,
], name="bodyGroup21",
    picture=BodyPicture("Gear_Sprite", "101", "101", name="sprite9", alias="s9", layer=""))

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
        walker("i2", "instance2", "538", "351", "2"),
        walker("i3", "instance3", "63", "97", "1"),
        Place("i4", "Barrel", "490", "146", name="instance4"),
        Place("i5", "Spoke", "189", "322", name="instance5"),
        walker("i6", "instance6", "406", "379", "3"),
    ], joints=[
        Rail("j13", "g1", "ground", "253", "133.2", name="Rail2"),
        Pin("j14", "g2", "ground", "361.95", "203.5", name="Pin9"),
    ]),
])
