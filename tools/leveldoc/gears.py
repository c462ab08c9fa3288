"""The rack and pinion that levels 17 and 23 build alike: a toothed metal bar that slides
on a rail to the ground, and a toothed wheel that turns on a pin under it. Each level
places them and numbers their shapes itself; their form is the same in both."""

from leveldoc import METAL, BodyPicture, Circle, Group, Poly, Rect

RACK_TOOTH = [("-8.5", "16.6"), ("13", "-8.4"), ("-9", "-8.9")]
PINION_TOOTH = [("-11.2", "9.5"), ("-5.33", "-9.5"), ("4.94", "-9.5"), ("10.8", "9.5")]

_RACK_TEETH = list(zip(
    ["Polygon17", "Polygon16", "Polygon15", "Polygon14", "Polygon9", "Polygon10", "Polygon13", "Polygon12"],
    ["-99.5", "-66.9", "-34.3", "-1.65", "30.85", "63.5", "96.1", "129"]))
_PINION_TEETH = [
    ("-28.25", "-28.3", "-45"), ("28.05", "28.5", "135"), ("-28.35", "28.15", "-135"),
    ("28.5", "-28.05", "45"), ("-40", "-0.05", "-90"), ("40", "0.3", "90"),
    ("-0.1", "40", "180"), ("0.3", "-40", "0")]


def rack(alias, x, y, first_tooth: int, bar: str, sprite_name, sprite_alias, sprite_layer=None) -> Group:
    """Eight sawteeth b<first_tooth>... pointing down from the bar, about 32.6 px apart, then the bar."""
    teeth = [Poly(f"b{first_tooth + k}", METAL, tooth_x, "5.9", RACK_TOOTH, name=name, centerX="0.41",
                  centerY="0.35", density="0.002")
             for k, (name, tooth_x) in enumerate(_RACK_TEETH)]
    return Group(alias, METAL, x, y, [
        *teeth,
        Rect(bar, METAL, "0", "-12.5", "285", "19", name="Rectangle9", density="0.002"),
    ], name="bodyGroup8", picture=BodyPicture("Metal_Gear", "286", "44.55", name=sprite_name,
                                              alias=sprite_alias, layer=sprite_layer))


def pinion(alias, x, y, hub: str, first_tooth: int, sprite_name, sprite_alias, sprite_layer=None) -> Group:
    """The hub, then eight teeth b<first_tooth>... on a ring of radius 40, each tip pointing outward."""
    teeth = [Poly(f"b{first_tooth + k}", METAL, tooth_x, tooth_y, PINION_TOOTH, angle=angle,
                  name="Polygon25" if k % 2 == 0 else "Polygon24", centerX="0.51", centerY="0.5")
             for k, (tooth_x, tooth_y, angle) in enumerate(_PINION_TEETH)]
    return Group(alias, METAL, x, y, [
        Circle(hub, METAL, "0.1", "0", "32", angle="90", name="Circle4"),
        *teeth,
    ], name="bodyGroup21", picture=BodyPicture("Gear_Sprite", "101", "101", name=sprite_name,
                                               alias=sprite_alias, layer=sprite_layer))
