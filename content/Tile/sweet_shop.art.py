"""The Sweet Shop set: strawberry icing on chocolate, with fruit, sweets and iced biscuits."""

from artkit import *
from tileset import Material, TileSet, inset, large, set_pictures

COCOA = Tone("#8a5230", "#5a2f17", "#2f1608")
BISCUIT = Tone("#f7cf8a", "#dfa050", "#935a1c")
PIPING = inset(10, None, WHITE, 5, stroke_dasharray="0.1 10")
ICING = Material(Tone("#ffeef3", "#ffc3d6", "#803650"), "#fff1cf", COCOA, PIPING)
ICING_TONES = (RED, BLUE, GREEN, VIOLET, COCOA, TEAL, PINK, ORANGE, BLUE._replace(light="#5f7fe0", base="#3347a8"))


def fruit_leaf(x, y, turn=0):
    return at(x, y, path("M0 0Q8 -20 30 -14Q22 6 0 0Z", *GREEN.paint(3)), turn=turn)


def dots(points, radius, colour):
    return join(circle(x, y, radius, colour) for x, y in points)


def strawberry():
    berry = path("M0 50C-30 38 -48 -4 -36 -22Q0 -42 36 -22C48 -4 30 38 0 50Z", *RED.paint())
    seeds = dots(((-22, -4), (0, 0), (22, -4), (-12, 16), (12, 16), (0, 33)), 3, GOLD.light)
    return berry + seeds + path("M0 -36L-28 -38L-18 -28L-26 -16L-8 -21L0 -11L8 -21L26 -16L18 -28L28 -38Z", *GREEN.paint(3)) + line("M0 -34L4 -50", GREEN.edge, 6)


def cherries():
    dark = Tone("#f0456a", "#a80f38", "#650821")
    fruit = join(circle(x, y, 22, *dark.paint()) + glint(x - 8, y - 8, 6) for x, y in ((-25, 22), (24, 28)))
    return line("M-24 2Q-18 -28 6 -44Q22 -20 24 8", GREEN.edge, 5) + fruit_leaf(6, -42, 10) + fruit


def banana():
    return path("M22 -48L33 -46L32 -34C58 14 12 62 -46 34L-47 24C-4 26 24 4 21 -34Z", *GOLD.paint()) + line("M29 -22C34 16 4 38 -32 31", GOLD.edge, 2.5)


def grapes():
    berries = ((0, 38), (-13, 19), (13, 19), (-26, -2), (26, -2), (0, -1), (-14, -21), (14, -21))
    return line("M0 -28L-5 -50", WOOD.base, 6) + fruit_leaf(-2, -40) + join(circle(x, y, 14, *VIOLET.paint(3)) + glint(x - 4, y - 5, 4) for x, y in berries)


def pear():
    body = path("M0 -36C22 -36 14 -10 28 6C46 32 22 50 0 50S-46 32 -28 6C-14 -10 -22 -36 0 -36Z", *GREEN.paint())
    return line("M0 -34L-4 -51", WOOD.base, 6) + body + fruit_leaf(0, -42) + glint(-17, 16, 9, -60)


def watermelon():
    seeds = dots(((-20, -4), (0, 6), (20, -4), (-9, -8), (9, -8)), 3, SHADE)
    return at(0, 4, path("M-50 -18A50 50 0 0 0 50 -18Z", *GREEN.paint()), path("M-39 -18A39 39 0 0 0 39 -18Z", RED.fill, "#fff3d0", 3), seeds, turn=-28)


def orange_slice():
    return circle(0, 0, 46, *ORANGE.paint()) + circle(0, 0, 38, "#fff3d0") + around(8, path("M0 -8L-10 -32Q0 -35 10 -32Z", ORANGE.base, ORANGE.base, 3))


def pineapple():
    body = ellipse(0, 20, 28, 34, GOLD.fill)
    scales = clipped(body, mirrored([line(f"M-40 {y}l80 70", GOLD.edge, 2.5) for y in range(-60, 50, 20)]))
    return path("M-12 -8L-30 -36L-13 -29L-15 -50L-4 -37L0 -57L5 -37L15 -50L13 -29L30 -36L12 -8Z", *GREEN.paint(3)) + body + scales + ellipse(0, 20, 28, 34, None, GOLD.edge)


def blueberries():
    def berry(x, y):
        return at(x, y, circle(0, 0, 23, *BLUE.paint()), at(3, -5, path(star_outline(9, 4), BLUE.edge)))

    return fruit_leaf(8, -34) + berry(-2, -16) + berry(-24, 22) + berry(24, 22)


def cupcake():
    case = path("M-35 8H35L25 49H-25Z", *BLUE.paint()) + line("M-16 14L-12 46M0 14V46M16 14L12 46", BLUE.edge, 2.5)
    cream = path("M-34 12C-52 6 -42 -14 -28 -14C-32 -40 32 -40 28 -14C42 -14 52 6 34 12Z", WHITE, PINK.edge)
    return case + cream + line("M-26 -13Q-4 -4 16 -14", PINK.base, 3) + circle(0, -40, 10, *RED.paint(3))


def ice_cream():
    cone = path("M-24 -2H24L0 56Z", *BISCUIT.paint()) + line("M-16 12L8 32M16 12L-8 32M-4 6L13 20", BISCUIT.edge, 2.5)
    return cone + path("M-27 -12C-42 -68 42 -68 27 -12C42 4 18 10 12 2Q0 14 -12 2C-18 10 -42 4 -27 -12Z", *TEAL.paint()) + dots(((-10, -34), (12, -26), (-4, -14)), 3.5, COCOA.base)


def doughnut():
    sprinkles = around(5, line("M-4 -29L4 -26", WHITE, 4), at(0, 0, line("M0 -31V-24", GOLD.light, 4), turn=36))
    return circle(0, 0, 31, None, BISCUIT.edge, 36) + circle(0, 0, 31, None, BISCUIT.base, 29) + circle(0, 0, 28, None, PINK.base, 23) + sprinkles


def lollipop():
    swirl = line("M0 0a5 5 0 0 1 10 0a11 11 0 0 1 -22 0a17 17 0 0 1 34 0a23 23 0 0 1 -46 0", WHITE, 5.5)
    return at(0, 0, outlined_line("M0 10V54", WHITE, STEEL.edge, 5, 2.5), at(0, -20, circle(0, 0, 33, *VIOLET.paint()), swirl), turn=18)


def toffee():
    twist = mirrored(path("M22 0L50 -20Q44 0 50 20Z", *GREEN.paint()))
    return at(0, 0, twist, ellipse(0, 0, 29, 23, *GREEN.paint()), line("M-12 -17Q-2 0 -12 17M6 -19Q16 0 6 19", WHITE, 5), turn=-42)


def candy_cane():
    hook = "M16 50V-22A21 21 0 0 0 -26 -22V-14"
    return at(2, 0, outlined_line(hook, WHITE, RED.edge, 16, 3.5), line(hook, RED.base, 16, stroke_dasharray=12, stroke_linecap="butt"), turn=12)


def chocolate_bar():
    squares = join(rect(x, y, 21, 19, 3, COCOA.light) for x in (-24, 3) for y in (-45, -21))
    return at(0, 0, rect(-30, -51, 60, 80, 5, COCOA.base, COCOA.edge), squares, path("M-32 8L32 -2V50H-32Z", *RED.paint()), line("M-30 9L30 0", GOLD.light, 7), turn=-14)


def cake_slice():
    return (
        rect(-44, -4, 88, 46, 4, *BISCUIT.paint())
        + line("M-39 19H39", RED.base, 9)
        + path("M-44 -4L20 -34Q44 -26 44 -4Z", WHITE, BISCUIT.edge)
        + circle(16, -29, 11, *RED.paint(3))
    )


def gingerbread():
    limbs = "M-34 -6L0 -4L34 -6M0 -4V14L-19 42M0 14L19 42"
    dough = Tone("#d98a44", "#c1712e", "#6b3710")
    body = line(limbs, dough.edge, 28) + circle(0, -33, 23, dough.edge) + line(limbs, dough.base, 21) + circle(0, -33, 19.5, dough.base)
    return body + dots(((-7, -37), (7, -37), (0, -2), (0, 12)), 3.5, WHITE) + line("M-8 -27Q0 -20 8 -27M-31 -13V1M31 -13V1", WHITE, 3)


def teapot():
    return (
        outlined_line("M26 -6C54 -12 52 26 26 26M-26 22Q-42 18 -44 -10", BLUE.light, BLUE.edge, 6, 3)
        + circle(0, -30, 7, *GOLD.paint(3))
        + path("M-20 40C-50 10 -28 -24 0 -24S50 10 20 40Z", *BLUE.paint())
        + line("M-22 -13H22", BLUE.edge, 3)
        + at(0, 13, path(HEART_OUTLINE, WHITE), scale=0.26)
    )


def cocoa_cup():
    steam = join(line(f"M{x} -22q-8 -8 0 -15t0 -15", COCOA.light, 4) for x in (-20, -4, 12))
    cup = path("M-38 -10H30C30 46 -38 46 -38 -10Z", *ORANGE.paint())
    return steam + outlined_line("M26 -2C54 -4 46 24 18 20", ORANGE.light, ORANGE.edge, 5, 3) + ellipse(-4, 37, 42, 8, WHITE, ORANGE.edge, 3) + cup


def sweetheart():
    return at(0, 0, heart(PINK), scale=0.95)


def ice_lolly():
    ice = "M-25 24V-28A25 25 0 0 1 25 -28V24Z"
    layers = clipped(path(ice, WHITE), rect(-30, -60, 60, 34, 0, RED.base), rect(-30, -26, 60, 25, 0, GOLD.base), rect(-30, -1, 60, 30, 0, GREEN.light))
    return rect(-6, 20, 12, 34, 6, *BISCUIT.paint(3)) + layers + line(ice, RED.edge) + line("M-14 -32V8", WHITE, 5, opacity=0.6)


def biscuit_numeral(number, tone):
    return numeral(0, -2, 150, number, BISCUIT.edge, BISCUIT.edge, 22) + numeral(0, -2, 150, number, "#ffe6b0", "#ffe6b0", 15) + numeral(0, -2, 150, number, tone.base, tone.base, 2)


def generate():
    suits = {
        "a": large(strawberry(), cherries(), banana(), grapes(), pear(), watermelon(), orange_slice(), pineapple(), blueberries()),
        "b": large(cupcake(), ice_cream(), doughnut(), lollipop(), toffee(), candy_cane(), chocolate_bar(), cake_slice(), gingerbread()),
        "c": [biscuit_numeral(number, tone) for number, tone in enumerate(ICING_TONES, 1)],
        "f": large(teapot(), cocoa_cup(), sweetheart(), ice_lolly()),
    }
    return set_pictures("10003", TileSet(ICING, suits, Tone("#ffe9b0", "#ffb27a", ORANGE.edge)))
