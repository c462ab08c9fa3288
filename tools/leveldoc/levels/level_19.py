"""Level 19: the see-saw in the pit. The cannon faces right from the left edge
under a metal ceiling; a monster walks on a short ground ledge in the upper left.
Right of the large ground block lies the pit, open on its right side. In it a
metal beam turns freely on a pin at its centre, tilted with its right end on the
pit floor; a platform that never turns is pinned above each end, and a monster
waits on the right one. A brick hangs from the pit ceiling on two chains of eleven
links, straight above the left platform."""

from leveldoc import *


def stage(alias, name, id, x, y, w, h):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


def platform(alias, name, x, y):
    """A see-saw platform: light slippery dead metal with fixed rotation, its picture 10 px low."""
    return Rect(alias, METAL, x, y, "59", "13", name=name, density="0.001", friction="0.1",
                restitution="0", fixed=True, picture=BodyPicture("Swing_Place", "60.75", "34.95", y="10"))


def named_pins(links, first_joint, first_name):
    """The chain's ground pin and link pins, top down, with the editor's pin counters."""
    pins = chain_pins(links, first_joint, top="locked")
    for k, pin in enumerate(pins):
        pin.name = f"Pin{first_name + k}"
    return pins


# The left chain's last two links come after the waiting monster's placement, i13.
left_chain = chain_links(4, xs="430", ys=["24", "32.35", "41", "49", "57.35", "66", "74.35", "82.35",
                                          "90.35", "98.7", "106.7"])
left_chain[9].alias, left_chain[9].name = "i14", "instance14"
left_chain[10].alias, left_chain[10].name = "i15", "instance15"
right_chain = chain_links(16, xs=["456.7"] * 10 + ["457"],
                          ys=["25", "33", "41", "49.35", "57.7", "66", "74.35", "82.35", "90.35",
                              "98.7", "106.7"])                                       # i16 .. i26

LEVEL = Level(19, [
    Layer([Picture("Back_19", "338", "244", "676", "478", name="sprite28", alias="s1")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_19", "313", "222", "695.5", "523.05", name="sprite29", alias="s2")]),
    Layer([
        stage("b1", "Rectangle18", GROUND, "199.5", "353", "379", "190"),
        stage("b2", "Rectangle22", GROUND, "513.5", "436", "249", "24"),
        stage("b3", "Rectangle23", GROUND, "447.5", "9.5", "383", "19"),
        stage("b4", "Rectangle24", GROUND, "207", "92", "106", "16"),
        stage("b5", "Rectangle29", METAL, "132.5", "10.5", "245", "19"),
    ]),
    Layer([
        Cannon("i1", "19.8", "183.8", name="instance42"),
        stage("b7", "Rectangle4", METAL, "5.5", "240", "10", "479"),
        Monster("i2", "207", "61", type="2", orient="false", wait="false", name="instance2"),
        Rect("b13", METAL, "514.15", "390.5", "149", "13", angle="21.67", name="Rectangle30",
             density="0.002", friction="0.1", restitution="0",
             picture=BodyPicture("Swing_Balk", "172.1", "23.9")),
        platform("b14", "Rectangle32", "584.95", "398.3"),
        platform("b15", "Rectangle33", "445.55", "340.9"),
        Place("i3", "Brick_2", "443", "132", name="instance3"),
        *left_chain[:9],
        Monster("i13", "584", "368", type="4", orient="false", wait="true", name="instance13"),
        *left_chain[9:],
        *right_chain,
        Picture("Swing_Body", "514", "401", "52.25", "45.7", name="sprite29", alias="s32"),
    ], joints=[
        Pin("j9", "b15", "b13", "445.55", "340.9", name="Pin51"),
        Pin("j10", "b14", "b13", "584.95", "398.3", name="Pin52"),
        Pin("j11", "b13", "ground", "514.15", "390.5", name="Pin53"),
        *named_pins(left_chain, "j12", 72),    # j12 .. j22, Pin72 .. Pin82
        *named_pins(right_chain, "j23", 84),   # j23 .. j33, Pin84 .. Pin94
        Pin("j34", "i15", "i3", "429", "110.7", name="Pin96"),
        Pin("j35", "i26", "i3", "456.7", "111", name="Pin97"),
    ]),
])
