"""Level 25: the hanging beam and the barrel row. The cannon faces right from the
left wall. A light metal beam hangs level on two chains of nine links from a long
metal shelf; on the shelf a loose beam lies on an upright wooden block and a ground
block, a round barrel on it. Four barrels stand in a row in the low bay under a
ground shelf, beside a monster; two more monsters walk on the floor at the far
left and on a metal ledge at the right. The whole stage stands in layer 4."""

from leveldoc import *


def stage(alias, name, id, x, y, w, h):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


def runner(alias, name, x, y, type):
    """A monster that walks from the start (no wait var), facing right."""
    return Monster(alias, x, y, type=type, orient="false", name=name)


left_chain = chain_links(10, xs="276.7", ys=["130.65", "138.65", "147", "155.35", "163.35", "171.35",
                                            "179.35", "187.35", "195.35"])             # i10 .. i18
right_chain = chain_links(19, xs=["373"] * 4 + ["372.7"] * 5,
                          ys=["131", "139", "147", "155", "163", "171", "179", "187", "195.35"])  # i19 .. i27
# Two links carry the names of other placements: the editor's counters repeat.
right_chain[5].name = "instance42"   # i24, like the cannon
right_chain[8].name = "instance45"   # i27, like the far-left monster

LEVEL = Level(25, [
    Layer([Picture("Back_25", "341", "256", "750", "568")]),
    Layer([]),
    Layer([Picture("Walls_25", "505", "231", "1026.85", "501.1")]),
    Layer([]),
    Layer([
        Cannon("i1", "18.8", "212.8", name="instance42"),
        stage("b2", "Rectangle31", GROUND, "324.5", "448", "629", "62"),
        stage("b3", "Rectangle32", METAL, "428", "126", "396", "17"),
        runner("i2", "instance45", "74", "390", "2"),
        stage("b9", "Rectangle16", METAL, "5.5", "240", "10", "479"),
        stage("b10", "Rectangle17", GROUND, "631.5", "240", "13", "479"),
        Rect("b11", WOOD, "251.25", "92", "51", "18", angle="90", name="Rectangle17",
             picture=BodyPicture("Wood_50", "51", "19")),
        Rect("b12", METAL, "307.7", "58", "135", "17", name="Rectangle19",
             picture=BodyPicture("MetalBalk_4", "136", "19")),
        Place("i3", "Barrel_2", "282.5", "26.5"),
        stage("b14", "Rectangle18", GROUND, "492", "92", "268", "51"),
        stage("b15", "Rectangle21", GROUND, "371", "335", "404", "20"),
        stage("b16", "Rectangle22", GROUND, "178.5", "381", "19", "72"),
        Place("i4", "Barrel", "544", "387"),
        Place("i5", "Barrel", "472.6", "387"),
        Place("i6", "Barrel", "401.3", "387"),
        Place("i7", "Barrel", "330", "387", name="instance9"),
        runner("i8", "instance8", "244", "389", "4"),
        Rect("b26", METAL, "323.7", "206.3", "135", "17", density="0.005", name="Rectangle22",
             picture=BodyPicture("MetalBalk_4", "136", "19")),
        Poly("b27", GROUND, "197", "262.3", [("-55", "-49.5"), ("55", "-11.5"), ("55", "25.5"), ("-55", "25.5")],
             static=True, name="Polygon1", centerY="0.66"),
        Poly("b28", GROUND, "444", "299.35",
             [("-45.5", "-43.4"), ("45.5", "-11.4"), ("45.5", "26.6"), ("-45.5", "25.6")],
             static=True, name="Polygon2", centerY="0.62"),
        stage("b29", "Rectangle24", METAL, "262", "280", "19", "15"),
        stage("b30", "Rectangle25", METAL, "389", "280.5", "19", "15"),
        stage("b31", "Rectangle27", GROUND, "618.9", "336", "14", "20"),
        stage("b32", "Rectangle29", METAL, "576.9", "215", "98", "20"),
        runner("i9", "instance9", "573", "181", "3"),
        *left_chain,
        *right_chain,
    ], joints=[
        *chain_pins(left_chain, "j1"),     # j1 lock to ground, j2 .. j9
        *chain_pins(right_chain, "j10"),   # j10 lock to ground, j11 .. j18
        Pin("j19", "i18", "b26", "276", "199.65"),
        Pin("j20", "i27", "b26", "372.7", "200.35"),
    ]),
])
