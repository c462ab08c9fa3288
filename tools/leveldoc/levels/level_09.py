"""Level 9: the hanging bridge. Four planks pinned end to end between two ground
ledges, each held by a chain of eleven links; three monsters walk on the floor."""

from leveldoc import *


def plank(alias, id, x, y, angle, name):
    return Rect(alias, id, x, y, "23", "111", angle=angle, density="0.003", name=name,
                picture=BodyPicture("Brick_3", "24", "110"))


def named(links, first_name):
    """Gives the links the editor names instance<first_name>, instance<first_name + 1>, ..."""
    for k, link in enumerate(links):
        link.name = f"instance{first_name + k}"


# Eleven links each, top down, Chain_2 first. Chains 2 and 4 are not contiguous in
# the document: chain 4's bottom link comes right after chain 2's top link.
chain1 = chain_links(5, xs=["184.35"] + ["184.65"] * 10, ys=spaced("91.3", "173.3", 11))
chain1[6].name = "instance42"                                          # i11
chain4 = chain_links(16, xs=["515"] * 6 + ["515.35"] * 5, ys=spaced("88.65", "169.3", 11))
chain4[-1].alias = "i27"
named(chain4[2:], 60)                                                  # i18 .. i25, i27
chain2 = chain_links(27, xs="295.3", ys=spaced("107", "189.65", 11))
chain2[0].alias = "i26"                                                # i26, i28 .. i37
chain3 = chain_links(38, xs="405.3", ys=spaced("105.3", "187", 11))
named(chain3[:9], 60)                                                  # i38 .. i46
chain3_pins = chain_pins(chain3, "j52", top="locked")                  # j52 .. j62
chain3_pins[0].name, chain3_pins[1].name = "Pin64", "Pin65"

LEVEL = Level(9, [
    Layer([Picture("Back_09", "317", "235", "699", "478")]),
    Layer([]),
    Layer([Picture("Walls_09", "369", "260", "772.6", "526.65")]),
    Layer([
        Poly("b1", GROUND, "70.6", "195.65",
             [("-60.26", "67.29"), ("-60.26", "-31.71"), ("57.74", "-31.71"), ("57.74", "18.51")],
             static=True, name="Polygon3", centerX="0.51", centerY="0.32"),
        Poly("b2", GROUND, "604.5", "181.1",
             [("33.7", "46.9"), ("33.7", "-22.1"), ("-32.3", "-22.1"), ("-32.3", "12.9")],
             static=True, name="Polygon4", centerX="0.49", centerY="0.32"),
        Rect("b3", GROUND, "325", "440.5", "628", "77", static=True, name="Rectangle19"),
        Rect("b4", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle20"),
    ]),
    Layer([
        Cannon("i1", "19.8", "103.8", name="instance42"),
        Monster("i2", "66", "374", type="2", orient="false", wait="false", name="instance4"),
        Monster("i3", "342", "374", type="4", orient="false", wait="false", name="instance5"),
        Monster("i4", "227", "375", type="2", orient="false", wait="false", name="instance6"),
        plank("b21", BRICK, "183.75", "184.25", "98", "Rectangle15"),
        plank("b22", BRICK, "294.75", "197.25", "94", "Rectangle21"),
        plank("b23", BRICK, "405.75", "195.75", "84", "Rectangle22"),
        chain1[0],
        plank("b25", GROUND, "516.75", "179.25", "80", "Rectangle23"),
        *chain1[1:],
        *chain4[:-1],
        chain2[0],
        chain4[-1],
        *chain2[1:],
        *chain3,
    ], joints=[
        Pin("j13", "b22", "b21", "240.1", "192.8"),
        Pin("j14", "b23", "b22", "350.8", "201.4"),
        Pin("j15", "b25", "b23", "462.1", "188.1"),
        *chain_pins(chain1, "j16", top="locked"),      # j16 .. j26
        *chain_pins(chain4, "j27", top="locked"),      # j27 .. j37
        *chain_pins(chain2, "j38", top="locked"),      # j38 .. j48
        Pin("j49", "i15", "b21", "184", "178"),
        Pin("j50", "i37", "b22", "295", "194.3", name="Pin64"),
        Pin("j51", "i27", "b25", "516", "175", name="Pin65"),
        *chain3_pins,
        Pin("j63", "i48", "b23", "405.3", "192"),
    ]),
])
