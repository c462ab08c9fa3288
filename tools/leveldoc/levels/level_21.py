"""Level 21: the lava box. A metal box over a lava pool that fills the whole bottom
of the screen; the cannon stands on a ground shelf in the middle and points up.
Under each side of the shelf a small ground chamber holds a waiting monster on a
light, slippery metal beam that lies loose across two ground blocks. Open shafts
run down to the lava on either side. No joints."""

from leveldoc import *


def beam(alias, name, x, picture_name, picture_alias):
    """A loose light metal beam under a chamber, 121 x 16, its picture centred on it."""
    return Rect(alias, METAL, x, "290", "121", "16", name=name, density="0.001", friction="0.15",
                picture=BodyPicture("MetalBalk_6", "121.4", "19", name=picture_name, alias=picture_alias))


def ground(alias, name, x, y, w, h):
    return Rect(alias, GROUND, x, y, w, h, static=True, name=name)


LEVEL = Level(21, [
    Layer([Picture("Back_21", "320", "260", "665", "521", name="sprite7", alias="s1")], locked=True),
    Layer([
        Picture("LavaSprite", "478.45", "437.05", "333.3", "56.55", name="sprite12", alias="s2"),
        Picture("LavaSprite", "152.45", "438.05", "333.2", "57", name="sprite9", alias="s3"),
    ]),
    Layer([Picture("Walls_21", "320", "178", "641", "601", name="sprite6", alias="s4")]),
    Layer([
        Rect("b1", METAL, "10.5", "206.5", "19", "415", static=True, name="Rectangle55"),
        Rect("b2", METAL, "320", "8.5", "600", "19", static=True, name="Rectangle56"),
        Rect("b3", METAL, "629.5", "206.5", "19", "415", static=True, name="Rectangle57"),
        ground("b4", "Rectangle59", "447.5", "211.5", "115", "17"),
        ground("b5", "Rectangle61", "320", "229.5", "140", "19"),
        ground("b6", "Rectangle62", "192.5", "211.5", "115", "17"),
        Rect("b7", LAVA, "320.45", "442", "642", "55", static=True, sensor=True, name="Rectangle65"),
        ground("b8", "Rectangle66", "143", "308.5", "16", "17"),
        ground("b9", "Rectangle68", "242", "308.5", "16", "17"),
        ground("b10", "Rectangle69", "398", "308.5", "16", "17"),
        ground("b11", "Rectangle70", "497", "308.5", "16", "17"),
        beam("b12", "Rectangle71", "190.5", "sprite10", "s5"),
        ground("b13", "Rectangle64", "143", "249.5", "16", "59"),
        ground("b14", "Rectangle73", "242.5", "249.5", "16", "59"),
        ground("b15", "Rectangle74", "398", "249.5", "16", "59"),
        ground("b16", "Rectangle75", "497", "249.5", "16", "59"),
        beam("b17", "Rectangle26", "447.2", "sprite9", "s6"),
    ]),
    Layer([
        Cannon("i1", "320.8", "211.8", angle="-90"),
        Monster("i2", "193", "258", type="3", orient="false", wait="true"),
        Monster("i3", "447", "256", type="1", orient="false", wait="true"),
    ]),
])
