"""The profile pictures that the local social network hands out: twelve for its sample friends, twelve for players."""

from artkit import *

SIZE = 128

SKINS = ["#ffdcbc", "#f3bd90", "#d9996a", "#ad6f45", "#7e4c2f"]
BLACK, BROWN, AUBURN, BLOND, SILVER, PLUM = "#2c2230", "#6b3f22", "#b8502a", "#ecbd58", "#d8dae2", "#7b4a9c"
BACKDROPS = [BLUE, PINK, GREEN, GOLD, TEAL, VIOLET, ORANGE]
SHIRTS = [RED, TEAL, VIOLET, BLUE, ORANGE, GREEN, PINK]

FRINGE = "M-33 -4C-38 -50 38 -50 33 -4C30 -14 26 -20 20 -24C8 -16 -12 -14 -27 -18C-30 -14 -32 -10 -33 -4Z"
PARTING = "M-34 2C-42 -52 42 -52 34 2C30 -12 14 -16 0 -28C-14 -16 -30 -12 -34 2Z"
CROP = "M-32 -6C-36 -48 36 -48 32 -6L27 -20C12 -27 -12 -27 -27 -20Z"


# Each style gives what lies behind the head and what lies over it.
def short(colour):
    return "", path(FRINGE, colour)


def cropped(colour):
    return "", path(CROP, colour)


def bob(colour):
    return path("M-40 26C-52 -60 52 -60 40 26C28 34 -28 34 -40 26Z", colour), path(FRINGE, colour)


def flowing(colour):
    return path("M-42 56C-54 -72 54 -72 42 56Z", colour), path(PARTING, colour)


def bun(colour):
    return circle(0, -43, 14, colour), path(PARTING, colour)


def bunches(colour):
    return mirrored(circle(36, -26, 15, colour)), path(PARTING, colour)


def curls(colour):
    behind = [at(0, -8, circle(0, -31, 15, colour), turn=turn) for turn in range(-112, 113, 32)]
    return join(behind), join(circle(x, -30 + abs(x) / 4, 11, colour) for x in (-22, -8, 8, 22))


def beanie(colour):
    hat = path("M-33 -18C-33 -58 33 -58 33 -18Z", RED.fill) + rect(-36, -27, 72, 13, 6, RED.light)
    return mirrored(ellipse(29, -6, 7, 14, colour)), hat + circle(0, -50, 7, WHITE)


def glasses(_):
    return mirrored(circle(13, 1, 10, "#ffffff30", INK, 2.4)) + line("M-3 0H3", INK, 2.4)


def beard(colour):
    return path("M-31 4C-32 48 32 48 31 4C27 16 18 13 12 12H-12C-18 13 -27 16 -31 4Z", colour)


def freckles(_):
    return mirrored([circle(x, y, 1.1, "#a85a32") for x, y in ((15, 10), (20, 9), (19, 13))])


def earrings(_):
    return mirrored(circle(32, 15, 4.5, None, GOLD.base, 2.4))


def plain(_):
    return ""


PEOPLE = [
    (short, BROWN, 1, plain), (flowing, BLACK, 2, earrings), (curls, AUBURN, 0, freckles), (bob, BLACK, 0, plain),
    (cropped, BLOND, 0, beard), (bun, BLACK, 3, earrings), (bunches, AUBURN, 0, freckles), (short, BLOND, 1, glasses),
    (curls, BLACK, 4, earrings), (beanie, BROWN, 1, beard), (flowing, BROWN, 2, glasses), (cropped, BLACK, 3, plain),
    (beanie, BLOND, 0, plain), (curls, BROWN, 2, glasses), (bob, PLUM, 1, plain), (short, BLACK, 4, glasses),
    (bun, SILVER, 0, glasses), (short, AUBURN, 0, freckles), (bunches, BLACK, 3, plain), (cropped, SILVER, 2, beard),
    (flowing, BLOND, 1, plain), (beanie, BLACK, 4, plain), (bob, BROWN, 2, earrings), (curls, PLUM, 1, freckles),
]


def face(skin, hair, extra):
    shade = mix(skin, "#7a3a20", 0.25)
    return [
        mirrored(circle(31, 4, 7, shade)),
        rect(-31, -36, 62, 71, 31, skin),
        mirrored(ellipse(20, 12, 6.5, 4.5, "#ff6a5a", opacity=0.3)),
        mirrored(ellipse(13, 1, 3.6, 4.6, "#2c1a14"), line("M8 -9Q13 -12 19 -9", mix(hair, INK, 0.4), 2.4)),
        [circle(x + 1.2, -0.8, 1.3, WHITE) for x in (-13, 13)],
        extra(hair),
        line("M-2.5 9.5Q0 11.5 2.5 9.5", shade, 2.2),
        path("M-9 17Q0 19 9 17Q7 26 0 26Q-7 26 -9 17Z", "#8c2a2a"),
        path("M-7.5 17.6Q0 19.4 7.5 17.6L6.6 20.6H-6.6Z", WHITE),
    ]


def portrait(number, style, hair, skin, extra):
    backdrop, shirt = BACKDROPS[number % len(BACKDROPS)], SHIRTS[number % len(SHIRTS)]
    behind, over = style(hair)
    return icon(
        f"Services/Portraits/portrait{number}", SIZE,
        rect(-64, -64, SIZE, SIZE, 0, vertical(mix(backdrop.light, WHITE, 0.5), backdrop.light)),
        circle(0, 4, 54, WHITE, opacity=0.3),
        behind,
        path("M-46 66C-46 32 46 32 46 66Z", shirt.fill),
        rect(-10, 24, 20, 26, 10, mix(SKINS[skin], "#7a3a20", 0.2)),
        face(SKINS[skin], hair, extra),
        over,
        density=2,
    )


def generate():
    for number, person in enumerate(PEOPLE):
        yield portrait(number, *person)
