"""Things that turn up in many pictures. Each is about 100 units across, centred on the origin."""

from artkit.gloss import glint
from artkit.palette import BLUE, GOLD, INK, RED, STEEL, WHITE
from artkit.svg import around, at, circle, line, mirrored, path, rect, star_outline, vertical

HEART_OUTLINE = "M0 45C-20 31 -49 11 -49 -15C-49 -45 -13 -52 0 -24C13 -52 49 -45 49 -15C49 11 20 31 0 45Z"


def star(tone=GOLD, shiny=True):
    outline = star_outline(48, 26)
    body = path(outline, tone.edge, tone.edge, 13) + path(outline, tone.fill, tone.fill, 4)
    facets = around(5, path("M0 0L0 -48L15.3 -21Z", tone.edge, opacity=0.13))
    return at(0, 4, body, facets + glint(-14, -11, 8) if shiny else "")


def heart(tone=RED):
    return path(HEART_OUTLINE, *tone.paint(5)) + glint(-27, -22, 11)


def coin():
    return (
        circle(0, 3, 47, "#d98a00", GOLD.edge, 5)
        + circle(0, -1, 46, *GOLD.paint())
        + circle(0, -1, 33, vertical("#f7b21a", "#ffdc55"), "#d98a00", 3)
        + at(0, 1, path(star_outline(22, 11), "#fff6b8", "#cf8000", 3))
        + line("M-36 -16A39 39 0 0 1 -14 -37", WHITE, 4, opacity=0.8)
    )


def clock(tone=BLUE):
    return (
        circle(0, 0, 47, *tone.paint())
        + circle(0, 0, 35, WHITE, tone.edge, 2.5)
        + around(4, line("M0 -30V-26", tone.base, 4))
        + line("M0 -20V0L14 9", INK, 6)
        + circle(0, 0, 5, RED.base)
    )


def magnet():
    horseshoe = path("M-42 -40V2A42 42 0 0 0 42 2V-40H15V2A15 15 0 0 1 -15 2V-40Z", *RED.paint())
    return horseshoe + mirrored(rect(15, -44, 27, 24, 3, *STEEL.paint())) + line("M-33 -10V2A33 33 0 0 0 -22 26", WHITE, 4, opacity=0.55)


def gift(box=RED, ribbon=GOLD):
    return (
        rect(-38, -8, 76, 55, 7, *box.paint())
        + rect(-36, -2, 72, 9, 0, box.edge, opacity=0.35)
        + rect(-45, -23, 90, 23, 6, *box.paint())
        + rect(-9, -23, 18, 70, 2, *ribbon.paint(3))
        + mirrored(path("M0 -25C8 -56 40 -52 32 -33C28 -24 12 -24 0 -25Z", *ribbon.paint(3.5)))
        + circle(0, -27, 7, *ribbon.paint(3))
    )


def sparkle(fill=WHITE, stroke=None):
    return path("M0 -50Q6 -6 50 0Q6 6 0 50Q-6 6 -50 0Q-6 -6 0 -50Z", fill, stroke)


def bust(fill, stroke=None):
    """A head and shoulders."""
    return path("M-38 46C-38 2 38 2 38 46Z", fill, stroke) + circle(0, -15, 24, fill, stroke)


def outlined_line(outline, colour, edge, width, rim=4):
    return line(outline, edge, width + 2 * rim) + line(outline, colour, width)
