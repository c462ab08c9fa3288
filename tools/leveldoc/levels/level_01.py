"""Level 1: the hammer. A metal head on a chain, locked to a wooden handle that
turns on a pin; a waiting monster by the lava, a barrel and a monster on the shelf."""

from leveldoc import *

links = chain_links(5, xs=["237"] * 7 + ["237.5"] * 4, ys=spaced("57.5", "139", 11), top="Chain_2")

LEVEL = Level(1, [
    Layer([Picture("Back_01", "360", "229", "751.85", "591.15")]),
    Layer([Picture("LavaSprite", "526", "426", "234.45", "43.2")]),
    Layer([Picture("Walls_01", "308", "244", "660.1", "495.3")]),
    Layer([
        Rect("b1", METAL, "5.5", "93", "10", "185", static=True, name="Rectangle17"),
        Rect("b2", METAL, "535.95", "125.5", "185", "18", static=True, name="Rectangle18"),
        Rect("b3", GROUND, "92.7", "335.5", "180", "292", static=True, name="Rectangle19"),
        Rect("b4", GROUND, "297.7", "428", "230", "107", static=True, name="Rectangle20"),
        Rect("b5", LAVA, "526.7", "434", "228", "51", static=True, sensor=True, name="Rectangle21"),
    ]),
    Layer([
        Monster("i1", "382", "349", type="2", orient="false", wait="true", name="instance42"),
        Cannon("i2", "19.8", "91.8", name="instance42"),
        Place("i3", "Barrel", "488", "87", name="instance31"),
        Monster("i4", "559", "95", type="3", orient="false", name="instance33"),
        Rect("b18", METAL, "238", "178", "46", "68", name="Rectangle16", density="0.005",
             picture=BodyPicture("HammerHead", "47.35", "69.8")),
        Rect("b19", WOOD, "336", "178", "149", "17", name="hammerBody", density="0.002",
             picture=BodyPicture("Wood_150", "150", "19")),
        *links,
        Picture("Bolt", "236.8", "45.6", "11", "11", name="sprite46", alias="s2"),
        Picture("Bolt", "401.8", "177.6", "11", "11", name="sprite46"),
    ], joints=[
        Pin("j9", "b19", "ground", "402", "178.5"),
        *chain_pins(links, "j10", top="locked"),
        Pin("j21", "i15", "b18", "237.6", "144.6", name="Pin23"),
        Pin("j22", "b19", "b18", "265.55", "177.9", locked=True, name="Pin23"),
    ]),
])
