"""The main screen's own buttons."""

from artkit import *


def zoom(sign):
    lens = circle(-6, -6, 21, None, WHITE, 7) + line("M11 11L26 26", WHITE, 11) + line(sign, WHITE, 6)
    return at(0, -3, disc(58, BLUE, 6), at(0, 3, lens.replace(WHITE, SHADE), opacity=0.28), lens)


def wheel():
    slices = (at(0, 0, path("M0 0L0 -50A50 50 0 0 1 35.4 -35.4Z", tone.base, WHITE, 2), turn=45 * i)
              for i, tone in enumerate((RED, GOLD, GREEN, BLUE, PINK, ORANGE, TEAL, VIOLET)))
    return (circle(0, 0, 57, *GOLD.paint()) + join(slices) + circle(0, 0, 50, None, GOLD.edge, 2)
            + around(8, circle(0, -54, 2.5, WHITE)) + circle(0, 0, 12, *GOLD.paint(3)))


def rosette():
    outline = star_outline(60, 51, 14)
    return path(outline, *PINK.paint()) + circle(0, 0, 43, None, WHITE, 2.5, opacity=0.6)


def generate():
    yield icon("Img/Button/btn_mainmenu_zoom_in", 128, zoom("M-15 -6H3M-6 -15V3"))
    yield icon("Img/Button/btn_mainmenu_zoom_out", 128, zoom("M-15 -6H3"))
    yield icon("Img/Button/btn_mainmenu_wheel", 128, wheel())
    yield icon("Img/Button/btn_mainmenu_offer", 128, rosette())
