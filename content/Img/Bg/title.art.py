"""The title screen's picture, the game's logo and the window's icon."""

import random

from artkit import (BLUE, GOLD, GREEN, ORANGE, PINK, TEAL, VIOLET, WHITE, around, at, blur, circle, element, ellipse,
                    icon, line, path, picture, rect, sparkle, star, vertical)
from world import cities, houses, plants, scenery, vista

WIDTH = 2400
DAWN = ("#4a9ce4", "#b4e0f4", "#ffd9a0")


def title():
    """The journey at a glance. The middle is left open for the logo and the buttons."""
    rng = random.Random("title")
    svg = vista.sky(rng, DAWN, WIDTH)
    for x, height in ((60, 330), (330, 420), (640, 270), (1790, 280), (2060, 410), (2340, 320)):
        svg += scenery.peaks(rng, x, vista.SHORE, height, "#a4b4e4")
    for x in (0, 380, 760, 1660, 2020, 2400):
        svg += scenery.hills(rng, x, vista.SHORE, rng.uniform(130, 180), "#8cc8a8")
    svg += vista.mist(DAWN[2], WIDTH, 0.35) + scenery.sun(WIDTH / 2, 650, 84)
    svg += vista.water(rng, "#35b0dc", DAWN[2], WIDTH)
    svg += "".join(ellipse(WIDTH / 2 + rng.uniform(-30, 30), vista.SHORE + 10 + 17 * k, 120 - 7 * k, 3.5, "#fff6d0",
                           opacity=0.7 - 0.05 * k) for k in range(12))
    for city, x, y, scale in ((cities.FROSTPEAK, 880, 694, 0.42), (cities.AMBERWOOD, 1520, 694, 0.42),
                              (cities.EMERALD_FALLS, 110, 712, 0.62), (cities.STARLIGHT_SPIRE, 2280, 712, 0.62),
                              (cities.SAFFRON_DUNES, 400, 730, 0.75), (cities.LANTERN_BAY, 2020, 730, 0.85),
                              (cities.TULIPWICK, 660, 810, 0.95), (cities.MARIGOLD_HARBOUR, 1750, 810, 1.1)):
        svg += vista.headland(rng, city, x, scale, y)
    svg += houses.sailboat("#e8503f").at(1440, 790, 0.7) + houses.sailboat("#3f7fd0").at(1000, 760, 0.5, flip=True)
    svg += houses.balloon("#e8503f").at(430, 300, 1.5) + houses.balloon("#7a5ad0").at(1990, 240, 1.1)
    harbour = cities.MARIGOLD_HARBOUR
    shrubs = [plants.bush("#45a552", "#ff9ad0"), plants.bush("#4fb04c", "#ffb02e")]
    svg += scenery.birds(640, 200, WHITE) + vista.corners(rng, harbour.ground, shrubs, harbour.details, WIDTH)
    return picture("Img/Bg/title", WIDTH, vista.HEIGHT, svg)


def tile(face):
    return (rect(-44, -52, 100, 122, 15, TEAL.base, TEAL.edge, 4) + rect(-47, -56, 97, 119, 14, "#dcc9a0")
            + rect(-50, -60, 94, 116, 13, vertical("#fffef8", "#f5ead0"), "#a88c58", 3) + at(-3, -2, face))


BLOSSOM = around(5, circle(0, -19, 15, *PINK.paint(2.5))) + circle(0, 0, 10, *GOLD.paint(2.5))
LEAF = path("M0 -42Q46 0 0 38Q-46 0 0 -42Z", *GREEN.paint(3)) + line("M0 -22V44M0 4l12 -12M0 16l-12 -12", GREEN.edge, 3)
MOON = path("M10 -34A35 35 0 1 0 34 12A28 28 0 0 1 10 -34Z", *VIOLET.paint(3))
DROP = path("M0 -40Q28 -2 28 12A28 26 0 0 1 -28 12Q-28 -2 0 -40Z", *BLUE.paint(3))


def lettering(word, y, size, face, edge):
    """The name is the same in every language, so this one picture may spell it."""
    def layer(drop, fill, outline=0, **attributes):
        return element("text", word, y=y + drop, font_family="Dosis", font_weight=800, font_size=size,
                       text_anchor="middle", letter_spacing=3, fill=fill, stroke=fill, stroke_width=outline,
                       **attributes)

    rim = layer(12, WHITE, 50) + layer(0, WHITE, 50)
    return layer(24, "#10304c", 50, opacity=0.35, filter=blur(8)) + rim, layer(12, edge, 30) + layer(
        0, edge, 30) + layer(0, face, 5)


def logo():
    fan = [at(0, 620, at(0, -796, tile(face), scale=1.1), turn=turn)
           for face, turn in ((LEAF, -17), (DROP, 17), (BLOSSOM, -8.6), (MOON, 8.6), (at(0, 0, star(), scale=0.72), 0))]
    rims, words = zip(
        lettering("Tessorin", 62, 214, vertical("#fffbd0", GOLD.light, ORANGE.light, ORANGE.base), "#8a3c08"),
        lettering("Pelmuk", 226, 180, vertical("#f0e4ff", "#bea0ff", VIOLET.light), VIOLET.edge))
    glints = [
        at(x, y, sparkle(), scale=scale)
        for x, y, scale in ((-390, -100, 0.5), (392, -92, 0.4), (350, 180, 0.5), (-346, 170, 0.34))
    ]
    return picture("Img/Bg/logo", 900, 570, fan, rims, words, glints, origin=(450, 262), density=1.5)


def app_icon():
    return icon("Img/Icon/app", 256, rect(-122, -122, 244, 244, 54, vertical(*DAWN), VIOLET.edge, 8),
                at(-36, -8, tile(LEAF), scale=1.15, turn=-14), at(28, 6, tile(BLOSSOM), scale=1.35, turn=9))


def generate():
    yield title()
    yield logo()
    yield app_icon()
