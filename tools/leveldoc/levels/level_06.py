"""Level 6: two spoke balls on chains under a metal shelf, a loose plank over
each pit below them with a monster in each pit, a third monster in the pocket
on the shelf."""

from leveldoc import *


def wall(alias, id, x, y, w, h, name):
    return Rect(alias, id, x, y, w, h, static=True, name=name)


def plank(alias, x, name):
    return Rect(alias, WOOD, x, "329.15", "99", "20", name=name,
                picture=BodyPicture("Wood_100", "101", "19", name="sprite28"))


# Nine links each, top down, Chain_2 first.
right_chain = chain_links(7, xs="433.5", ys=spaced("131", "196", 9))
left_chain = chain_links(16, xs=["252.5"] * 2 + ["252"] * 7, ys=spaced("131", "196", 9))

LEVEL = Level(6, [
    Layer([Picture("Back_06", "332", "237", "684", "485.7")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_06", "345", "241", "704.2", "591.8")]),
    Layer([
        wall("b1", METAL, "5.5", "240", "10", "479", "Rectangle24"),
        wall("b2", METAL, "344.95", "122", "279", "17", "Rectangle25"),
        wall("b3", GROUND, "557.7", "404", "166", "131", "Rectangle26"),
        wall("b4", GROUND, "114.2", "404", "205", "131", "Rectangle27"),
        wall("b5", GROUND, "345.7", "449", "258", "61", "Rectangle28"),
        wall("b6", GROUND, "345.2", "378.5", "99", "80", "Rectangle29"),
        wall("b7", METAL, "344.95", "9.3", "279", "17", "Rectangle30"),
        wall("b8", METAL, "213.45", "66.35", "16", "98", "Rectangle31"),
        wall("b9", GROUND, "630.55", "258", "17", "179", "Rectangle32"),
        wall("b10", METAL, "630.05", "133.7", "18", "68", "Rectangle33"),
        wall("b11", GROUND, "630.55", "49", "17", "101", "Rectangle34"),
        plank("b12", "254.1", "Rectangle24"),
        plank("b13", "432.6", "Rectangle25"),
    ]),
    Layer([
        Cannon("i1", "19.8", "281.8", name="instance42"),
        Place("i2", "Spoke", "252", "223", name="instance31"),
        Place("i3", "Spoke", "433", "223", name="instance32"),
        Monster("i4", "256", "394", type="2", orient="false", name="instance33"),
        Monster("i5", "433", "391", type="4", orient="false", name="instance34"),
        Monster("i6", "272", "87", type="1", orient="false", name="instance35"),
        *right_chain,
        *left_chain,
    ], joints=[
        *chain_pins(right_chain, "j13", top="locked"),   # j13 .. j21
        *chain_pins(left_chain, "j22", top="locked"),    # j22 .. j30
        Pin("j31", left_chain[-1].alias, "i2", "252", "202.5"),
        Pin("j32", right_chain[-1].alias, "i3", "433.5", "200.5"),
    ]),
])
