"""The instance catalogue: every gear template that the levels place by name.
Positions are relative to the placement's point; generate.py writes it to
src/levels/catalogue/instances.xml."""

from leveldoc import *

_MATERIALS = ["Metall", "Wood", "Ground", "Laser", "Monster", "Barrel", "Lava", "Chain",
              "Sensor", "Brick", "Explode", "Spoke"]
_PALETTE = [("blue", "adc2f3"), ("yellow", "faffc4"), ("green", "7fe57f"), ("red", "ff4040"),
            ("violet", "c080ff"), ("orange", "ffb060"), ("lava", "ff7f00"), ("grey", "a0a0a0"),
            ("pink", "ffc0e0"), ("brown", "c09070"), ("white", "ffffff"), ("steel", "8090a0")]

ID_SETTINGS = [
    (f"{n:04x}", _MATERIALS[n] if n < len(_MATERIALS) else "",
     _PALETTE[n][0] if n < len(_PALETTE) else "", _PALETTE[n][1] if n < len(_PALETTE) else "7fe57f")
    for n in range(20)
]


def _sensor(alias, name, x, y, w, h):
    return Rect(alias, SENSOR, x, y, w, h, name=name, sensor=True)


def _locked(name, body1, x, y):
    return Pin(name, body1, "ib58", x, y, locked=True, name=name)


CATALOGUE = Catalogue(ID_SETTINGS, [
    Template("Barrel", [
        Rect("ib25", BARREL, "0", "0", "39", "60", name="Rectangle25", density="0.02",
             picture=BodyPicture("BarrelSprite", "43.1", "59.85")),
    ]),
    Template("Barrel_2", [
        Circle("ib4", BARREL, "0", "0", "23", name="Circle4", density="0.02",
               picture=BodyPicture("BarrelSprite_2", "45.1", "45.15")),
    ]),
    Template("Box", [
        Rect("ib6", WOOD, "0", "0", "62", "61", name="Rectangle6",
             picture=BodyPicture("Wood_Box", "63", "63.8")),
    ]),
    Template("Brick_1", [
        Rect("ib12", BRICK, "0", "0", "90", "40", name="Rectangle12", density="0.01",
             picture=BodyPicture("Brick_1", "92.5", "42", render=True, alpha=True, smoothing=True)),
    ]),
    Template("Brick_2", [
        Rect("ib10", BRICK, "0", "0", "47", "47", name="Rectangle10",
             picture=BodyPicture("Brick_2", "48.7", "48.8", render=True, alpha=True, smoothing=True)),
    ]),
    Template("Chain_1", [
        Circle("ib41", CHAIN, "0", "0", "4", name="Circle4", sensor=True,
               picture=BodyPicture("Chain_1", "10", "15")),
    ]),
    Template("Chain_2", [
        Circle("ib3", CHAIN, "0", "0", "4", name="Circle3", sensor=True,
               picture=BodyPicture("Chain_2", "4", "14")),
    ]),
    Template("Elevator", [
        Rect("ib14", METAL, "0", "100", "131", "18", name="Rectangle12", density="0.13",
             restitution="0", fixed=True,
             picture=BodyPicture("Elevator_Simple", "132.55", "113.95", y="-47", alpha=True, smoothing=True)),
    ], vars={"length": "50", "maxLength": "100"}),
    Template("Elevator_Spoke", [
        Rect("ib16", SPOKE, "-1", "114", "115", "12", name="Rectangle14", restitution="0"),
        Rect("ib15", METAL, "0", "100", "131", "18", name="Rectangle13", density="0.10",
             restitution="0", fixed=True,
             picture=BodyPicture("Elevator_Thorns", "132.85", "136.45", y="-36", alpha=True, smoothing=True)),
    ], joints=[
        Pin("ij5", "ib16", "ib15", "-0.5", "100", locked=True, name="Pin5"),
    ], vars={"length": "50", "maxLength": "100"}),
    Template("Laser", [
        Circle("ib40", METAL, "0", "0", "36.4", name="Circle40", static=True,
               picture=BodyPicture("LaserSprite", "146", "93.7", x="40",
                                   comment="the gun clip inside this picture turns to aim")),
    ]),
    Template("Metal_Door", [
        Rect("ib17", METAL, "0", "62", "23", "142", name="Rectangle15", restitution="0", fixed=True,
             picture=BodyPicture("Metal_Door", "24.3", "142.95")),
    ], vars={"length": "100"}),
    Template("Monster", [
        Circle("ib58", MONSTER, "-0.1", "-1", "26", name="Body", density="0.005", friction="1",
               restitution="0", fixed=True,
               picture=BodyPicture("Monster_1", "58.5", "61.05", x="-2", y="2")),
        _sensor("ib59", "leftFloor", "-22", "29.55", "9", "9"),
        _sensor("ib60", "rightFloor", "22", "29.55", "9", "9"),
        _sensor("ib61", "leftWall", "-30", "0", "4", "40"),
        _sensor("ib62", "rightWall", "30", "0", "4", "40"),
    ], joints=[
        Pin("ij52", "ib60", "ib58", "25.9", "29.55", locked=True, name="DownSensors"),
        Pin("ij51", "ib59", "ib58", "-25.4", "29.55", locked=True, name="Pin51"),
        Pin("ij50", "ib62", "ib58", "37.4", "-1.4", locked=True, name="Pin50"),
        Pin("ij49", "ib61", "ib58", "-37.4", "-1.9", locked=True, name="Pin49"),
    ], vars={"wait": "false", "orient": "false", "type": "1"}),
    Template("Spoke", [
        Circle("ib37", SPOKE, "0", "0", "25.5", name="Circle37", density="0.005",
               picture=BodyPicture("Spoke", "64.9", "64.9")),
    ]),
    Template("Wheel", [
        Group("ig1", METAL, "0", "0", [
            Rect("ib63", METAL, "0.85", "0.8", "16", "135", name="Rectangle10", angle="90"),
            Rect("ib64", METAL, "0.85", "0.8", "16", "135", name="Rectangle9"),
        ], name="bodyGroup1", picture=BodyPicture("MetallWheel", "136", "136")),
    ], joints=[
        Pin("ij6", "ig1", "ground", "0", "0", name="Pin6"),
    ], layer="Dynamic_Walls"),
    Template("Spoke_2", [
        Circle("ib38", SPOKE, "0", "25", "25.5", name="Circle37", density="0.03",
               picture=BodyPicture("Spoke", "64.9", "64.9")),
    ], vars={"length": "150", "maxLength": "300"}),
])
