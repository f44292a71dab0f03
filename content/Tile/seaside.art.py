"""The Seaside set: sea glass on coral, with creatures, things of the harbour and numbered sails."""

from artkit import *
from tileset import Material, TileSet, inset, large, set_pictures

NAVY = Tone("#4470b8", "#23407e", "#14264f")
SHALLOWS = clipped(inset(4, WHITE), path("M-80 62q13 -12 26 0t26 0t26 0t26 0t26 0t26 0V90H-80Z", "#5cc4e8", opacity=0.4))
SEA_GLASS = Material(Tone("#f0fcff", "#b5e3f2", "#275a78"), "#f4f0e4", Tone("#ff8a66", "#e0533c", "#6e1f16"), SHALLOWS)
FLAG_TONES = (RED, NAVY, GREEN, ORANGE, VIOLET, TEAL, PINK, BLUE, WOOD)


def eyes(spread, y, size=7):
    return mirrored(circle(spread, y, size, WHITE), circle(spread, y + 1, size * 0.55, SHADE))


def whale():
    body = "M-48 10C-48 -26 8 -28 20 6Q30 14 32 -6L22 -22L37 -16L50 -24L44 -4C46 30 20 42 -12 42Q-48 42 -48 10Z"
    return (
        line("M-16 -22V-36Q-20 -50 -32 -42M-16 -36Q-12 -50 0 -42", BLUE.base, 5)
        + path(body, *BLUE.paint())
        + path("M-44 24Q-14 32 14 34Q-32 48 -44 24Z", WHITE)
        + circle(-24, 10, 4.5, SHADE)
    )


def crab():
    legs = line("M26 16L47 16M26 24L44 33M20 30L32 44M24 2L36 -14", RED.edge, 6)
    claw = path("M34 -10C14 -16 18 -40 30 -44L35 -28L44 -42C54 -32 52 -12 34 -10Z", *RED.paint())
    return mirrored(legs, claw) + ellipse(0, 15, 32, 23, *RED.paint()) + eyes(10, -4, 8) + line("M-9 18Q0 26 9 18", RED.edge, 3.5)


def octopus():
    arms = mirrored(outlined_line("M18 8Q34 32 45 14M8 12Q12 52 30 42", VIOLET.base, VIOLET.edge, 9, 3))
    return arms + path("M-24 16C-50 -20 -24 -48 0 -48S50 -20 24 16Q0 26 -24 16Z", *VIOLET.paint()) + eyes(12, -8, 9) + glint(-15, -33, 8)


def turtle():
    flippers = mirrored(path("M18 -22Q44 -36 49 -4Q34 -14 22 -4ZM16 26Q38 28 34 48Q20 46 12 34Z", "#b9e07a", GREEN.edge, 3.5))
    plates = at(0, 7, path(star_outline(14, 14, 3), None, GREEN.edge, 3), around(6, line("M0 -14V-29", GREEN.edge, 3)))
    head = ellipse(0, -37, 13, 15, "#b9e07a", GREEN.edge, 3.5) + mirrored(circle(6, -41, 2.5, SHADE))
    return flippers + head + ellipse(0, 7, 29, 34, *GREEN.paint()) + plates


def jellyfish():
    threads = join(line(f"M{x} 0q-10 12 0 24t0 26", PINK.base, 6) for x in (-24, -7, 10, 27))
    bell = path("M-42 0C-46 -62 46 -62 42 0q-10 10 -21 0q-10 10 -21 0q-10 10 -21 0q-10 10 -21 0Z", *PINK.paint())
    return threads + bell + eyes(12, -16) + glint(-20, -34, 8)


def starfish():
    outline = star_outline(44, 15)
    dots = around(5, circle(0, -16, 3.5, GOLD.light), circle(0, -29, 3, GOLD.light))
    return at(0, 3, path(outline, ORANGE.edge, ORANGE.edge, 19), path(outline, ORANGE.base, ORANGE.base, 11), dots, turn=-14)


def scallop():
    pearl = Tone("#fff0dc", "#ffb08a", "#b0562f")
    ribs = join(at(0, 36, path("M0 0L-13 -66A13 13 0 0 1 13 -66Z", *pearl.paint(3.5)), turn=turn) for turn in (-36, 36, -18, 18, 0))
    return path("M-20 44L-14 22H14L20 44Z", *pearl.paint()) + ribs


def angelfish():
    body = "M-48 0L4 -48Q18 -52 14 -30L26 0L14 30Q18 52 4 48Z"
    stripes = clipped(path(body, WHITE), line("M-12 -50Q-2 0 -12 50M8 -50Q18 0 8 50", NAVY.base, 8))
    return path("M22 0L48 -20V20Z", *NAVY.paint()) + path(body, GOLD.fill) + stripes + line(body, GOLD.edge) + circle(-26, -3, 4.5, SHADE)


def seahorse():
    body = "M-36 -22L-16 -32C-10 -56 24 -50 20 -24C18 -12 26 0 20 18C14 32 22 52 0 52C-18 52 -18 30 -4 32Q-8 42 1 41Q7 36 2 24C-22 16 -20 -4 -6 -16L-34 -12Z"
    return path("M18 -8L40 -14Q44 2 38 16L18 12Z", *GOLD.paint(3)) + path(body, *TEAL.paint()) + circle(-1, -32, 4, SHADE) + line("M-11 0H0M-9 10H2", TEAL.edge, 3)


def anchor():
    iron = outlined_line("M0 -28V44M-20 -14H20M-38 12Q-32 44 0 44T38 12M-45 22L-38 10L-26 18M45 22L38 10L26 18", NAVY.light, NAVY.edge, 7, 3)
    return iron + circle(0, -40, 10, None, NAVY.edge, 12) + circle(0, -40, 10, None, NAVY.light, 6)


def sailing_boat():
    return (
        path("M4 -52Q40 -20 42 18H4Z", *RED.paint())
        + path("M-5 -38V18H-42Z", WHITE, NAVY.base)
        + path("M-48 26H48Q42 48 24 48H-24Q-42 48 -48 26Z", *WOOD.paint())
    )


def lifebuoy():
    bands = circle(0, 0, 34, None, RED.base, 24, stroke_dasharray=26.7, stroke_dashoffset=-13.3, stroke_linecap="butt")
    return circle(0, 0, 34, None, RED.edge, 31) + circle(0, 0, 34, None, WHITE, 24) + bands


def lighthouse():
    return (
        mirrored(path("M10 -30L48 -44V-16Z", GOLD.base))
        + path("M-13 -18H13L23 54H-23Z", WHITE, RED.edge)
        + path("M-15 -4H15L17 12H-17ZM-19 27H19L21 42H-21Z", RED.base)
        + rect(-11, -39, 22, 20, 2, GOLD.light, NAVY.edge, 3)
        + path("M-17 -39L0 -56L17 -39Z", *RED.paint(3))
        + line("M-19 -18H19", NAVY.edge, 6)
    )


def ships_wheel():
    spokes = around(8, outlined_line("M0 0V-45", WOOD.light, WOOD.edge, 5, 2.5))
    return spokes + circle(0, 0, 29, None, WOOD.edge, 14) + circle(0, 0, 29, None, WOOD.light, 8) + circle(0, 0, 10, *GOLD.paint(3))


def palm():
    fronds = mirrored(path("M0 -24Q34 -36 46 2Q24 -14 0 -24ZM0 -24Q14 -62 44 -38Q20 -34 0 -24Z", *GREEN.paint(3.5)))
    return outlined_line("M0 -22Q12 10 2 42", WOOD.light, WOOD.edge, 8, 3) + path("M-38 52Q0 22 38 52Z", *GOLD.paint(3)) + fronds + mirrored(circle(6, -19, 6, WOOD.base))


def sea_chest():
    return (
        path("M-45 40V-10Q-45 -36 -20 -36H20Q45 -36 45 -10V40Z", *WOOD.paint())
        + mirrored(rect(22, -36, 11, 76, 2, *GOLD.paint(2.5)))
        + line("M-45 -2H45", WOOD.edge)
        + rect(-10, -11, 20, 25, 5, *GOLD.paint(3))
        + circle(0, 1, 3.5, INK)
    )


def parasol():
    canopy = path("M-48 -4C-42 -56 42 -56 48 -4Z", *ORANGE.paint()) + path("M0 -43Q-20 -30 -18 -4H18Q20 -30 0 -43Z", WHITE, ORANGE.edge, 3)
    return at(0, 2, line("M0 -50V52", WOOD.base, 6), canopy, turn=-14)


def bottle():
    glass = path("M-7 -42H7V-24Q21 -18 21 -4V42Q21 50 13 50H-13Q-21 50 -21 42V-4Q-21 -18 -7 -24Z", *TEAL.paint())
    return at(0, 0, rect(-6, -55, 12, 14, 3, *WOOD.paint(3)), glass, rect(-9, -4, 18, 44, 4, PAPER.light), line("M-8 18H8", RED.base, 5), turn=32)


def pail():
    return (
        line("M-31 -12C-34 -60 34 -60 31 -12", NAVY.base, 5)
        + path("M-34 -10H34L26 46H-26Z", *PINK.paint())
        + rect(-39, -17, 78, 13, 6, *PINK.paint())
        + at(0, 22, path(star_outline(15, 7), WHITE))
    )


def gull():
    return (
        line("M-6 24V48H-15M8 24V48H0", ORANGE.base, 5)
        + path("M-30 -34L-50 -26L-30 -21Z", *ORANGE.paint(3))
        + path("M-32 -24C-36 -52 0 -54 0 -26Q2 -12 48 -10C40 40 -42 44 -32 -24Z", WHITE, NAVY.base)
        + path("M-10 -2Q16 -10 46 -2Q12 34 -10 -2Z", "#8c9db5", NAVY.base, 3)
        + circle(-19, -32, 3.5, SHADE)
    )


def beach_ball():
    gores = join(at(0, 0, path("M0 0Q-14 -24 0 -44A44 44 0 0 1 38 -22Q14 -24 0 0Z", tone.base), turn=120 * i) for i, tone in enumerate((BLUE, GOLD, GREEN)))
    return circle(0, 0, 44, WHITE) + gores + circle(0, 0, 44, None, NAVY.base) + circle(0, 0, 7, WHITE, NAVY.base, 2.5)


def compass():
    needle = path("M-10 0L0 -30L10 0Z", RED.base) + path("M-10 0L0 30L10 0Z", NAVY.base)
    return circle(0, -44, 8, None, GOLD.edge, 5) + at(0, 6, circle(0, 0, 44, *GOLD.paint()), circle(0, 0, 33, WHITE, GOLD.edge, 2.5), needle, turn=35)


def flag(number, tone):
    cloth = path("M-44 -62H44V66L0 44L-44 66Z", *tone.paint())
    return cloth + line("M-53 -63H53", WOOD.base, 8) + numeral(0, -8, 104, number, WHITE, tone.edge, 9)


def generate():
    suits = {
        "a": large(whale(), crab(), octopus(), turtle(), jellyfish(), starfish(), scallop(), angelfish(), seahorse()),
        "b": large(sailing_boat(), anchor(), lifebuoy(), lighthouse(), ships_wheel(), palm(), sea_chest(), parasol(), bottle()),
        "c": [flag(number, tone) for number, tone in enumerate(FLAG_TONES, 1)],
        "f": large(pail(), gull(), beach_ball(), compass()),
    }
    return set_pictures("10002", TileSet(SEA_GLASS, suits, BLUE))
