"""The nine-sliced surfaces that screens are built from."""

from artkit import *

BAR_FILLS = {"bar_fill": GREEN, "bar_fill_orange": ORANGE, "bar_fill_blue": BLUE}
CREAM = "#fffdf5"


def sliced(name, width, height, border, *body):
    return picture(f"Img/Board/{name}", width, height, *body, border=border if isinstance(border, tuple) else (border,) * 4)


def sunken(width, height, radius, fill, edge):
    """A hollow, shaded under its upper lip."""
    hollow = rect(2, 2, width - 4, height - 4, radius, fill)
    lip = rect(-2, 0, width + 4, height + 20, radius + 4, None, INK, 14, opacity=0.13)
    return hollow + clipped(hollow, lip) + rect(2, 2, width - 4, height - 4, radius, None, edge, 3)


def ribbon():
    tail = path("M-150 40H-236L-212 78L-236 116H-150Z", vertical("#e9761a", "#c2560a"), "#8a3d04")
    fold = path("M-186 98L-150 116V98Z", "#7a3403", "#7a3403")
    return at(
        240, 0,
        mirrored(tail, fold),
        rect(-188, 10, 376, 94, 20, ORANGE.edge, ORANGE.edge),
        rect(-188, 4, 376, 94, 20, *ORANGE.paint()),
        rect(-178, 11, 356, 34, 14, SHEEN),
        line("M-172 88H172", "#ffd77a", 3, opacity=0.55),
    )


def tab(tone, top):
    outline = f"M3 94V{top + 28}Q3 {top} 31 {top}H129Q157 {top} 157 {top + 28}V94Z"
    return path(outline, *tone.paint()) + rect(13, top + 7, 134, 28, 14, SHEEN, opacity=0.8)


def generate():
    yield sliced("board", 240, 240, 64, shadow(12, 20, 216, 211, 40, 4, 0.45), framed_paper(10, 10, 220, 216))
    yield sliced("paper", 128, 128, 32, rect(2, 6, 124, 120, 22, PAPER.edge),
                 rect(2, 2, 124, 119, 22, vertical(CREAM, "#fff4d8"), PAPER.edge, 3))
    yield sliced("well", 128, 128, 32, sunken(128, 128, 22, "#efd6a0", "#ddbd7e"))
    yield sliced("field", 128, 88, 28, sunken(128, 88, 18, WHITE, SAND.edge))
    yield sliced("counter", 160, 80, (42, 0, 42, 0), rect(3, 7, 154, 70, 35, WOOD.edge, WOOD.edge, 5),
                 rect(3, 3, 154, 70, 35, PAPER.fill, WOOD.base, 6))
    yield sliced("bubble", 128, 128, 40, rect(2.5, 2.5, 123, 123, 32, CREAM, WOOD.base, 5))
    yield picture("Img/Board/bubble_tail", 56, 40, path("M3 0H53V5L28 36L3 5Z", CREAM),
                  line("M3 5.5L28 36L53 5.5", WOOD.base, 5))
    yield sliced("ribbon", 480, 120, (100, 0, 100, 0), ribbon())
    yield sliced("tab_on", 160, 96, (40, 44, 40, 8), tab(ORANGE, 3))
    yield sliced("tab_off", 160, 96, (40, 52, 40, 8), tab(Tone("#cf9a62", "#a4693a", WOOD.edge), 13))
    yield sliced("bar_back", 96, 40, (20, 0, 20, 0), sunken(96, 40, 18, SAND.base, SAND.edge))
    for name, tone in BAR_FILLS.items():
        yield sliced(name, 96, 40, (20, 0, 20, 0), rect(2, 2, 92, 36, 18, *tone.paint(3)), rect(11, 7, 74, 11, 5.5, SHEEN))
    yield sliced("badge", 58, 56, (28, 0, 28, 0), rect(1, 1, 56, 54, 27, WHITE, RED.edge, 1.5), rect(5, 5, 48, 46, 23, RED.fill))
    yield sliced("portrait_frame", 128, 128, 28, rect(7, 7, 114, 114, 14, None, WOOD.edge, 14),
                 rect(7, 7, 114, 114, 14, None, vertical("#fff6dc", "#f0c977"), 8))
