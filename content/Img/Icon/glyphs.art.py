"""White signs to lay on the round buttons."""

from artkit import *


def solid(outline):
    return path(outline, WHITE, WHITE, 6, fill_rule="evenodd")


def stroke(outline, width=8):
    return line(outline, WHITE, width)


def lens(sign):
    return circle(-6, -6, 22, None, WHITE, 7) + stroke("M12 12L28 28", 11) + stroke(sign, 6)


GLYPHS = {
    "pause": mirrored(rect(6, -26, 17, 52, 6, WHITE)),
    "play": solid("M-15 -25L27 0L-15 25Z"),
    "gear": circle(0, 0, 18, None, WHITE, 14) + around(8, rect(-6.5, -33, 13, 14, 3.5, WHITE)),
    "shop": stroke("M-32 -25H-23L-14 13H22", 7) + solid("M-19 -15H29L23 2H-15Z") + circle(-10, 26, 6.5, WHITE) + circle(18, 26, 6.5, WHITE),
    "bag": stroke("M-11 -17V-25H11V-17", 6)
    + path("M-33 -10Q-33 -18 -25 -18H25Q33 -18 33 -10V1H9V-3H-9V1H-33Z", WHITE)
    + path("M-31 6H-9V15H9V6H31V21Q31 29 23 29H-23Q-31 29 -31 21Z", WHITE)
    + rect(-4.5, 1, 9, 10, 2, WHITE),
    "home": solid("M0 -28L30 -1H21V26H9V8H-9V26H-21V-1H-30Z"),
    "replay": stroke("M23 11A24 24 0 1 1 14 -17", 10) + solid("M28 -26V-6H8Z"),
    "music": stroke("M-10 19V-20M24 13V-26", 6) + solid("M-10 -21L24 -28V-18L-10 -11Z") + ellipse(-19, 20, 12, 10, WHITE) + ellipse(15, 14, 12, 10, WHITE),
    "sound": solid("M-29 -9H-18L-2 -24V24L-18 9H-29Z") + stroke("M11 -10Q18 0 11 10M21 -21Q37 0 21 21", 6),
    "help": stroke("M-16 -14C-16 -34 17 -34 17 -14C17 -2 0 -3 0 10", 11) + circle(0, 27, 7, WHITE),
    "share": stroke("M17 -21L-19 0L17 21", 6) + join(circle(x, y, 11, WHITE) for x, y in ((17, -21), (-19, 0), (17, 21))),
    "zoom_in": lens("M-16 -6H4M-6 -16V4"),
    "zoom_out": lens("M-16 -6H4"),
}


def generate():
    for name, glyph in GLYPHS.items():
        yield icon(f"Img/Icon/glyph_{name}", 80, at(0, 3, glyph.replace(WHITE, SHADE), opacity=0.28), glyph)
    yield icon("Img/Icon/glyph_off", 80, outlined_line("M-29 29L29 -29", RED.base, WHITE, 9, 3))
