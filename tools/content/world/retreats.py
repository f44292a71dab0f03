"""The backgrounds that the shop sells: places off the map. Each is painted `width` wide and as high as a vista."""

import random

from artkit.svg import at, blur, circle, ellipse, group, line, path, rect, vertical

from . import houses, plants, scenery, vista
from .brush import LAMPLIGHT, SNOW, Piece, blob, faded, glow, lit, place, shaded, undulation
from .vista import HEIGHT, SHORE


def _backdrop(width, *colours):
    return rect(0, 0, width, HEIGHT, 0, vertical(*colours))


def _sunbeams(rng, width, opacity):
    return "".join(
        path(f"M{x} 0h{rng.uniform(50, 130):.0f}l420 900h-260Z", vertical("#ffffff", "#ffffff00"), opacity=opacity)
        for x in range(-100, width, 380))


def _cane(rng, x, thickness, colour):
    svg = rect(-thickness / 2, -HEIGHT - 40, thickness, HEIGHT + 60, 0, colour)
    svg += rect(-thickness * 0.3, -HEIGHT - 40, thickness * 0.18, HEIGHT + 60, 0, lit(colour, 0.22))
    leaf = path("M0 0Q40 -22 110 0Q44 18 0 0", shaded(colour, 0.08))
    for y in range(-rng.randrange(40, 150), -HEIGHT, -170):
        svg += rect(-thickness / 2 - 3, y, thickness + 6, thickness * 0.2, 4, shaded(colour, 0.16))
        if y < -380 and rng.random() < 0.6:
            spray = "".join(place(leaf, turn=turn) for turn in (-24, 10, 44))
            svg += place(spray, 0, y, 0.4 + thickness / 60, flip=rng.random() < 0.5)
    return place(svg, x, HEIGHT, turn=rng.uniform(-3, 3))


def bamboo_grove(width):
    rng = random.Random("bamboo")
    svg = _backdrop(width, "#b4e4a0", "#e4f4bc", "#7fc48c")
    for colour, thickness, gap, clearing in (("#b0dca0", 16, 70, 0), ("#86c67e", 28, 130, 0.16)):
        svg += "".join(_cane(rng, x + rng.uniform(-24, 24), thickness, colour)
                       for x in range(0, width, gap) if abs(x / width - 0.5) >= clearing)
    svg += _sunbeams(rng, width, 0.3) + path(blob(rng, width / 2, 1010, width * 0.7, 200, 0.05), "#6cb86c")
    svg += at(width / 2, 950, scenery.pool("#62c4c0", "#a8b8a0", plants.fern("#3f9a58"), "#ff9fc4")(rng), scale=2.6)
    svg += "".join(
        _cane(rng, x + rng.uniform(-30, 30), 46, "#4ca458") for x in range(30, width, 170)
        if abs(x / width - 0.5) > 0.27)
    return svg + vista.corners(rng, "#4fa860", [plants.fern("#2f8a50")],
                               [houses.lantern_post(), plants.rock("#a8b0a8"), plants.flowers("#fff")], width)


def _coral(colour):
    branches = ("M0 0V-40M0 -18Q-26 -24 -26 -54M0 -28Q24 -34 22 -66"
                "M0 -40Q-8 -56 -4 -82M-24 -38Q-40 -42 -42 -60M20 -44Q38 -46 40 -62")
    return Piece(line(branches, shaded(colour, 0.12), 12) + place(line(branches, colour, 8), -1.5, -1), 90, 88)


def _kelp(colour):
    stalk = "M0 0q-14 -20 0 -40t0 -40t0 -40t0 -40"
    return Piece(place(line(stalk, shaded(colour), 9), 18, 0, 0.75, 8) + line(stalk, colour, 9), 50, 165)


def _fish(colour):
    return (path("M18 0L40 -15Q34 0 40 15Z", shaded(colour, 0.12)) + ellipse(0, 0, 26, 16, colour)
            + line("M-2 -14q6 14 0 28", "#fff", 5, opacity=0.8) + circle(-14, -3, 2.8, "#22304a"))


def coral_reef(width):
    rng = random.Random("reef")
    svg = _backdrop(width, "#5fdce0", "#23a0cc", "#1a62a8") + _sunbeams(rng, width, 0.2)
    for colour, y in (("#2186bc", 900), ("#1d72ac", 960)):
        for x in range(0, width + 200, 300):
            svg += scenery.pillars(rng, x, y, rng.uniform(130, 200) + 420 * abs(x / width - 0.5), colour)
        svg += rect(0, y - 1, width, HEIGHT, 0, colour)
    svg += path(blob(rng, width / 2, 1050, width * 0.7, 140, 0.06), "#7cc4bc")
    svg += "".join(
        _kelp("#2fa898").at(x + rng.uniform(-50, 50), 960, rng.uniform(0.7, 1.4)) for x in range(60, width, 190))
    shoals = ((0.24, 260, "#ffb02e"), (0.74, 480, "#ff7a5c"), (0.1, 520, "#ffe25a"), (0.88, 190, "#ffa6d0"))
    for along, y, colour in shoals:
        svg += "".join(place(_fish(colour), width * along + dx, y + dy, scale, flip=along < 0.5)
                       for dx, dy, scale in ((0, 0, 1.3), (96, -50, 0.9), (84, 58, 0.8), (-84, 46, 0.7)))
    svg += "".join(circle(rng.uniform(0, width), rng.uniform(0, 820), rng.uniform(4, 14), "#ffffff22", "#ffffff66", 2)
                   for _ in range(width // 45))
    return svg + vista.corners(rng, "#f2dca4", [_coral("#ff7a8a"), _kelp("#45c488"), _coral("#b884f0")],
                               [_coral("#ffb04a"), plants.rock("#8c9cc0"), plants.fern("#45c4a8")], width)


def northern_lights(width):
    rng = random.Random("aurora")
    svg = _backdrop(width, "#0e1444", "#1c4474", "#3c8ca0")
    svg += "".join(scenery.star(rng, rng.uniform(0, width), rng.uniform(0, 560)) for _ in range(width // 9))
    lights = ""
    for colour, hem in (("#b47cff", 250), ("#5cffb8", 380)):
        fold, length = undulation(rng, 1300), undulation(rng, 260)
        paint = vertical(colour + "00", colour + "44", colour + "cc")
        for x in range(0, width, 8):
            height = 240 + 70 * length(x)
            lights += rect(x, hem + 110 * fold(x) - height, 8, height, 0, paint)
    lights = group(lights, filter=blur(7), opacity=0.8)
    shore = vista.ranges(rng, scenery.peaks, "#2c4484", "#2f6c94", width) + vista.bank(rng, "#9cbce4", width, 30)[0]
    pine = plants.pine("#1f5468", snowy=True)
    shore += "".join(pine.at(rng.uniform(0, width), SHORE - 10, rng.uniform(0.4, 0.8)) for _ in range(width // 30))
    svg += lights + shore + vista.water(rng, "#1c4478", "#58c4b0", width, shore)
    cabin = houses.cottage("#b8483f", "#5a3a30", LAMPLIGHT, timbered=True, snowy=True)
    svg += glow(width * 0.74, SHORE - 40, 150) + cabin.at(width * 0.74, SHORE - 6, 1.1)
    return (svg
            + vista.corners(rng, "#b4ccf0", [pine], [plants.rock("#6c80b0", SNOW), plants.crystals("#8fe0ff")], width))


def balloon_festival(width):
    rng = random.Random("balloons")
    svg = _backdrop(width, "#7c8ce4", "#eca8d0", "#ffd4a4", "#ffe8c8") + scenery.sun(width / 2, 620, 90)
    for y, scale, colour in ((770, 1.3, "#ffd8c8"), (900, 2.0, "#fcc4cc"), (1060, 2.8, "#ffe8ec")):
        svg += "".join(
            scenery.cloud(x, y + rng.uniform(-18, 18), scale * rng.uniform(0.85, 1.15), colour, flip=rng.random() < 0.5)
            for x in range(0, width + 200, round(150 * scale)))
        svg += rect(0, y - 36 * scale, width, HEIGHT, 0, colour)
    svg += rect(0, 700, width, HEIGHT - 700, 0, vertical("#b070c800", "#b070c899"))
    colours = ("#e8503f", "#22b3b0", "#7a5ad0", "#f59a2c", "#3f8fd0", "#ec4f86")
    flight = ((0.36, 220, 0.6), (0.6, 170, 0.5), (0.66, 560, 0.7), (0.42, 590, 0.45), (0.17, 250, 1.2),
              (0.84, 700, 1.5), (0.25, 640, 2.3), (0.76, 400, 2.7), (0.07, 720, 3.0), (0.94, 340, 1.9))
    for k, (along, y, scale) in enumerate(flight):
        svg += faded(houses.balloon(colours[k % len(colours)]).at(width * along, y, scale), min(1, 0.3 + scale * 0.6))
    return svg


BY_ITEM_ID = {20002: bamboo_grove, 20003: coral_reef, 20004: northern_lights, 20005: balloon_festival}
