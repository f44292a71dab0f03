"""The Garden set, which every player starts with: ivory on jade."""

from artkit import *
from tileset import Material, TileSet, large, pips, set_pictures

IVORY = Material(Tone("#fffef8", "#efe0bd", "#66512a"), "#d6bf8e", Tone("#27a892", "#177a6b", "#0a3f39"))
ROSE = Tone("#ff7a98", "#e0305c", "#9c1740")
LEAF = Tone("#6cc94f", "#23903f", "#14592a")
LAGOON = Tone("#3fc6b4", "#12867f", "#0a514e")
LIME = Tone("#bcd93c", "#7ba312", "#46620a")

# Neighbouring counts differ in colour as well as in outline.
BLOSSOM_TONES = (ROSE, ORANGE, VIOLET, ROSE, ORANGE, ROSE, VIOLET, ORANGE, ROSE)
LEAF_TONES = (LEAF, LAGOON, LIME, LEAF, LAGOON, LEAF, LIME, LAGOON, LEAF)
NUMERAL_COLOURS = ("#1c6bb5", "#c9302c", "#26375e")


def blossom(tone):
    return (
        around(5, circle(0, -27, 22, tone.edge, tone.edge, 6))
        + around(5, circle(0, -27, 21, tone.fill))
        + around(5, line("M0 -16V-27", WHITE, 3.5, opacity=0.6))
        + circle(0, 0, 14, *GOLD.paint(3))
    )


def leaf(tone):
    blade = path("M0 -54C40 -26 38 26 0 42C-38 26 -40 -26 0 -54Z", *tone.paint(5))
    return at(0, 0, blade, line("M0 -30V54M0 0L15 -15M0 0L-15 -15M0 22L17 6M0 22L-17 6", tone.edge, 4.5), turn=18)


def wave_numeral(number):
    colour = NUMERAL_COLOURS[(number - 1) % 3]
    return numeral(0, -16, 132, number, colour, colour, 3) + line("M-42 60q10.5 -15 21 0t21 0t21 0t21 0", "#49b2e3", 8)


def goldfish():
    return (
        path("M20 0L50 -26Q42 0 50 26Z", *RED.paint())
        + path("M-16 -22Q2 -46 16 -16ZM-10 22Q4 42 12 16Z", *RED.paint())
        + path("M-50 2C-32 -38 14 -32 30 0C14 32 -32 36 -50 2Z", *ORANGE.paint())
        + line("M-14 -15Q-5 0 -14 15M2 -10Q8 0 2 10", ORANGE.edge, 3)
        + circle(-30, -5, 5, INK)
        + circle(-40, -38, 6, None, BLUE.base, 3)
        + circle(-28, -54, 4, None, BLUE.base, 3)
    )


def butterfly():
    wings = (
        path("M2 2C30 -4 50 22 36 40C22 52 4 34 2 2Z", *VIOLET.paint())
        + path("M2 0C8 -44 50 -54 50 -24C50 -2 26 6 2 0Z", *BLUE.paint())
        + circle(31, -22, 8, WHITE)
        + circle(24, 24, 6, GOLD.light)
        + line("M1 -22Q4 -42 13 -48", INK, 3)
    )
    return mirrored(wings) + ellipse(0, 3, 6, 29, INK)


def ladybird():
    spots = circle(17, -4, 7, SHADE) + circle(27, 16, 6, SHADE) + circle(12, 31, 6.5, SHADE)
    return (
        mirrored(line("M30 -8L46 -18M36 12H49M30 32L43 44M8 -42Q12 -54 20 -54", SHADE, 4))
        + circle(0, -27, 20, SHADE)
        + ellipse(0, 12, 39, 38, *RED.paint())
        + line("M0 -25V49", SHADE, 4)
        + mirrored(spots, circle(8, -35, 4, WHITE))
    )


def sun():
    face = mirrored(circle(11, -5, 3.5, INK), circle(19, 6, 5, RED.light, opacity=0.6)) + line("M-9 9Q0 18 9 9", INK, 3.5)
    return path(star_outline(52, 35, 12), *ORANGE.paint(3)) + circle(0, 0, 30, *GOLD.paint(3)) + face


def generate():
    suits = {
        "a": [pips(count, blossom(tone)) for count, tone in enumerate(BLOSSOM_TONES, 1)],
        "b": [pips(count, leaf(tone)) for count, tone in enumerate(LEAF_TONES, 1)],
        "c": [wave_numeral(number) for number in range(1, 10)],
        "f": large(goldfish(), butterfly(), ladybird(), sun()),
    }
    return set_pictures("10001", TileSet(IVORY, suits, Tone("#c8ec92", "#6fb85a", GREEN.edge)))
