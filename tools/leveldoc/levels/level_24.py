"""Level 24: the door and the spoke ball. The cannon faces right from the left
wall. An elevator rope joins a spoke ball above a column of three bricks
(Elevator_L) to a metal door (Elevator_R) that closes a compartment under the
upper shelf, all but a 4 px gap. Two wooden boxes stand on the upper shelf, a
barrel and a static brick post on the lower shelf; three monsters walk from the
start. The whole stage stands in layer 4; layer 3 is empty and there are no joints."""

from leveldoc import *


def runner(alias, name, x, y, type):
    """A monster that walks from the start (no wait var), facing right."""
    return Monster(alias, x, y, type=type, orient="false", name=name)


def side(alias, template, name, x, y, max_length, difference):
    """One side of the elevator pair; both start on a 210 px rope."""
    return Place(alias, template, x, y, name=name,
                 vars=[("length", "210"), ("maxLength", max_length), ("difference", difference)])


LEVEL = Level(24, [
    Layer([Picture("Back_24", "297", "185", "720", "612")], hidden=True, locked=True),
    Layer([], locked=True),
    Layer([Picture("Walls_24", "320", "260", "717.8", "527.4")], locked=True),
    Layer([]),
    Layer([
        Cannon("i1", "18.8", "264.8", name="instance42"),
        Rect("b2", GROUND, "324.5", "446", "629", "70", static=True, name="Rectangle31"),
        Rect("b3", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle16"),
        runner("i2", "instance9", "557", "291", "3"),
        Rect("b9", METAL, "496", "327", "288", "18", static=True, name="Rectangle13"),
        Rect("b10", GROUND, "515", "373.5", "248", "75", static=True, name="Rectangle12"),
        Rect("b11", METAL, "508", "165", "264", "18", static=True, name="Rectangle14"),
        Rect("b12", METAL, "631", "246", "18", "144", static=True, name="Rectangle15"),
        Place("i3", "Barrel", "470", "286", name="instance3"),
        Place("i4", "Brick_2", "221", "388", angle="180", name="instance4"),
        Place("i5", "Brick_2", "216", "341", angle="90", name="instance5"),
        Place("i6", "Brick_2", "219", "294", name="instance6"),
        Rect("b17", METAL, "325.5", "8", "629", "18", static=True, name="Rectangle18"),
        Place("i7", "Box", "441", "65", name="instance13"),
        Place("i8", "Box", "440", "126", name="instance12"),
        side("i9", "Metal_Door", "Elevator_R", "362", "181", "210", "50"),
        side("i10", "Spoke_2", "Elevator_L", "219", "219", "500", "10"),
        runner("i11", "instance14", "561", "129", "2"),
        Rect("b27", BRICK, "411", "291", "90", "40", angle="90", static=True, density="0.01",
             name="Rectangle12",
             picture=BodyPicture("Brick_1", "92.5", "42", render=True, alpha=True, smoothing=True)),
        runner("i12", "instance12", "305", "385", "4"),
    ]),
])
