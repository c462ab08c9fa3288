"""Level 13: the swing. A light metal beam hangs on two chains of twelve links in
the middle of a closed room; one monster walks on a ledge at the upper right,
one is shut in a pit under a wooden shelf, and one walks on the ground block at
the lower left beside a barrel."""

from leveldoc import *


def monster(alias, name, x, y, type):
    return Monster(alias, x, y, type=type, orient="false", wait="false", name=name)


def named_links(first, first_name, x, ys):
    links = chain_links(first, xs=x, ys=ys)
    for k, link in enumerate(links):
        link.name = f"instance{first_name + k}"
    return links


def named_pins(links, first_joint, first_name):
    pins = chain_pins(links, first_joint, top=None)
    for k, pin in enumerate(pins):
        pin.name = f"Pin{first_name + k}"
    return pins


chain_a = named_links(4, 32, "212.9", ["60.5", "68.5", "76.5", "84.5", "93", "101", "109", "117",
                                       "125", "133", "141", "149.5"])       # i4 .. i15
chain_b = named_links(16, 67, "377.5", ["59", "67.5", "75.5", "83.5", "91.5", "100", "108", "116.5",
                                        "125", "133.5", "141.5", "149.5"])  # i16 .. i27

LEVEL = Level(13, [
    Layer([Picture("Back_13", "320", "233", "640", "463", name="sprite36", alias="s1")]),
    Layer([]),
    Layer([Picture("Walls_13", "334", "264", "692.5", "603.1", name="sprite36", alias="s2")]),
    Layer([
        Rect("b1", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle33"),
        Rect("b2", GROUND, "95.2", "404.5", "171", "98", static=True, name="Rectangle25"),
        Rect("b3", GROUND, "304.2", "430", "247", "47", static=True, name="Rectangle27"),
        Rect("b4", METAL, "630.2", "223.5", "18", "448", static=True, name="Rectangle29"),
        Rect("b5", GROUND, "448.2", "395.5", "41", "116", static=True, name="Rectangle28"),
        Rect("b6", GROUND, "216.2", "12.5", "412", "16", static=True, name="Rectangle34"),
        Rect("b7", GROUND, "553.7", "437.5", "170", "30", static=True, name="Rectangle32"),
        Rect("b8", METAL, "521.7", "13", "199", "17", static=True, name="Rectangle43"),
        Rect("b9", WOOD, "544.5", "348", "151", "18", name="Rectangle29",
             picture=BodyPicture("Wood_150", "151", "19", name="sprite12", alias="s3")),
    ], joints=[
        Pin("j1", "b9", "b5", "475.8", "348", locked=True, name="Pin49"),
        Pin("j2", "b9", "b4", "613.3", "348.4", locked=True, name="Pin50"),
    ], name="Dynamic_Walls"),
    Layer([
        Cannon("i1", "19.4", "207.75", name="instance42"),
        monster("i2", "instance8", "472", "84", "4"),
        monster("i3", "instance3", "504", "395", "2"),
        Rect("b21", GROUND, "461.5", "115", "117", "16", static=True, name="Rectangle39"),
        Rect("b22", GROUND, "412.5", "63", "19", "90", static=True, name="Rectangle40"),
        *chain_a,
        *chain_b,
        Rect("b47", METAL, "295", "154", "184", "14", density="0.005", name="Rectangle41",
             picture=BodyPicture("MetalBalk_2", "187.25", "19", name="sprite40", alias="s33")),
        Place("i28", "Barrel", "157", "326", name="instance39"),
        Rect("b49", GROUND, "526.75", "112.25", "13", "22", static=True, name="Rectangle30"),
        monster("i29", "instance40", "87", "330", "2"),
        Picture("Bolt", "212.5", "48.5", "11", "11", name="sprite45", alias="s34"),
        Picture("Bolt", "376.5", "46.5", "11", "11", name="sprite46", alias="s35"),
    ], joints=[
        *named_pins(chain_a, "j15", 26),   # j15 .. j25, Pin26 .. Pin36
        *named_pins(chain_b, "j26", 45),   # j26 .. j36, Pin45 .. Pin55
        Pin("j37", "i15", "b47", "212.5", "151.5", name="Pin57"),
        Pin("j38", "i27", "b47", "377.5", "151.5", name="Pin58"),
        Pin("j39", "i4", "ground", "212.8", "53.6", name="Pin53"),
        Pin("j40", "i16", "ground", "377.2", "52", name="Pin54"),
    ]),
])
