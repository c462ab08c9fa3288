"""Level 7: the bridge. Two light metal beams turn on ground pins near the top,
locked together by a short wooden piece between them; a monster on each beam,
one on each ground ledge lower down, lava on both sides of the cannon's block."""

from leveldoc import *

LEVEL = Level(7, [
    Layer([Picture("Back_07", "339", "264", "910.4", "609.9", name="sprite28", alias="s1")],
          locked=True),
    Layer([
        Picture("LavaSprite", "130.3", "424.6", "270.15", "47.3", name="sprite11", alias="s2"),
        Picture("LavaSprite", "509.65", "423", "271.75", "50.65", name="sprite12", alias="s3"),
    ]),
    Layer([Picture("Walls_07", "321", "219", "658.9", "480", name="sprite27", alias="s4")]),
    Layer([
        Rect("b1", METAL, "318.95", "432", "117", "55", static=True, name="Rectangle24"),
        Rect("b2", LAVA, "129.95", "432", "261", "55", static=True, sensor=True, name="Rectangle25"),
        Rect("b3", LAVA, "510.45", "432", "262", "55", static=True, sensor=True, name="Rectangle26"),
        Poly("b4", GROUND, "63.45", "303.1",
             [("-62.4", "-42.1"), ("77.6", "-42.1"), ("49.6", "8.9"), ("-63.4", "74.9")],
             static=True, name="Polygon3", centerX="0.45", centerY="0.36"),
        Poly("b5", GROUND, "576.45", "303.1",
             [("62.4", "-42.1"), ("-77.6", "-42.1"), ("-49.6", "8.9"), ("63.4", "74.9")],
             static=True, name="Polygon4", centerX="0.55", centerY="0.36"),
        Rect("b6", GROUND, "-11", "250", "20", "74", static=True, name="Rectangle18"),
        Rect("b7", GROUND, "649", "250", "20", "74", static=True, name="Rectangle19"),
    ]),
    Layer([
        Cannon("i1", "319.8", "396.8", angle="-90", name="instance42"),
        Monster("i2", "56", "236", type="3", orient="false", name="instance35"),
        Monster("i3", "586", "236", type="4", orient="false", name="instance25"),
        Rect("b19", METAL, "203.6", "92.25", "189", "19", name="Rectangle14", density="0.002",
             picture=BodyPicture("MetalBalk_2", "187.25", "19", name="sprite7", alias="s8")),
        Rect("b20", METAL, "439.45", "92.25", "188", "19", name="Rectangle15", density="0.002",
             picture=BodyPicture("MetalBalk_2", "187.25", "19", name="sprite7", alias="s9")),
        Picture("Bolt", "118.5", "91", "11", "11", name="sprite69", alias="s10"),
        Picture("Bolt", "524", "90.5", "11", "11", name="sprite70", alias="s11"),
        Monster("i4", "483.25", "58.6", type="1", orient="false", name="instance57"),
        Rect("b26", WOOD, "321.8", "92.25", "51", "19", name="Rectangle28",
             picture=BodyPicture("Wood_50", "51", "19", name="sprite14", alias="s13")),
        Monster("i5", "164.25", "56.6", type="2", orient="false", name="instance5"),
    ], joints=[
        Pin("j17", "b19", "ground", "119.65", "92.75", name="Pin30"),
        Pin("j18", "b20", "ground", "524", "92.75", name="Pin31"),
        Pin("j19", "b26", "b19", "300.1", "92.05", locked=True, name="Pin53"),
        Pin("j20", "b26", "b20", "344", "92.2", locked=True, name="Pin54"),
    ]),
])
