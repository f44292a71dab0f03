"""The coloured icons and the lights that go behind them."""

from artkit import *

CRACK = "L-9 -6L7 6L-5 22L0 50"


def lying_coin(x, y):
    side = path("M-34 0V11A34 14 0 0 0 34 11V0Z", "#f0a010", GOLD.edge, 3)
    return at(x, y, side, ellipse(0, 0, 34, 14, *GOLD.paint(3)), ellipse(0, 0, 22, 8, None, "#e09400", 2.5))


def coin_pile():
    stacks = ((-4, 22, 6), (-54, 42, 4), (54, 42, 3), (-26, 62, 2))
    return join(lying_coin(x, y - 14 * i) for x, y, count in stacks for i in range(count)) + at(28, 46, coin(), scale=0.8, turn=12)


def broken_heart():
    def half(side):
        piece = clipped(path(f"M0 -60V-24{CRACK}H{side * 70}V-60Z", WHITE), heart())
        edge = clipped(path(HEART_OUTLINE, WHITE), line(f"M0 -24{CRACK}", RED.edge, 4))
        return at(side * 3, 44, at(0, -44, piece, edge), turn=side * 8)

    return at(0, 0, half(-1), half(1), scale=0.82)


def lock():
    return (
        outlined_line("M-22 0V-20A22 22 0 0 1 22 -20V0", "#dfe7ee", STEEL.edge, 9)
        + rect(-38, -8, 76, 56, 13, *GOLD.paint())
        + circle(0, 14, 8, INK)
        + line("M0 16V32", INK, 7)
        + line("M-28 2H-14", WHITE, 4, opacity=0.8)
    )


def ticket():
    outline = "M-50 -30H50V-10A10 10 0 0 0 50 10V30H-50V10A10 10 0 0 0 -50 -10Z"
    stub = line("M24 -24V26", ORANGE.edge, 3, stroke_dasharray="3 7")
    return at(0, 0, path(outline, *ORANGE.paint()), stub, at(-10, 1, path(star_outline(19, 9.5), WHITE, ORANGE.edge, 2.5)), turn=-16, scale=0.94)


def trophy():
    return (
        mirrored(outlined_line("M26 -32H43C45 -10 36 -2 20 2", GOLD.base, GOLD.edge, 5, 3))
        + path("M-7 10H7L10 32H-10Z", *GOLD.paint())
        + path("M-31 -45H31C33 -6 20 15 0 15C-20 15 -33 -6 -31 -45Z", *GOLD.paint())
        + rect(-27, 31, 54, 17, 5, *WOOD.paint())
        + at(0, -18, path(star_outline(15, 7), WHITE, GOLD.edge, 2))
        + line("M-23 -36Q-23 -16 -17 -6", WHITE, 4, opacity=0.7)
    )


def envelope():
    return (
        rect(-48, -34, 96, 68, 9, PAPER.fill, WOOD.light)
        + line("M-45 31L-12 0M45 31L12 0", PAPER.edge, 3)
        + path("M-45 -32H45L0 10Z", WHITE, WOOD.light)
        + at(0, 7, heart(), scale=0.3)
    )


def video():
    stripes = join(path(f"M{x} -16l9 -16h12l-9 16Z", WHITE) for x in (-38, -12, 14))
    clapper = at(0, -3, rect(-45, -33, 90, 18, 4, VIOLET.base, VIOLET.edge), stripes, turn=-9)
    return clapper + rect(-45, -12, 90, 58, 8, *VIOLET.paint()) + path("M-9 3L15 17L-9 31Z", WHITE, WHITE, 5)


def medal():
    ribbons = mirrored(path("M-30 -50H-10L8 -14L-12 -6Z", *RED.paint(3)))
    return ribbons + circle(0, 10, 36, *GOLD.paint()) + circle(0, 10, 29, None, WHITE, 2.5, opacity=0.7)


def rays():
    beams = around(14, path("M0 0L-30 -256H30Z", WHITE))
    fade = element("mask", circle(0, 0, 256, radial(WHITE, "#ffffff99", "#ffffff00")), id="fade")
    return fade + group(beams, mask="url(#fade)") + circle(0, 0, 150, radial("#ffffffcc", "#ffffff00"))


def generate():
    icons = {
        "coin": coin(),
        "heart": heart(),
        "heart_broken": broken_heart(),
        "clock": clock(),
        "lock": lock(),
        "tick": outlined_line("M-34 4L-11 28L35 -28", "#6cc637", GREEN.edge, 19),
        "gift": gift(),
        "ticket": ticket(),
        "friends": at(20, -8, bust(ORANGE.fill, ORANGE.edge), scale=0.76) + at(-15, 4, bust(BLUE.fill, BLUE.edge), scale=0.88),
        "trophy": trophy(),
        "envelope": envelope(),
        "video": video(),
        "medal": medal(),
        "spinner": [at(0, 0, line("M0 -26V-44", WHITE, 10, opacity=(i + 1) / 12), turn=30 * i) for i in range(12)],
        "sparkle": circle(0, 0, 30, radial("#ffffffb0", "#ffffff00")) + sparkle(),
    }
    for name, drawing in icons.items():
        yield icon(f"Img/Icon/{name}", 128, at(0, 0, drawing, scale=1.2))
    yield icon("Img/Icon/icon_message_heart", 144, at(0, 0, heart(), scale=1.3))
    yield icon("Img/Icon/icon_message_ticket", 144, at(0, 0, ticket(), scale=1.35))
    yield icon("Img/Icon/star", 192, at(0, 0, star(), scale=1.8))
    yield icon("Img/Icon/star_empty", 192, at(0, 0, star(SAND, shiny=False), scale=1.8))
    yield icon("Img/Icon/coins", 192, at(0, -10, coin_pile()))
    yield icon("Img/Icon/portrait_default", 128, rect(-64, -64, 128, 128, 16, vertical("#bfe8f7", "#74bde0")),
               at(0, 9, bust(vertical(WHITE, "#e4f3fa")), scale=1.2))
    yield icon("Img/Icon/rays", 512, rays())
    yield icon("Img/Icon/glow", 256, circle(0, 0, 128, radial(WHITE, "#ffffffa0", "#ffffff38", "#ffffff00")))
