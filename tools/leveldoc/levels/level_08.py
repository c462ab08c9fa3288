"""Level 8: the cart. A spoke cart on two metal wheels stands at the edge of a
flat ground top; the ground slopes away to the right, where two monsters walk
at its foot and a third on a small shelf high up."""

from leveldoc import *

CART_OUTLINE = [
    ("47.3", "34.5"), ("-82.5", "34.5"), ("-82.5", "-20"), ("-47.4", "-20"),
    ("-47.4", "-42.2"), ("-9.6", "-42.2"), ("10", "-20.4"), ("47.4", "-13.6"),
    ("58.4", "0.1"), ("71.3", "-3.2"), ("82.5", "-2.5"), ("82.1", "19"),
]

GROUND_OUTLINE = [
    ("-307.2", "-116.5"), ("-27", "-116.5"), ("60.3", "-33.5"), ("147.5", "9.5"),
    ("332.8", "15.5"), ("332.8", "116.5"), ("-306.2", "116.5"),
]

LEVEL = Level(8, [
    Layer([Picture("Back_08", "389", "239", "837.35", "480")], hidden=True),
    Layer([]),
    Layer([Picture("Walls_08", "336", "296", "688.5", "609.05")]),
    Layer([]),
    Layer([
        Poly("b1", SPOKE, "236.95", "200.8", CART_OUTLINE, name="Polygon2", centerY="0.55",
             picture=BodyPicture("Machine", "167", "86")),
        Monster("i1", "599", "346", type="2", orient="false", name="instance40"),
        Cannon("i2", "18.8", "182.8", name="instance42"),
        Poly("b8", GROUND, "307.15", "362.5", GROUND_OUTLINE, static=True, name="Polygon1",
             centerX="0.48"),
        Monster("i3", "490", "345", type="3", orient="false", name="instance44"),
        Rect("b14", GROUND, "324.5", "25", "629", "50", static=True, name="Rectangle31"),
        Rect("b15", GROUND, "542", "167.5", "100", "17", static=True, name="Rectangle32"),
        Monster("i4", "541", "130", type="4", orient="false", name="instance45"),
        Rect("b21", METAL, "5.5", "123.5", "10", "246", static=True, name="Rectangle16"),
        Circle("b22", METAL, "256.5", "224.5", "21.5", name="Circle6",
               picture=BodyPicture("LittleWheel", "43", "43")),
        Circle("b23", METAL, "187.5", "221.5", "24.5", name="Circle5",
               picture=BodyPicture("BigWheel", "50", "50")),
        Rect("b24", GROUND, "634", "212", "8", "324", static=True, name="Rectangle17"),
    ], joints=[
        Pin("j13", "b22", "b1", "256.5", "224.5"),   # right wheel's axle
        Pin("j14", "b23", "b1", "187.5", "221.5"),   # left wheel's axle
    ]),
])
