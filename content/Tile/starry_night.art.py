"""The Starry Night set: twilight enamel on gold, with the things of the sky, jewels and gilt numerals."""

from artkit import *
from tileset import Material, TileSet, inset, large, set_pictures

NIGHT = "#1d1b55"
GILT = "#ffd968"
STARDUST = inset(9, None, GILT, 1.5, opacity=0.6) + join(
    at(x, y, sparkle(), scale=size, opacity=0.7) for x, y, size in ((-50, -66, 0.13), (52, -60, 0.08), (49, 66, 0.12), (-52, 62, 0.07))
)
ENAMEL = Material(Tone("#6466cf", "#37359a", "#15133f"), "#fff0b8", Tone("#ffc933", "#d98a00", "#4a2a00"), STARDUST)

JEWELS = (
    (polygon([(-48, -14), (-27, -38), (27, -38), (48, -14), (0, 46)]), "#8fe9ff"),
    (polygon([(0, -54), (36, 0), (0, 54), (-36, 0)]), "#ff5f6d"),
    (polygon([(-18, -48), (18, -48), (32, -34), (32, 34), (18, 48), (-18, 48), (-32, 34), (-32, -34)]), "#43dd86"),
    (polygon([(0, -46), (48, 38), (-48, 38)]), "#ffd23f"),
    (star_outline(48, 48, 3), "#ff9a3c"),
    (HEART_OUTLINE, "#ff8ac6"),
    ("M0 -54C14 -28 36 -8 36 16A36 36 0 0 1 -36 16C-36 -8 -14 -28 0 -54Z", "#4fc3ff"),
    (polygon([(-38, -38), (38, -38), (38, 38), (-38, 38)]), "#dfa8ff"),
    (polygon([(-16, -48), (16, -48), (16, -16), (48, -16), (48, 16), (16, 16), (16, 48), (-16, 48), (-16, 16), (-48, 16), (-48, -16), (-16, -16)]), "#c4f25a"),
)
NUMERAL_COLOURS = (GILT, WHITE, "#8ff0e0")


def lit(tone, width=3.5):
    return tone.fill, NIGHT, width


def jewel(outline, colour):
    facets = clipped(path(outline, WHITE), path("M0 0L-70 -70H70Z", WHITE, opacity=0.45), path("M0 0L-70 70H70Z", NIGHT, opacity=0.28), path("M0 0L70 -70V70Z", NIGHT, opacity=0.12))
    table = at(0, 0, path(outline, diagonal(mix(colour, WHITE, 0.6), colour), WHITE, 3), scale=0.56)
    return path(outline, colour) + facets + table + line(outline, NIGHT, 3.5) + at(-13, -16, sparkle(), scale=0.24)


def crescent():
    return path("M10 -48A48 48 0 1 0 46 20A40 40 0 0 1 10 -48Z", *lit(GOLD)) + line("M-30 2Q-24 8 -18 2M-18 22Q-10 29 -2 25", GOLD.edge, 3.5)


def ringed_planet():
    ring = outlined_line("M-50 0A50 14 0 0 0 50 0", "#ffe9c0", NIGHT, 7, 2.5)
    return at(0, 0, at(0, 0, ring, turn=180), circle(0, 0, 31, *lit(ORANGE)), line("M-24 -13Q0 -7 24 -13", GOLD.light, 4), ring, turn=-26)


def rocket():
    fins = mirrored(path("M14 4L33 26V42L12 28Z", *lit(RED)))
    hull = path("M0 -56C26 -34 22 8 14 30H-14C-22 8 -26 -34 0 -56Z", *lit(STEEL)) + path("M0 -56Q12 -46 16 -32H-16Q-12 -46 0 -56Z", *lit(RED))
    return at(0, 0, path("M-10 30Q-12 46 0 60Q12 46 10 30Z", GILT), fins, hull, circle(0, -10, 10, *lit(BLUE)), turn=30)


def comet():
    tail = path("M-38 10L22 -48L14 -26L48 -46L28 -12L48 -20L-8 40Z", diagonal("#8ff0e0", "#d8fff8"))
    return tail + circle(-23, 25, 23, WHITE, NIGHT, 3.5) + circle(-28, 20, 5, STEEL.base) + circle(-15, 32, 4, STEEL.base)


def globe():
    land = clipped(circle(0, 0, 43, WHITE), path("M-44 -26Q-10 -48 -6 -24Q-24 -14 -12 0Q6 10 -12 38Q-26 16 -28 4ZM14 -30Q46 -36 46 10Q30 30 22 6Q4 -8 14 -30Z", GREEN.light))
    return circle(0, 0, 44, BLUE.fill) + land + circle(0, 0, 44, None, WHITE, 3)


def saucer():
    return (
        path("M-12 14H12L28 52H-28Z", vertical("#fff08ae0", "#fff08a30"))
        + path("M-23 -10C-24 -50 24 -50 23 -10Z", "#c8f6ff", NIGHT, 3.5)
        + ellipse(0, 0, 50, 18, *lit(GREEN))
        + join(circle(x, y, 4.5, WHITE) for x, y in ((-30, 0), (0, 5), (30, 0)))
    )


def telescope():
    tube = rect(-46, -7, 24, 14, 2, *lit(STEEL)) + rect(-26, -12, 52, 24, 3, *lit(RED)) + rect(22, -17, 22, 34, 4, *lit(GOLD))
    return line("M0 0L-24 50M0 0L24 50M0 0V48", "#ffe9c0", 6) + at(0, -16, tube, turn=-28)


def sunburst():
    return around(8, path("M-9 -33L0 -53L9 -33Z", GILT)) + circle(0, 0, 28, *lit(ORANGE)) + glint(-10, -12, 8)


def cloud():
    puff = path("M-30 10A18 18 0 0 1 -28 -26A25 25 0 0 1 19 -30A20 20 0 1 1 30 10Z", *lit(STEEL))
    return path("M-2 4L-18 32H-3L-9 56L19 22H5L14 4Z", GILT, NIGHT, 3) + puff


def rainbow():
    bands = join(line(f"M{-r} 22V8A{r} {r} 0 0 1 {r} 8V22", colour, 10) for r, colour in ((43, "#ff6f7d"), (33, GILT), (23, "#6be89a"), (13, "#8fe9ff")))
    return bands + mirrored(rect(8, 18, 44, 20, 10, WHITE))


def snowflake():
    return around(6, line("M0 0V-48M-12 -40L0 -28L12 -40", "#dff7ff", 7))


def balloon():
    envelope = path("M-12 24C-64 -20 -30 -54 0 -54S64 -20 12 24Z", *lit(PINK)) + path("M-4 23C-24 -16 -14 -52 0 -52S24 -16 4 23Z", WHITE)
    return line("M-10 24L-8 38M10 24L8 38", "#ffe9c0", 3) + envelope + rect(-12, 37, 24, 17, 4, *lit(ORANGE, 3))


def crown():
    points = path("M-38 32L-46 -22L-21 0L0 -36L21 0L46 -22L38 32Z", *lit(GOLD))
    return points + join(circle(x, y, 6.5, WHITE) for x, y in ((-45, -26), (0, -39), (45, -26))) + circle(0, 13, 8, *lit(RED, 2))


def gilt_numeral(number):
    colour = NUMERAL_COLOURS[(number - 1) % 3]
    return circle(0, 0, 62, radial("#ffffff50", "#ffffff00")) + numeral(0, -2, 140, number, vertical(WHITE, colour, colour), NIGHT, 9)


def generate():
    suits = {
        "a": large(crescent(), ringed_planet(), rocket(), comet(), globe(), saucer(), telescope(), sunburst(), cloud()),
        "b": large(*(jewel(outline, colour) for outline, colour in JEWELS)),
        "c": [gilt_numeral(number) for number in range(1, 10)],
        "f": large(rainbow(), snowflake(), balloon(), crown()),
    }
    return set_pictures("10004", TileSet(ENAMEL, suits, Tone("#2a2870", "#8a5fc0", NIGHT)))
