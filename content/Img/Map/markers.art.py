"""What the player taps on the world map, and the arrow over the next target."""

from itertools import product

from artkit import *

ICON_SIZE = 144
STAR_SPOTS = ((-35, 38, 18), (0, 49, 0), (35, 38, -18))  # x, y and turn; UI/MainScene/level_icon uses the same
STAR_SCALE = 0.36
UNEARNED = Tone("#b3a590", "#94866f", "#5f5140")  # dark enough to tell from gold on a sandy road
CHECK_SPOT = (38, -36)


def level_disc(tone):
    return ellipse(0, 40, 50, 17, SHADE, opacity=0.22) + circle(0, 3, 50, WHITE, opacity=0.85) + disc(43, tone, 6)


def locked():
    padlock = line("M-9 -4v-7a9 9 0 0 1 18 0v7", GREY.edge, 5) + rect(-15, -5, 30, 23, 6, GREY.edge)
    return at(0, 0, level_disc(GREY), group(padlock, opacity=0.65), scale=0.82)


STATES = {"locked": locked(), "to_beat": level_disc(GREEN), "best": level_disc(ORANGE)}


def stars(earned):
    return join(at(x, y, star() if i < earned else star(UNEARNED, shiny=False), scale=STAR_SCALE, turn=turn)
                for i, (x, y, turn) in enumerate(STAR_SPOTS))


def seal(tone, radius, *sign):
    return circle(0, 0, radius + 3, WHITE) + circle(0, 0, radius, *tone.paint(2.5)) + join(sign)


def check(tone=VIOLET, radius=17):
    return seal(tone, radius, at(0, 0, line("M-8 0L-2 7L8 -6", WHITE, 5), scale=radius / 17))


def level_icons():
    """One picture for each state, number of stars and mission check."""
    for (state, body), earned, is_checked in product(enumerate(STATES.values()), range(4), (0, 1)):
        if state == 0 and earned > 0:
            continue
        has_stars = state == 2 or earned > 0
        yield icon(f"Img/Icon/img_level_condition{state}{earned}{is_checked}", ICON_SIZE, body,
                   stars(earned) if has_stars else "", at(*CHECK_SPOT, check()) if is_checked else "", density=2)


def level_pieces():
    """The same icon taken apart, to be animated."""
    for name, body in STATES.items():
        yield icon(f"Img/Map/level_{name}", ICON_SIZE, body, density=2)
    yield icon("Img/Map/level_star_slots", ICON_SIZE, stars(0), density=2)
    yield icon("Img/Map/level_star", 48, at(0, 0, star(), scale=STAR_SCALE), density=4)
    yield icon("Img/Map/level_check", 48, check(), density=3)


def ticket_slots():
    empty = rect(-28, -28, 56, 56, 13, "#6b3a1a", WOOD.edge, 3) + group(at(-1, 0, ticket_sign(PAPER.base), scale=0.4), opacity=0.45)
    filled = rect(-28, -28, 56, 56, 13, *PAPER.paint(3)) + at(-1, 0, ticket_sign(ORANGE.fill, ORANGE.edge), scale=0.44)
    yield icon("Img/Map/ticket_waiting", 64, empty, density=2)
    yield icon("Img/Map/ticket_received", 64, filled, density=2)


def ticket_sign(fill, stroke=None):
    return at(0, 0, path("M-50 -30H50V-10A10 10 0 0 0 50 10V30H-50V10A10 10 0 0 0 -50 -10Z", fill, stroke, 6),
              path(star_outline(20, 10), WHITE if stroke else WOOD.edge), turn=-16)


def friend_pieces():
    yield icon("Img/Map/friend_card", 80, rect(-34, -31, 68, 68, 14, SHADE, opacity=0.25),
               rect(-34, -34, 68, 68, 14, WHITE, BLUE.edge, 3), density=2)
    plus = outlined_line("M-6 -1H6M0 -7V5", WHITE, RED.edge, 4, 1.5)
    yield icon("Img/Icon/icon_add_hp", 48, at(0, 1, path(HEART_OUTLINE, WHITE, WHITE, 20), heart(), scale=0.39), plus, density=2)
    yield icon("Img/Icon/icon_add_hp_succeed", 48, check(GREEN, 14), density=2)


def arrow():
    outline = "M-17 -40H17V-4H37L0 38L-37 -4H-17Z"
    return (path(outline, WHITE, WHITE, 16) + path(outline, RED.edge, RED.edge, 9) + path(outline, RED.fill, RED.fill, 2)
            + line("M-9 -32V-6", WHITE, 5, opacity=0.6))


def generate():
    yield from level_icons()
    yield from level_pieces()
    yield from ticket_slots()
    yield from friend_pieces()
    yield icon("Img/Map/arrow", 78, at(0, 0, arrow(), scale=0.8), density=2.5)
