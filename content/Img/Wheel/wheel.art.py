"""The daily prize wheel. The wheel stands still and its pointer turns."""

import math

from artkit import *

SECTORS = 12
FACE = 366
RIM = 410
SIZE = 860
# Clockwise from the top; the reshuffle lies on violet and the best prize on gold.
TONES = (TEAL, PINK, BLUE, ORANGE, TEAL, PINK, GREEN, VIOLET, ORANGE, BLUE, RED, GOLD)


def sector(tone):
    x, y = FACE * math.sin(math.pi / SECTORS), -FACE * math.cos(math.pi / SECTORS)
    return path(f"M0 0L{-x:.1f} {y:.1f}A{FACE} {FACE} 0 0 1 {x:.1f} {y:.1f}Z", tone.fill, "#fff8e4", 6)


def wheel():
    return (
        circle(0, 8, RIM + 2, SHADE, opacity=0.35, filter=blur(5))
        + circle(0, 0, RIM, *WOOD.paint(6))
        + join(at(0, 0, sector(tone), turn=360 / SECTORS * i) for i, tone in enumerate(TONES))
        + circle(0, 0, FACE, None, GOLD.edge, 13)
        + circle(0, 0, FACE, None, "#ffd23e", 7)
        + around(SECTORS * 2, circle(0, -390, 9, "#e0a94a", WOOD.edge, 2))
    )


def lights():
    return around(SECTORS, circle(0, -390, 26, radial("#fff3a0", "#fff3a000")), circle(0, -390, 10, WHITE, "#ffd23e", 3))


def pointer():
    needle = "M0 -222L50 -140H26L34 -70H-34L-26 -140H-50Z"
    return (
        path(needle, WHITE, WHITE, 18) + path(needle, *RED.paint(5))
        + circle(0, 0, 116, *GOLD.paint(5)) + circle(0, 0, 96, *RED.paint()) + at(0, 2, star(), scale=1.3)
    )


def generate():
    yield icon("Img/Wheel/wheel", SIZE, wheel())
    yield icon("Img/Wheel/lights", SIZE, lights())
    yield icon("Img/Wheel/pointer", 480, pointer())
