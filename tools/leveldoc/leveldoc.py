"""Compact tables for Boltworks level documents.

A level is written as a small Python table file, tools/leveldoc/levels/level_NN.py,
that defines LEVEL. `python3 tools/leveldoc/generate.py` writes every
src/levels/data/level_NN.xml from these files (and the instance catalogue
src/levels/catalogue/instances.xml from catalogue.py); `generate.py --check`
exits with status 1 when a committed XML differs from what its table gives (the
ctest leveldoc_check runs it). Commit the table and its XML together. The levels
library embeds every src/levels/data/*.xml; the build picks up new files itself.

The generator writes the header (options, bounds, project, library), the five
layers with their names, aliases and indices, and every usual value, so a table
states only what differs. Elements come out in the order the table lists them;
joints after the layer's elements, in their listed order.

Numbers: pass them as strings to keep their text exactly ("0.10" stays "0.10");
ints and floats are written without float noise (at most 4 decimals). Arithmetic
inside this module (rectangle corners, link spacing) is exact decimal arithmetic.

Example (a complete, if tiny, level):

    from leveldoc import *

    links = chain_links(3, xs="300", ys=spaced("20", "100", 5))   # i3 .. i7

    LEVEL = Level(99, [
        Layer([Picture("Back_99", "320", "240", "640", "480")]),   # 0 Static_Back
        Layer([]),                                                  # 1 Dynamic_Back
        Layer([Picture("Walls_99", "320", "240", "640", "480")]),  # 2 Static_Walls
        Layer([                                                     # 3 Physic_Walls
            Rect("b1", METAL, "5.5", "240", "10", "479", static=True),
            Rect("b2", WOOD, "300", "200", "149", "17", density="0.002",
                 picture=BodyPicture("Wood_150", "150", "19")),
        ], joints=[Pin("j1", "b2", "ground", "370", "200", locked=True)]),
        Layer([                                                     # 4 Active_Items
            Cannon("i1", "19.8", "91.8"),
            Monster("i2", "500", "300", type="2", orient="false", wait="true"),
            *links,
        ], joints=[*chain_pins(links, "j2", top="locked"),        # j2 .. j6
                   Pin("j7", links[-1].alias, "b2", "300", "195")]),
    ])

Elements (positional arguments first; every keyword is optional):

  Rect(alias, id, x, y, w, h, static=False, ...)    body "Rectangle", corners from w x h
  Poly(alias, id, x, y, points, static=False, ...)  body "Polygon", points [(x, y), ...]
                                                    relative to (x, y), in document order
  Circle(alias, id, x, y, radius, static=False, ...)
      body keywords: name (default type + alias number, "Rectangle12" for "b12"),
      angle, density, friction, restitution, linearDamping, angularDamping,
      categoryBits, maskBits, groupIndex, bullet, sleep, fixed, fixedSprite, sensor,
      color, centerX, centerY, z, layer, picture=BodyPicture(...), vars={...}
  Group(alias, id, x, y, shapes, static=False, ...) body group; shapes are Rect/Poly/
      Circle in the group's frame (their own alias and name; static/sensor per shape);
      keywords: name ("bodyGroup" + number), angle, fixed, bullet, fixedSprite,
      linearDamping, angularDamping, color, picture, vars
  BodyPicture(image, w, h, x="0", y="0", angle="0", ...)   picture child of a body
  Picture(image, x, y, w, h, ...)                   picture directly in a layer
      picture keywords: name, alias (default "sprite<n>", "s<n>" counted per document),
      angle, centerX, centerY, render, alpha, smoothing, hFlip, vFlip, z, layer
      (layer="" leaves the position's layer attribute out, as level 23's rack and pinion have it)
  Place(alias, template, x, y, angle="0", name=None, vars={...})  placement
  Monster(alias, x, y, type, orient, wait=None, name=None)        "Monster" placement
  Cannon(alias, x, y, angle="0", name=None)                        "Laser" placement
  Walker(alias, name, x, y, type)     "Monster" placement with the vars type, wait "false",
                                      orient "false", written in that order
  Pin(alias, body1, body2, x, y, locked=False, name=None, collide=False, layer=None)
  Rail(alias, body1, body2, x, y, axis=("1", "0"), limits=False, lower="0", upper="0")
  Comment(text)                                     an XML comment at that place
  Material ids: METAL, WOOD, GROUND, LASER, MONSTER, BARREL, LAVA, CHAIN, SENSOR,
                BRICK, EXPLODE, SPOKE (their four hex digits).

Chains:
  links = chain_links(first, xs, ys, top="Chain_2")  placements i<first>..., top down,
      xs and ys one value per link (or one value for all); spaced(a, b, n) gives n
      evenly spaced values from a to b rounded to 2 decimals.
  chain_pins(links, first_joint, top="locked"|"free"|None, top_after_first=False, layer=None)
      the link pins top down: the top link's pin to ground at its centre (unless
      top is None), then each link to the one below at the upper link's centre.
      Joint aliases count up from first_joint. top_after_first=True writes the
      top pin after the first link-to-link pin (the chain then drops whole when
      its top link is hit). The pin to the held object is the table's own Pin.

Layers: Level(number, [five Layer(items, joints=[], name=None, hidden=False,
  locked=False)], comment=None). Layer names come from their position
  (Static_Back, Dynamic_Back, Static_Walls, Physic_Walls, Active_Items); give
  name="Dynamic_Walls" to layer 3 where the level says so. comment= writes an XML
  comment right inside <world>.

Row files of the all-levels test: see tests/levels/LevelFacts.h.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from decimal import Decimal
from typing import Iterable, Sequence
import re

METAL, WOOD, GROUND, LASER, MONSTER, BARREL = "0000", "0001", "0002", "0003", "0004", "0005"
LAVA, CHAIN, SENSOR, BRICK, EXPLODE, SPOKE = "0006", "0007", "0008", "0009", "000a", "000b"

LIBRARY_FILE = "Levels.lib"
PROJECT_PATH = "boltworks/levels/"
LAYER_NAMES = ("Static_Back", "Dynamic_Back", "Static_Walls", "Physic_Walls", "Active_Items")

# ----------------------------------------------------------------------------
# numbers


def num(value) -> str:
    """The text of a number: strings as written, others without float noise."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        raise TypeError("a flag is not a number")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        value = Decimal(repr(value)).quantize(Decimal("0.0001"))
    if isinstance(value, Decimal):
        if value == 0:
            return "0"
        text = format(value.normalize(), "f")
        return text
    raise TypeError(f"not a number: {value!r}")


def dec(value) -> Decimal:
    return Decimal(num(value))


def half(value) -> str:
    return num(dec(value) / 2)


def spaced(first, last, count: int) -> list[str]:
    """count values from first to last, evenly spaced, rounded to 2 decimals."""
    a, b = dec(first), dec(last)
    if count == 1:
        return [num(a)]
    step = (b - a) / (count - 1)
    return [num(first)] + [num((a + step * k).quantize(Decimal("0.01"))) for k in range(1, count - 1)] + [num(last)]


def flag(value: bool) -> str:
    return "true" if value else "false"


def alias_number(alias: str) -> str:
    match = re.search(r"(\d+)$", alias)
    return match.group(1) if match else alias


# ----------------------------------------------------------------------------
# XML writing


def _escape(text: str) -> str:
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


class Xml:
    def __init__(self):
        self.lines: list[str] = []
        self.depth = 0

    def _attrs(self, attrs) -> str:
        return "".join(f' {k}="{_escape(str(v))}"' for k, v in attrs)

    def leaf(self, tag: str, *attrs):
        self.lines.append("  " * self.depth + f"<{tag}{self._attrs(attrs)}/>")

    def open(self, tag: str, *attrs):
        self.lines.append("  " * self.depth + f"<{tag}{self._attrs(attrs)}>")
        self.depth += 1

    def close(self, tag: str):
        self.depth -= 1
        self.lines.append("  " * self.depth + f"</{tag}>")

    def list(self, tag: str, write_children):
        """A list element: written empty as <tag/> when nothing goes in it."""
        mark = len(self.lines)
        self.open(tag)
        write_children()
        if len(self.lines) == mark + 1:
            self.lines[mark] = self.lines[mark][:-1] + "/>"
            self.depth -= 1
        else:
            self.close(tag)

    def comment(self, text: str):
        if "--" in text or text.endswith("-"):
            raise ValueError("an XML comment may not hold '--' or end with '-'")
        lines = text.strip("\n").split("\n")
        pad = "  " * self.depth
        if len(lines) == 1:
            self.lines.append(f"{pad}<!-- {lines[0]} -->")
        else:
            self.lines.append(f"{pad}<!--")
            self.lines.extend(f"{pad}  {line}".rstrip() for line in lines)
            self.lines.append(f"{pad}-->")

    def text(self) -> str:
        return "\n".join(self.lines) + "\n"


@dataclass
class Context:
    """Per-document state: layer alias and picture counters."""
    layer_alias: str = "l1"
    picture_count: int = 0

    def next_picture(self) -> str:
        self.picture_count += 1
        return str(self.picture_count)


def _vars_inline(xml: Xml, variables: dict | Sequence | None):
    items = variables.items() if isinstance(variables, dict) else (variables or ())
    for name, value in items:
        xml.leaf("var", ("name", name), ("value", value if isinstance(value, str) else num(value)))


def _vars(xml: Xml, variables: dict | Sequence | None):
    """An element's extensions, left out when it has no vars."""
    if not variables:
        return
    xml.open("extensions")
    _vars_inline(xml, variables)
    xml.close("extensions")


# ----------------------------------------------------------------------------
# pictures


@dataclass
class _PictureBase:
    image: str
    x: object
    y: object
    w: object
    h: object
    angle: object = "0"
    centerX: object = "0.5"
    centerY: object = "0.5"
    render: bool = False
    alpha: bool = False
    smoothing: bool = False
    hFlip: bool = False
    vFlip: bool = False
    name: str | None = None
    alias: str | None = None
    z: object = None
    layer: str | None = None
    comment: str | None = None

    def write(self, xml: Xml, ctx: Context, z):
        counter = ctx.next_picture()
        xml.open("sprite")
        if self.comment:
            xml.comment(self.comment)
        xml.leaf("basic", ("type", "sprite"), ("name", self.name or f"sprite{counter}"),
                 ("alias", self.alias or f"s{counter}"))
        xml.leaf("location", ("file", LIBRARY_FILE), ("image", self.image))
        xml.leaf("dimension", ("width", num(self.w)), ("height", num(self.h)))
        position = [("x", num(self.x)), ("y", num(self.y)),
                    ("z", num(self.z if self.z is not None else z)), ("angle", num(self.angle)),
                    ("centerX", num(self.centerX)), ("centerY", num(self.centerY))]
        if self.layer != "":
            position.append(("layer", self.layer or ctx.layer_alias))
        xml.leaf("position", *position)
        xml.leaf("boolean", ("render", flag(self.render)), ("alpha", flag(self.alpha)),
                 ("smoothing", flag(self.smoothing)), ("hFlip", flag(self.hFlip)),
                 ("vFlip", flag(self.vFlip)))
        xml.close("sprite")


class Picture(_PictureBase):
    """A picture directly in a layer: Picture(image, x, y, w, h, ...)."""


class BodyPicture(_PictureBase):
    """A body's picture: BodyPicture(image, w, h, x="0", y="0", ...)."""

    def __init__(self, image, w, h, x="0", y="0", **kw):
        super().__init__(image, x, y, w, h, **kw)


# ----------------------------------------------------------------------------
# bodies

_DYNAMIC_COLORS = {METAL: "adc2f3", BRICK: "adc2f3", SPOKE: "adc2f3", WOOD: "faffc4"}


def _write_body_head(xml: Xml, ctx: Context, z, body, kind: str):
    """The basic and position lines that a body and a body group share."""
    color = body.color or ("7fe57f" if body.static else _DYNAMIC_COLORS.get(body.id, "7fe57f"))
    xml.leaf("basic", ("type", kind), ("name", body.name or f"{kind}{alias_number(body.alias)}"),
             ("id", body.id), ("color", color), ("alias", body.alias))
    xml.leaf("position", ("x", num(body.x)), ("y", num(body.y)),
             ("z", num(body.z if body.z is not None else z)), ("angle", num(body.angle)),
             ("centerX", num(body.centerX)), ("centerY", num(body.centerY)),
             ("layer", body.layer or ctx.layer_alias))


def _body_flags(body) -> list[tuple[str, str]]:
    """The flags that a body and a body group share, showSprite where it has a picture."""
    flags = [("active", "true"), ("static", flag(body.static)), ("bullet", flag(body.bullet)),
             ("sleep", flag(body.sleep)), ("fixed", flag(body.fixed)),
             ("fixedSprite", flag(body.fixedSprite))]
    if body.picture is not None:
        flags.append(("showSprite", "true"))
    return flags


@dataclass(kw_only=True)
class _Body:
    alias: str
    id: str
    x: object
    y: object
    static: bool = False
    name: str | None = None
    angle: object = "0"
    density: object = "0.015"
    friction: object = "0.3"
    restitution: object = "0.2"
    linearDamping: object = "0.01"
    angularDamping: object = "0.01"
    categoryBits: str = "0001"
    maskBits: str = "FFFF"
    groupIndex: object = "1"
    bullet: bool = False
    sleep: bool = False
    fixed: bool = False
    fixedSprite: bool = False
    sensor: bool = False
    color: str | None = None
    centerX: object = "0.5"
    centerY: object = "0.5"
    z: object = None
    layer: str | None = None
    picture: BodyPicture | None = None
    vars: dict | None = None

    kind = "Rectangle"

    def _outline(self, xml: Xml):
        raise NotImplementedError

    def write(self, xml: Xml, ctx: Context, z):
        xml.open("body")
        _write_body_head(xml, ctx, z, self, self.kind)
        self._outline(xml)
        xml.leaf("physic", ("density", num(self.density)), ("friction", num(self.friction)),
                 ("restitution", num(self.restitution)), ("linearDamping", num(self.linearDamping)),
                 ("angularDamping", num(self.angularDamping)))
        xml.leaf("mask", ("categoryBits", self.categoryBits), ("maskBits", self.maskBits),
                 ("groupIndex", num(self.groupIndex)))
        xml.leaf("boolean", *_body_flags(self), ("sensor", flag(self.sensor)))
        if self.picture is not None:
            self.picture.write(xml, ctx, z)
        _vars(xml, self.vars)
        xml.close("body")


class Rect(_Body):
    """Rect(alias, id, x, y, w, h, ...): corners top-left, top-right, bottom-right, bottom-left."""
    kind = "Rectangle"

    def __init__(self, alias, id, x, y, w, h, **kw):
        super().__init__(alias=alias, id=id, x=x, y=y, **kw)
        self.w, self.h = w, h

    def corners(self) -> list[tuple[str, str]]:
        hw, hh = dec(self.w) / 2, dec(self.h) / 2
        return [(num(-hw), num(-hh)), (num(hw), num(-hh)), (num(hw), num(hh)), (num(-hw), num(hh))]

    def _outline(self, xml: Xml):
        xml.open("points")
        for px, py in self.corners():
            xml.leaf("point", ("x", px), ("y", py))
        xml.close("points")


class Poly(_Body):
    """Poly(alias, id, x, y, points, ...): points relative to (x, y), in document order."""
    kind = "Polygon"

    def __init__(self, alias, id, x, y, points, **kw):
        super().__init__(alias=alias, id=id, x=x, y=y, **kw)
        if len(points) < 3:
            raise ValueError(f"{alias}: a polygon needs three points or more")
        self.points = points

    def _outline(self, xml: Xml):
        xml.open("points")
        for px, py in self.points:
            xml.leaf("point", ("x", num(px)), ("y", num(py)))
        xml.close("points")


class Circle(_Body):
    """Circle(alias, id, x, y, radius, ...)."""
    kind = "Circle"

    def __init__(self, alias, id, x, y, radius, **kw):
        super().__init__(alias=alias, id=id, x=x, y=y, **kw)
        self.radius = radius

    def _outline(self, xml: Xml):
        xml.leaf("special", ("radius", num(self.radius)))


class Group:
    """Group(alias, id, x, y, shapes, ...): one body made of several shapes."""

    def __init__(self, alias, id, x, y, shapes, static=False, name=None, angle="0", fixed=False,
                 bullet=False, sleep=False, fixedSprite=False, linearDamping="0.01",
                 angularDamping="0.01", color=None, centerX="0.5", centerY="0.5", z=None,
                 layer=None, picture=None, vars=None):
        if not shapes:
            raise ValueError(f"{alias}: a body group needs shapes")
        self.alias, self.id, self.x, self.y, self.shapes = alias, id, x, y, list(shapes)
        self.static, self.name, self.angle, self.fixed, self.bullet = static, name, angle, fixed, bullet
        self.sleep, self.fixedSprite = sleep, fixedSprite
        self.linearDamping, self.angularDamping, self.color = linearDamping, angularDamping, color
        self.centerX, self.centerY, self.z, self.layer = centerX, centerY, z, layer
        self.picture, self.vars = picture, vars

    def write(self, xml: Xml, ctx: Context, z):
        xml.open("bodyGroup")
        _write_body_head(xml, ctx, z, self, "bodyGroup")
        xml.leaf("physic", ("linearDamping", num(self.linearDamping)),
                 ("angularDamping", num(self.angularDamping)))
        xml.leaf("boolean", *_body_flags(self))
        xml.open("shapes")
        for index, shape in enumerate(self.shapes):
            shape.write(xml, ctx, index)
        xml.close("shapes")
        if self.picture is not None:
            self.picture.write(xml, ctx, z)
        _vars(xml, self.vars)
        xml.close("bodyGroup")


# ----------------------------------------------------------------------------
# placements


class Place:
    """Place(alias, template, x, y, angle="0", name=None, vars={...})."""

    def __init__(self, alias, template, x, y, angle="0", name=None, vars=None, z=None, layer=None):
        self.alias, self.template, self.x, self.y, self.angle = alias, template, x, y, angle
        self.name, self.vars, self.z, self.layer = name, vars, z, layer

    def write(self, xml: Xml, ctx: Context, z):
        xml.open("instance", ("name", self.template))
        xml.leaf("basic", ("type", "instance"), ("name", self.name or f"instance{alias_number(self.alias)}"),
                 ("alias", self.alias))
        xml.leaf("position", ("x", num(self.x)), ("y", num(self.y)),
                 ("z", num(self.z if self.z is not None else z)), ("angle", num(self.angle)),
                 ("layer", self.layer or ctx.layer_alias))
        _vars(xml, self.vars)
        xml.close("instance")


def Monster(alias, x, y, type, orient, wait=None, name=None, angle="0"):
    """A "Monster" placement with its vars type, orient and (where given) wait."""
    variables = {"type": num(type), "orient": orient if isinstance(orient, str) else flag(orient)}
    if wait is not None:
        variables["wait"] = wait if isinstance(wait, str) else flag(wait)
    return Place(alias, "Monster", x, y, angle=angle, name=name, vars=variables)


def Cannon(alias, x, y, angle="0", name=None):
    """The "Laser" placement: the cannon."""
    return Place(alias, "Laser", x, y, angle=angle, name=name)


def Walker(alias, name, x, y, type):
    """A "Monster" placement that walks from the start, its vars written type, wait, orient."""
    return Place(alias, "Monster", x, y, name=name,
                 vars=[("type", type), ("wait", "false"), ("orient", "false")])


# ----------------------------------------------------------------------------
# joints


class _Joint:
    kind = "Pin"

    def __init__(self, alias, body1, body2, x, y, name=None, collide=False, layer=None,
                 limits=False, lower="0", upper="0"):
        self.alias, self.body1, self.body2, self.x, self.y = alias, body1, body2, x, y
        self.name, self.collide, self.layer = name, collide, layer
        self.limits, self.lower, self.upper = limits, lower, upper

    def _special(self, xml: Xml):
        pass

    def write(self, xml: Xml, ctx: Context):
        xml.open("joint")
        xml.leaf("basic", ("type", self.kind), ("name", self.name or f"{self.kind}{alias_number(self.alias)}"),
                 ("alias", self.alias))
        xml.leaf("position", ("layer", self.layer or ctx.layer_alias))
        xml.leaf("bodies", ("body1", self.body1), ("body2", self.body2))
        xml.leaf("anchors", ("body1_x", num(self.x)), ("body1_y", num(self.y)))
        xml.leaf("limits", ("enabled", flag(self.limits)), ("upper", num(self.upper)),
                 ("lower", num(self.lower)))
        xml.leaf("boolean", ("active", "true"), ("collide", flag(self.collide)))
        self._special(xml)
        xml.close("joint")


class Pin(_Joint):
    """Pin(alias, body1, body2, x, y, locked=False): locked = limits on at 0, 0."""
    kind = "Pin"

    def __init__(self, alias, body1, body2, x, y, locked=False, **kw):
        super().__init__(alias, body1, body2, x, y, limits=locked, **kw)


class Rail(_Joint):
    """Rail(alias, body1, body2, x, y, axis=("1", "0"), limits=False, lower, upper)."""
    kind = "Rail"

    def __init__(self, alias, body1, body2, x, y, axis=("1", "0"), **kw):
        super().__init__(alias, body1, body2, x, y, **kw)
        self.axis = axis

    def _special(self, xml: Xml):
        xml.leaf("special", ("axisX", num(self.axis[0])), ("axisY", num(self.axis[1])))


# ----------------------------------------------------------------------------
# chains


def chain_links(first: int, xs, ys, top: str = "Chain_2", alternate: bool = True) -> list[Place]:
    """Link placements i<first>, i<first+1>, ... top down, Chain_2 and Chain_1 alternating."""
    count = max(len(xs) if isinstance(xs, (list, tuple)) else 1,
                len(ys) if isinstance(ys, (list, tuple)) else 1)
    xs = list(xs) if isinstance(xs, (list, tuple)) else [xs] * count
    ys = list(ys) if isinstance(ys, (list, tuple)) else [ys] * count
    if len(xs) != count or len(ys) != count:
        raise ValueError("chain_links: xs and ys must give one value per link")
    other = "Chain_1" if top == "Chain_2" else "Chain_2"
    links = []
    for k in range(count):
        template = top if (k % 2 == 0 or not alternate) else other
        links.append(Place(f"i{first + k}", template, xs[k], ys[k]))
    return links


def _joint_aliases(first_joint: str):
    prefix = first_joint.rstrip("0123456789")
    n = int(alias_number(first_joint))
    while True:
        yield f"{prefix}{n}"
        n += 1


def chain_pins(links: Sequence[Place], first_joint: str, top: str | None = "locked",
               top_after_first: bool = False, layer: str | None = None) -> list[Pin]:
    """Pins of a chain, top down, aliases counted from first_joint (see the module text)."""
    between = [(upper, lower) for upper, lower in zip(links, links[1:])]
    order: list[tuple] = [("link", u, l) for u, l in between]
    if top is not None:
        top_pin = ("top", links[0], None)
        order.insert(1 if top_after_first and order else 0, top_pin)
    names = _joint_aliases(first_joint)
    pins = []
    for what, upper, lower in order:
        if what == "top":
            pins.append(Pin(next(names), upper.alias, "ground", upper.x, upper.y,
                            locked=(top == "locked"), layer=layer))
        else:
            pins.append(Pin(next(names), upper.alias, lower.alias, upper.x, upper.y, layer=layer))
    return pins


# ----------------------------------------------------------------------------
# comments, layers, level


class Comment:
    def __init__(self, text: str):
        self.text = text

    def write(self, xml: Xml, ctx: Context, z=None):
        xml.comment(self.text)


class Layer:
    def __init__(self, items: Iterable = (), joints: Iterable = (), name: str | None = None,
                 hidden: bool = False, locked: bool = False):
        self.items, self.joints = list(items), list(joints)
        self.name, self.hidden, self.locked = name, hidden, locked


class Level:
    def __init__(self, number: int, layers: Sequence[Layer], comment: str | None = None):
        if len(layers) != 5:
            raise ValueError(f"level {number}: a level has exactly five layers")
        self.number, self.layers, self.comment = number, list(layers), comment

    def file_name(self) -> str:
        return f"level_{self.number:02d}.xml"

    def xml(self) -> str:
        self._check_aliases()
        xml = Xml()
        xml.lines.append('<?xml version="1.0" encoding="utf-8"?>')
        xml.open("world")
        if self.comment:
            xml.comment(self.comment)
        xml.leaf("options", ("gravity", "9.8"), ("iterations", "10"), ("timestep", "30"))
        xml.leaf("bounds", ("worldWh", "1400"), ("worldHt", "1024"), ("cameraWh", "640"), ("cameraHt", "480"))
        xml.leaf("project", ("mode", "Zarvek"), ("path", PROJECT_PATH))
        xml.open("library")
        xml.leaf("file", ("name", LIBRARY_FILE))
        xml.close("library")
        ctx = Context()
        xml.open("layers")
        for index, layer in enumerate(self.layers):
            ctx.layer_alias = f"l{index + 1}"
            xml.open("layer")
            xml.leaf("basic", ("name", layer.name or LAYER_NAMES[index]), ("alias", ctx.layer_alias),
                     ("hidden", flag(layer.hidden)), ("locked", flag(layer.locked)), ("index", str(index)))

            def items(layer=layer):
                z = 0
                for item in layer.items:
                    item.write(xml, ctx, z)
                    if not isinstance(item, Comment):
                        z += 1

            def joints(layer=layer):
                for joint in layer.joints:
                    joint.write(xml, ctx)

            xml.list("bodies", items)
            xml.list("joints", joints)
            xml.close("layer")
        xml.close("layers")
        xml.close("world")
        return xml.text()

    def _check_aliases(self):
        """Aliases of bodies, groups and placements are unique; joints name what came before."""
        known = {"ground"}
        seen = set()
        for layer in self.layers:
            for item in layer.items:
                if not isinstance(item, (_Body, Group, Place)):
                    continue
                shapes = [shape.alias for shape in item.shapes] if isinstance(item, Group) else []
                for alias in [item.alias, *shapes]:
                    if alias in seen or alias == "ground":
                        raise ValueError(f"level {self.number}: alias {alias} used twice")
                    seen.add(alias)
                known.add(item.alias)
            for joint in layer.joints:
                for body in (joint.body1, joint.body2):
                    if body not in known:
                        raise ValueError(f"level {self.number}: joint {joint.alias} names {body}, "
                                         "which no earlier element has")


# ----------------------------------------------------------------------------
# the instance catalogue


class Template:
    """Template(name, objects, joints=[], vars={...}, layer="Active_Items")."""

    def __init__(self, name, objects, joints=(), vars=None, layer="Active_Items"):
        self.name, self.objects, self.joints = name, list(objects), list(joints)
        self.vars, self.layer = vars, layer

    def write(self, xml: Xml, ctx: Context):
        ctx.layer_alias = f"l{LAYER_NAMES.index(self.layer) + 1}" if self.layer in LAYER_NAMES else ""
        xml.open("instance", ("name", self.name), ("layer", self.layer))
        xml.list("objects", lambda: [item.write(xml, ctx, z) for z, item in enumerate(self.objects)])
        xml.list("joints", lambda: [joint.write(xml, ctx) for joint in self.joints])
        xml.list("extensions", lambda: _vars_inline(xml, self.vars))
        xml.close("instance")


class Catalogue:
    """Catalogue(id_settings=[(id, name, colorName, color), ...], templates=[Template, ...])."""

    def __init__(self, id_settings, templates):
        self.id_settings, self.templates = list(id_settings), list(templates)

    def xml(self) -> str:
        xml = Xml()
        xml.lines.append('<?xml version="1.0" encoding="utf-8"?>')
        xml.open("settings")
        xml.open("idSettings")
        for item_id, name, color_name, color in self.id_settings:
            xml.leaf("item", ("id", item_id), ("name", name), ("colorName", color_name), ("color", color))
        xml.close("idSettings")
        xml.open("presets")
        for preset in ("bodyPresets", "spritePresets", "jointPresets"):
            xml.leaf(preset)
        xml.close("presets")
        ctx = Context()
        xml.open("instances")
        for template in self.templates:
            template.write(xml, ctx)
        xml.close("instances")
        xml.close("settings")
        return xml.text()
