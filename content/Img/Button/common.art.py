"""Pills, round buttons and check boxes."""

from artkit import *

TONES = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "grey": GREY, "red": RED}


def round_button(name, size, tone, sign=None, weight=11):
    mark = outlined_line(sign, WHITE, tone.edge, weight, 2.5) if sign else ""
    return icon(f"Img/Button/{name}", size, at(0, -3, disc(size / 2 - 6, tone, 6), mark))


def generate():
    for name, tone in TONES.items():
        yield picture(f"Img/Button/pill_{name}", 200, 104, pill(3, 3, 194, 90, tone), border=(52, 0, 52, 0))
        yield round_button(f"round_{name}", 128, tone)
    yield round_button("close", 96, RED, "M-15 -15L15 15M15 -15L-15 15")
    yield round_button("plus", 88, GREEN, "M-17 0H17M0 -17V17")
    yield round_button("arrow_left", 96, ORANGE, "M7 -19L-12 0L7 19", 12)
    yield round_button("arrow_right", 96, ORANGE, "M-7 -19L12 0L-7 19", 12)

    box = rect(-32, -30, 64, 64, 15, vertical("#f3e6c6", WHITE, WHITE), WOOD.light, 5)
    yield icon("Img/Button/check_off", 88, box)
    yield icon("Img/Button/check_on", 88, box, outlined_line("M-18 0L-3 16L30 -26", "#6cc637", GREEN.edge, 11, 3.5))
