"""Level 17: the rack and pinion under the ledges. The cannon stands low, left of the
middle, pointing up. Two walking monsters stand high on ground ledges, at the top
left and in the upper middle, where the middle ledge meets a pillar hanging from
the top edge. Under them a toothed metal rack slides without end stops on a rail to
the ground; under its right half a toothed wheel turns freely on a pin to the
ground. A wooden plank, locked at both ends, bridges the middle ledge and the metal
block of the right wall. The stage has no floor."""

from leveldoc import *

RACK_TOOTH = [("-8.5", "16.6"), ("13", "-8.4"), ("-9", "-8.9")]
PINION_TOOTH = [("-11.2", "9.5"), ("-5.33", "-9.5"), ("4.94", "-9.5"), ("10.8", "9.5")]


def stage(alias, name, id, x, y, w, h):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


def walker(alias, name, x, y, type):
    """A monster that walks from the start; its vars are written type, wait, orient."""
    return Place(alias, "Monster", x, y, name=name,
                 vars=[("type", type), ("wait", "false"), ("orient", "false")])


# The rack: eight sawteeth pointing down from the bar, about 32.6 px apart, then the bar.
rack_teeth = [
    Poly(f"b{9 + k}", METAL, x, "5.9", RACK_TOOTH, name=name, centerX="0.41", centerY="0.35",
         density="0.002")
    for k, (name, x) in enumerate(zip(
        ["Polygon17", "Polygon16", "Polygon15", "Polygon14", "Polygon9", "Polygon10", "Polygon13", "Polygon12"],
        ["-99.5", "-66.9", "-34.3", "-1.65", "30.85", "63.5", "96.1", "129"]))
]
rack = Group("g1", METAL, "271", "148", [
    *rack_teeth,
    Rect("b17", METAL, "0", "-12.5", "285", "19", name="Rectangle9", density="0.002"),
], name="bodyGroup8", picture=BodyPicture("Metal_Gear", "286", "44.55", name="sprite7", alias="s4"))

# The pinion: the hub, then eight teeth on a ring of radius 40, each tip pointing outward.
pinion_teeth = [
    Poly(f"b{19 + k}", METAL, x, y, PINION_TOOTH, angle=angle, name="Polygon25" if k % 2 == 0 else "Polygon24",
         centerX="0.51", centerY="0.5")
    for k, (x, y, angle) in enumerate([
        ("-28.25", "-28.3", "-45"), ("28.05", "28.5", "135"), ("-28.35", "28.15", "-135"),
        ("28.5", "-28.05", "45"), ("-40", "-0.05", "-90"), ("40", "0.3", "90"),
        ("-0.1", "40", "180"), ("0.3", "-40", "0")])
]
pinion = Group("g2", METAL, "346.95", "205", [
    Circle("b18", METAL, "0.1", "0", "32", angle="90", name="Circle4"),
    *pinion_teeth,
], name="bodyGroup21", picture=BodyPicture("Gear_Sprite", "101", "101", name="sprite6", alias="s5"))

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
        walker("i2", "instance2", "374", "76", "1"),
        walker("i3", "instance3", "63", "75", "3"),
    ], joints=[
        Rail("j11", "g1", "ground", "270", "135.2", name="Rail2"),
        Pin("j12", "g2", "ground", "346.95", "205.35", name="Pin9"),
    ]),
])
