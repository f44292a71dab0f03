"""The pictures of the popups in and around a level."""

from artkit import *


def rosette():
    tail = path("M-8 20L-50 98L-26 92L-12 114L22 34Z", *BLUE.paint())
    return at(0, -20, mirrored(tail), path(star_outline(76, 66, 16), *GOLD.paint()), circle(0, 0, 57, *RED.paint()),
              circle(0, 0, 51, None, "#ffffff70", 2))


def stopwatch():
    crown = rect(-8, -72, 16, 20, 3, *STEEL.paint()) + rect(-17, -84, 34, 16, 6, *RED.paint())
    marks = around(12, line("M0 -45V-49", PAPER.edge, 3))
    return at(0, 12, crown, at(0, 0, rect(-8, -74, 16, 16, 4, *STEEL.paint()), turn=42), circle(0, 0, 64, *RED.paint()),
              circle(0, 0, 53, WHITE, RED.edge, 3), marks)


def podium():
    def step(x, height, tone, place):
        top = 140 - height
        return (at(x, top - 40, bust(tone.fill, tone.edge), scale=0.85) + rect(x - 56, top, 112, height, 10, *WOOD.paint())
                + numeral(x, top + height / 2, 50, place, PAPER.fill))

    return step(-112, 100, BLUE, "2") + step(112, 74, PINK, "3") + step(0, 136, ORANGE, "1") + at(0, -112, star(), scale=0.6)


def generate():
    yield picture("Img/Results/rosette", 170, 210, rosette(), origin=(85, 105))
    yield picture("Img/Results/stopwatch", 150, 170, stopwatch(), origin=(75, 85))
    yield picture("Img/Results/podium", 360, 300, podium(), origin=(180, 150))
    yield picture("Img/Results/confetti", 32, 20, rect(1, 1, 30, 18, 4, WHITE))
