"""Unit tests of the level-table module: number texts, corners, chains, checks."""

import sys
import unittest
from pathlib import Path
import xml.etree.ElementTree as ET

sys.path.insert(0, str(Path(__file__).resolve().parent))

from leveldoc import (METAL, WOOD, Cannon, Layer, Level, Monster, Picture, Pin, Rect, chain_links,  # noqa: E402
                      chain_pins, num, spaced)


def tiny_level(active_items, joints=(), walls=()):
    return Level(98, [Layer([Picture("Back_98", "320", "240", "640", "480")]), Layer([]), Layer([]),
                      Layer(list(walls)), Layer([Cannon("i1", "19.8", "91.8"), *active_items], joints=joints)])


class NumberTexts(unittest.TestCase):
    def test_texts_stay_as_written_and_computed_values_carry_no_float_noise(self):
        cases = [("0.10", "0.10"), ("-92.5", "-92.5"), (5, "5"), (0.1 + 0.2, "0.3"), (70 + 8.25 * 3, "94.75"),
                 (-0.0, "0"), (1e-9, "0"), (100.0, "100")]
        for value, text in cases:
            with self.subTest(value=value):
                self.assertEqual(num(value), text)

    def test_spacing_keeps_both_ends_exactly_and_rounds_between(self):
        self.assertEqual(spaced("57.5", "139", 11)[:3], ["57.5", "65.65", "73.8"])
        self.assertEqual(spaced("14.9", "71.15", 8)[-1], "71.15")
        self.assertEqual(spaced("3", "9", 1), ["3"])


class Bodies(unittest.TestCase):
    def test_rectangle_corners_run_top_left_clockwise_around_the_position(self):
        self.assertEqual(Rect("b1", METAL, "0", "0", "185", "18").corners(),
                         [("-92.5", "-9"), ("92.5", "-9"), ("92.5", "9"), ("-92.5", "9")])

    def test_show_sprite_only_on_bodies_with_a_picture(self):
        from leveldoc import BodyPicture
        root = ET.fromstring(tiny_level([
            Rect("b2", WOOD, "300", "200", "149", "17", picture=BodyPicture("Wood_150", "150", "19")),
            Rect("b3", METAL, "300", "300", "20", "20", static=True)]).xml())
        flags = [body.find("boolean").attrib for body in root.iter("body")]
        self.assertEqual([f.get("showSprite") for f in flags], ["true", None])
        self.assertEqual(list(flags[0]), ["active", "static", "bullet", "sleep", "fixed", "fixedSprite",
                                          "showSprite", "sensor"])


    def test_a_picture_position_names_its_layer_unless_told_to_leave_it_out(self):
        from leveldoc import BodyPicture
        root = ET.fromstring(tiny_level([
            Rect("b2", METAL, "300", "200", "20", "20", picture=BodyPicture("Gear_Sprite", "20", "20")),
            Rect("b3", METAL, "300", "300", "20", "20", picture=BodyPicture("Gear_Sprite", "20", "20", layer=""))
        ]).xml())
        layers = [body.find("sprite/position").get("layer") for body in root.iter("body")]
        self.assertEqual(layers, ["l5", None])


class Chains(unittest.TestCase):
    def setUp(self):
        self.links = chain_links(5, xs="237", ys=spaced("57", "81", 4))

    def test_links_alternate_from_the_given_top_template(self):
        self.assertEqual([link.template for link in self.links], ["Chain_2", "Chain_1", "Chain_2", "Chain_1"])
        self.assertEqual(chain_links(1, "0", ["0", "8"], top="Chain_1")[1].template, "Chain_2")

    def test_pins_run_top_down_each_anchored_at_the_upper_link(self):
        pins = chain_pins(self.links, "j10")
        self.assertEqual([(p.alias, p.body1, p.body2, p.limits) for p in pins],
                         [("j10", "i5", "ground", True), ("j11", "i5", "i6", False),
                          ("j12", "i6", "i7", False), ("j13", "i7", "i8", False)])
        self.assertEqual((pins[2].x, pins[2].y), ("237", "65"))

    def test_top_pin_after_the_first_link_pin(self):
        pins = chain_pins(self.links, "j1", top="free", top_after_first=True)
        self.assertEqual([(p.body1, p.body2, p.limits) for p in pins[:2]], [("i5", "i6", False), ("i5", "ground", False)])


class DocumentChecks(unittest.TestCase):
    def test_a_repeated_alias_is_refused(self):
        with self.assertRaisesRegex(ValueError, "used twice"):
            tiny_level([Monster("i1", "1", "1", type="1", orient="false")]).xml()

    def test_a_joint_naming_a_later_body_is_refused(self):
        level = tiny_level([Rect("b9", METAL, "1", "1", "2", "2")], joints=[Pin("j1", "b9", "ground", "1", "1")],
                           walls=[])
        level.xml()  # same layer: fine
        level.layers[3].joints = [Pin("j2", "b9", "ground", "1", "1")]
        with self.assertRaisesRegex(ValueError, "names b9"):
            level.xml()

    def test_comments_may_not_break_the_document(self):
        with self.assertRaises(ValueError):
            Level(97, tiny_level([]).layers, comment="a -- b").xml()
        root = ET.fromstring(Level(97, tiny_level([]).layers, comment="line one\nline two").xml())
        self.assertEqual([child.tag for child in root], ["options", "bounds", "project", "library", "layers"])


if __name__ == "__main__":
    # unittest.main() exits 0 when it finds no test at all (before Python 3.12): that is a failure here.
    result = unittest.main(exit=False).result
    if result.testsRun == 0:
        print("test_leveldoc.py: no test ran", file=sys.stderr)
        sys.exit(1)
    sys.exit(0 if result.wasSuccessful() else 1)
