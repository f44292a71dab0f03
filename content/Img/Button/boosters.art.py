"""The round buttons of the hint, the boosters and the friends' gifts, and the boosters' pictures in the shop."""

from artkit import *

SHUFFLE = "M-33 -17H-22C-4 -17 -2 17 16 17H31M-33 17H-22C-4 17 -2 -17 16 -17H31M22 -28L33 -17L22 -6M22 6L33 17L22 28"
UNDO = "M-26 -12H8A20 20 0 0 1 8 28H-14M-11 -29L-28 -12L-11 5"

SWITCHED_OFF = {
    "prompt": "prompt_gray",
    "any_prop": "any_prop_gray",
    "magic_solve": "magic_solve_gray",
    "undo": "undo_gary",
    "add_20sec": "add_20sec_gary",
}


def bulb(edge):
    return (
        rect(-12, 14, 24, 22, 7, WHITE, edge, 3)
        + path("M-13 18C-13 6 -26 2 -26 -13A26 26 0 0 1 26 -13C26 2 13 6 13 18Z", GOLD.fill, edge, 3)
        + line("M-5 16V4L-9 -6L0 -2L9 -6L5 4V16", GOLD.edge, 2.5)
        + line("M-9 27H9", edge, 2.5)
        + glint(-11, -24, 8)
    )


def eye():
    return (
        path("M-41 0Q0 -50 41 0Q0 50 -41 0Z", WHITE, BLUE.edge, 3)
        + circle(0, 0, 18, *TEAL.paint(2))
        + circle(0, 0, 9, SHADE)
        + circle(6, -7, 5, WHITE)
    )


def auto_hint():
    loop = outlined_line("M24 -33A41 41 0 1 0 40 8M30 14L41 4L48 17", WHITE, BLUE.edge, 5, 2)
    return at(-1, 0, loop, scale=0.98) + at(0, 1, bulb(BLUE.edge), scale=0.76)


def extra_time(seconds):
    return at(0, -11, clock(ORANGE), scale=0.68) + numeral(-1, 27, 41, f"+{seconds}", WHITE, BLUE.edge, 9)


def wand():
    stick = outlined_line("M-29 31L8 -6", VIOLET.base, VIOLET.edge, 8, 2.5) + line("M-29 31L-22 24", WHITE, 8)
    sparks = [at(x, y, sparkle(), scale=size) for x, y, size in ((-25, -16, 0.24), (26, 25, 0.2), (-8, -36, 0.13))]
    return stick + at(13, -14, star(), scale=0.52, turn=18) + join(sparks)


def colourless(drawing):
    drain = element("filter", element("feColorMatrix", type="saturate", values=0), id="colourless")
    return drain + group(drawing, filter="url(#colourless)", opacity=0.8)


def button(name, tone, face):
    return icon(f"Img/Button/btn_game_scene_{name}", 144, at(0, -4, disc(65, tone), at(0, 0, face, scale=1.08)))


def shop_picture(item_id, tone, ware):
    card = rect(3, 3, 234, 174, 22, radial(mix(tone.edge, WHITE, 0.85), mix(tone.base, WHITE, 0.35)))
    rays = at(120, 90, around(12, path("M0 0L-20 -160H20Z", WHITE, opacity=0.25)))
    sparks = [at(x, y, sparkle(), scale=size) for x, y, size in ((34, 42, 0.26), (206, 52, 0.18), (30, 128, 0.14))]
    return picture(f"Img/Store/storebg_{item_id}", 240, 180, card, clipped(card, rays), join(sparks), at(120, 88, ware),
                   rect(3, 3, 234, 174, 22, None, WHITE, 6), density=1.5)


def more_lives():
    behind = at(-48, 4, heart(), scale=0.8, turn=-16) + at(48, 4, heart(), scale=0.8, turn=16)
    return behind + at(0, 4, heart(), scale=1.25) + numeral(-2, 4, 56, "+3", WHITE, RED.edge, 10)


def generate():
    faces = {
        "reset": outlined_line(SHUFFLE, WHITE, BLUE.edge, 8, 2.5),
        "show_usable": eye(),
        "3sec_prompt": auto_hint(),
        "add_60seconds": extra_time(60),
        "add_20sec": extra_time(20),
        "magic_solve": wand(),
        "any_prop": at(0, -1, gift(VIOLET), scale=0.76) + numeral(0, 15, 42, "?", WHITE, VIOLET.edge, 8),
        "undo": outlined_line(UNDO, WHITE, BLUE.edge, 10, 2.5),
        "prompt": at(0, 1, bulb(GREEN.edge), scale=1.12),
    }
    for name, face in faces.items():
        yield button(name, GREEN if name == "prompt" else BLUE, face)
        if name in SWITCHED_OFF:
            yield button(SWITCHED_OFF[name], GREY, colourless(face))

    # The switch between the two columns of items shows where it leads.
    yield button("prop_change1", ORANGE, at(0, -2, gift(PINK), scale=0.72))
    yield button("prop_change2", ORANGE, join(at(x, y, disc(17, BLUE, 3)) for x in (-20, 20) for y in (-21, 19)))

    for item_id, name, tone in (("30001", "reset", TEAL), ("30002", "show_usable", VIOLET),
                                ("30003", "3sec_prompt", GREEN), ("30005", "add_60seconds", ORANGE)):
        yield shop_picture(item_id, tone, disc(65, BLUE) + at(0, 0, faces[name], scale=1.08))
    yield shop_picture("30004", PINK, more_lives())

    # The items that friends give, as the inbox shows them.
    for gift_kind, name in {"surprise": "any_prop", "seconds": "add_20sec", "magic_wand": "magic_solve", "undo": "undo"}.items():
        yield icon(f"Img/Icon/icon_message_{gift_kind}", 144, disc(65, BLUE, 0), at(0, 0, faces[name], scale=1.08))
