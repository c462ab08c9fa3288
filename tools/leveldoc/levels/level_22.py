"""Level 22: the elevator over the pit. The cannon faces right from the left wall;
a tall ground block on the left carries three bricks, a pit beside it holds a
monster, and one rope over two rollers holds the two sides of an elevator: a
platform with a spiked plate over the pit (Elevator_L) and a plain platform with
the second monster beyond a narrow block (Elevator_R), which starts at its longest
rope. The whole stage stands in layer 4; layer 3 is empty."""

from leveldoc import *


def runner(alias, name, x, y, type):
    """A monster that walks from the start (no wait var), facing right."""
    return Monster(alias, x, y, type=type, orient="false", name=name)


def side(alias, template, name, x, y, length, max_length):
    """One side of the elevator pair: its rope length, longest rope and rope end."""
    return Place(alias, template, x, y, name=name,
                 vars=[("length", length), ("maxLength", max_length), ("difference", "100")])


LEVEL = Level(22, [
    Layer([Picture("Back_22", "396", "252", "875.3", "631.05", name="sprite8", alias="s1")],
          hidden=True, locked=True),
    Layer([], locked=True),
    Layer([Picture("Walls_22", "322", "242", "663.6", "495.45", name="sprite33", alias="s2")], locked=True),
    Layer([], locked=True),
    Layer([
        Cannon("i1", "18.8", "154.8", name="instance42"),
        Rect("b2", GROUND, "324.5", "441.5", "629", "79", static=True, name="Rectangle31"),
        Rect("b3", METAL, "5.5", "240", "10", "479", static=True, name="Rectangle16"),
        runner("i2", "instance9", "357", "377.5", "3"),
        Rect("b9", GROUND, "146.5", "317.5", "273", "169", static=True, name="Rectangle31"),
        Rect("b10", GROUND, "456.5", "317.5", "61", "169", static=True, name="Rectangle32"),
        Place("i3", "Brick_2", "245", "210", name="instance3"),
        Place("i4", "Brick_2", "197", "210", name="instance4"),
        Place("i5", "Brick_2", "221", "163", name="instance5"),
        side("i6", "Elevator_Spoke", "Elevator_L", "355.5", "147", "160", "300"),
        side("i7", "Elevator", "Elevator_R", "563", "287", "300", "300"),
        runner("i8", "instance8", "559", "355.5", "2"),
    ]),
])
