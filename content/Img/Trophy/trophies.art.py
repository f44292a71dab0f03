"""A trophy for each achievement: its type gives the emblem, and its rank within the type a medal, a shield or a cup."""

import json
from collections import Counter
from pathlib import Path

from artkit import *

TABLE = Path(__file__).parents[2] / "Data/achievement_data.json"
BRONZE = Tone("#f6bd86", "#c06f30", "#743a12")


def plinth():
    return rect(-44, 62, 88, 19, 6, *WOOD.paint()) + rect(-18, 68, 36, 7, 3, "#ffe08a")


def medal(emblem):
    strap = path("M-46 -80H-16L14 -24H-16Z", *BLUE.paint()) + path("M46 -80H16L-14 -24H16Z", *RED.paint())
    return strap + at(0, 24, path(star_outline(57, 50, 14), *BRONZE.paint()), circle(0, 0, 41, *PAPER.paint(3)), at(0, 0, emblem, scale=0.62))


def shield(emblem):
    outline = "M0 -80Q28 -64 58 -66V-10Q56 34 0 58Q-56 34 -58 -10V-66Q-28 -64 0 -80Z"
    return (rect(-11, 44, 22, 22, 3, *STEEL.paint()) + plinth() + path(outline, *STEEL.paint())
            + at(0, -2, path(outline, *PAPER.paint()), scale=0.8) + at(0, -14, emblem, scale=0.7))


def cup(emblem):
    return (
        mirrored(outlined_line("M44 -58H66C68 -22 54 -8 34 -2", GOLD.base, GOLD.edge, 7, 3))
        + path("M-9 26H9Q10 50 28 62H-28Q-10 50 -9 26Z", *GOLD.paint()) + plinth()
        + path("M-50 -72H50C53 -8 32 32 0 32C-32 32 -53 -8 -50 -72Z", *GOLD.paint())
        + rect(-55, -81, 110, 14, 7, *GOLD.paint())
        + circle(0, -24, 37, "#fffdf4", GOLD.edge, 3) + at(0, -24, emblem, scale=0.58)
    )


def flag():
    return path("M-24 -42H42L26 -18L42 6H-24Z", *GREEN.paint()) + outlined_line("M-26 -44V44", WOOD.base, WOOD.edge, 6, 3)


def crown():
    jewels = join(circle(x, y, 7, *RED.paint(3)) for x, y in ((-42, -22), (0, -38), (42, -22)))
    return path("M-34 32L-42 -22L-18 0L0 -38L18 0L42 -22L34 32Z", *VIOLET.paint()) + jewels


def first_place():
    return circle(0, 0, 45, *ORANGE.paint()) + numeral(0, 0, 76, 1, WHITE, ORANGE.edge)


def gem():
    return path("M-26 -32H26L46 -8L0 44L-46 -8Z", *TEAL.paint()) + line("M-44 -8H44M-16 -8L0 42L16 -8L0 -31Z", "#ffffffa0", 3)


EMBLEMS = (flag, crown, clock, first_place, gem, star, heart, gift)
RANKS = (medal, shield, cup)


def generate():
    # Stands in for a trophy without a picture, such as one that a data update adds.
    yield picture("Img/Trophy/trophy_10001", 150, 170, cup(star()), origin=(75, 85))

    earlier = Counter()
    for achievement in json.loads(TABLE.read_text())["root"]["achievement_data"]:
        kind = achievement["type"]
        shape = RANKS[min(earlier[kind], len(RANKS) - 1)]
        earlier[kind] += 1
        yield picture(f"Img/Trophy/trophy_{achievement['id']}", 150, 170, shape(EMBLEMS[kind]()), origin=(75, 85))
