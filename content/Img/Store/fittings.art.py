"""The store's cards, signs and flags."""

from artkit import *

BOARDS = {
    "yellow": Tone("#fff6cf", "#ffe08a", "#d9a53c"),
    "white": Tone("#ffffff", "#fff6e0", PAPER.edge),
    "orange": Tone("#ffd98a", "#ffa63d", "#d66600"),
}


def board(tone):
    return rect(2, 6, 76, 72, 22, tone.edge, tone.edge, 3) + rect(2, 2, 76, 71, 22, *tone.paint(3))


def sign(tone, glyph):
    return at(0, -2, at(0, 0, disc(56, tone), scale=0.46), glyph)


def flag(tone):
    return path("M2 2H78L69 19L78 36H2L11 19Z", *tone.paint(3))


def generate():
    for name, tone in BOARDS.items():
        yield picture(f"Img/Board/board_store_{name}", 80, 80, board(tone), border=(28, 28, 28, 32), density=1.5)
    for name, tone in (("red", RED), ("blue", BLUE)):
        yield picture(f"Img/Store/flag_{name}", 80, 38, flag(tone), border=(16, 0, 16, 0), density=1.5)

    letter = circle(0, -12, 4.5, WHITE) + line("M0 -1V13", WHITE, 8)
    lens = circle(-3, -3, 10, None, WHITE, 5) + line("M5 5L13 13", WHITE, 6)
    yield icon("Img/Store/sign_info", 60, sign(BLUE, letter), density=1.5)
    yield icon("Img/Store/sign_preview", 60, sign(ORANGE, lens), density=1.5)
    yield picture("Img/Store/more", 44, 72, outlined_line("M12 12L32 36L12 60", WHITE, ORANGE.edge, 11, 4), density=1.5)
