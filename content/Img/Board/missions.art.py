"""The cards of the three mission slots, which get warmer as they get harder."""

from artkit import *

SLOT_TONES = (Tone("#ffe566", "#f6b903", "#a86f00"), ORANGE, RED)
CARD_PAPER = vertical("#fffdf5", "#fff0cc")


def card(tone, width, height, band):
    """Paper in a coloured frame whose top is `band` high."""
    return (
        rect(2, 8, width - 4, height - 10, 26, tone.edge, tone.edge, 3),
        rect(2, 2, width - 4, height - 10, 26, *tone.paint(3)),
        rect(10, band, width - 20, height - band - 16, 19, CARD_PAPER, tone.edge, 2),
    )


def generate():
    for slot, tone in enumerate(SLOT_TONES):
        yield picture(f"Img/Board/board_mission_middle_{slot}", 112, 112, card(tone, 112, 112, 10), border=(38,) * 4)
        yield picture(f"Img/Board/board_mission_large_{slot}", 360, 620, card(tone, 360, 620, 76),
                      rect(16, 10, 328, 26, 13, SHEEN, opacity=0.7))
        yield picture(f"Img/Board/board_prompt_{slot}", 120, 56, pill(2, 2, 116, 48, tone, 4), border=(30, 0, 30, 0))
    yield picture("Img/Board/mission_triangle", 28, 36, path("M4 4L24 18L4 32Z", WHITE, WHITE, 5))
