"""Pelmuk the owl, in parts that the moulds of UI/Mascot put together and move."""

from artkit import *

FEATHERS = Tone("#a98cee", "#6446b0", VIOLET.edge)
WING = Tone("#7d5ccd", "#50349c", VIOLET.edge)
PUPIL = "#2a1a3c"
BODY = "M0 -128C84 -128 122 -66 126 14C130 98 80 140 0 140S-130 98 -126 14C-122 -66 -84 -128 0 -128Z"
EYE_SPREAD = 45
DENSITY = 1.5


def part(name, width, height, *body, origin=None):
    origin = origin or (width / 2, height / 2)
    return picture(f"Img/Mascot/{name}", width, height, *body, origin=origin, density=DENSITY)


def body():
    tuft = path("M40 -118Q76 -126 88 -150Q94 -142 94 -132Q104 -138 112 -152Q124 -108 104 -70Z", *WING.paint(5))
    quiff = path("M-18 -122Q-20 -142 -8 -150Q-8 -138 0 -134Q4 -148 18 -150Q10 -138 16 -122Z", FEATHERS.light, FEATHERS.edge, 5)
    chest = join(line(f"M{x - 10} {y}q10 13 20 0", "#b9a0ec", 4.5) for x, y in ((-34, 80), (0, 82), (34, 80), (-17, 104), (17, 104)))
    shading = ellipse(-14, -12, 134, 148, None, FEATHERS.edge, 26, opacity=0.16) + ellipse(0, 92, 78, 62, vertical(WHITE, "#e2d4fb"))
    mask = mirrored(circle(EYE_SPREAD, -46, 55, "#d9c9fb")) + ellipse(0, -14, 50, 28, "#d9c9fb")
    scarf = "M-124 2Q0 52 124 2Q134 18 125 36Q0 88 -125 36Q-134 18 -124 2Z"
    stripes = clipped(path(scarf, WHITE), mirrored(line("M30 10L26 80M84 0L80 70", "#ffd9a8", 9, opacity=0.85)))
    return (
        mirrored(tuft) + quiff + path(BODY, FEATHERS.fill) + clipped(path(BODY, WHITE), shading) + line(BODY, FEATHERS.edge, 5)
        + path("M-15 -131H13V-120H-15Z", FEATHERS.light) + mask + chest
        + path(scarf, RED.fill) + stripes + line(scarf, RED.edge, 5)
    )


def scarf_end():
    cloth = path("M-15 0H15L26 70L-16 76Z", *RED.paint(5)) + line("M-12 48L19 44", "#ffd9a8", 8, stroke_linecap="butt")
    return line("M-10 76V86M0 75L1 85M10 73L12 83M20 72L23 81", RED.edge, 5) + cloth + ellipse(0, 0, 20, 17, *RED.paint(5))


def wing():
    """Hangs from the shoulder at the origin, on the right of the picture's owl."""
    outline = "M-14 -12C22 -30 48 24 38 84Q34 112 22 118Q12 112 12 100Q2 110 -6 100Q-10 92 -8 82Q-20 86 -22 72C-30 40 -30 0 -14 -12Z"
    return path(outline, *WING.paint(5)) + line("M12 100Q14 80 12 62M-8 82Q-6 68 -8 54", WING.edge, 4) + line("M4 -4Q22 6 26 34", FEATHERS.light, 5, opacity=0.7)


def feet():
    toes = join(ellipse(44 + x, y, 11, 14, *ORANGE.paint()) for x, y in ((-17, 0), (17, 0), (0, 3)))
    return mirrored(toes)


def open_eye(x, look=(0, 0), size=23):
    px, py = x - (5 if x > 0 else -5) + look[0], 2 + look[1]
    return (
        circle(x, 0, 41, WHITE, FEATHERS.edge, 4.5)
        + circle(px, py, size + 5, vertical("#b9650e", "#ffc247"))
        + circle(px, py, size - 1, PUPIL)
        + circle(px - 8, py - 10, 8.5, WHITE)
        + circle(px + 10, py + 9, 4, WHITE)
    )


def open_eyes(**gaze):
    return open_eye(-EYE_SPREAD, **gaze) + open_eye(EYE_SPREAD, **gaze)


def shut_eyes(bend):
    return mirrored(line(f"M20 {4 - bend / 5}Q{EYE_SPREAD} {4 + bend} 72 {4 - bend / 5}", PUPIL, 8))


def eyelid(outline):
    socket = circle(EYE_SPREAD, 0, 41, WHITE)
    return clipped(socket, path(outline, FEATHERS.light, FEATHERS.edge, 4.5)) + circle(EYE_SPREAD, 0, 41, None, FEATHERS.edge, 4.5)


def beak(talking=False):
    mouth = path("M-15 38Q-14 68 0 68T15 38Z", "#8f1d2c", ORANGE.edge) + ellipse(0, 60, 7, 5, PINK.light) if talking else ""
    return mouth + path("M0 20Q17 20 18 33Q10 48 0 53Q-10 48 -18 33Q-17 20 0 20Z", *ORANGE.paint()) + glint(-5, 29, 5)


def faces():
    """Each is centred between the eyes."""
    cheeks = mirrored(ellipse(80, 38, 16, 10, PINK.light, opacity=0.85))
    brows = mirrored(line("M30 -56Q48 -66 66 -57", FEATHERS.edge, 6))
    worried = mirrored(line("M22 -60Q44 -48 72 -46", FEATHERS.edge, 6))
    uneven = line("M-70 -58Q-50 -74 -28 -62M24 -47L68 -50", FEATHERS.edge, 6)
    return {
        "smile": cheeks + open_eyes() + brows + beak(True),
        "glance": cheeks + open_eyes(look=(8, 0)) + brows + beak(True),
        "blink": cheeks + shut_eyes(16) + brows + beak(True),
        "joy": cheeks + shut_eyes(-34) + brows + beak(True),
        "sleep": cheeks + shut_eyes(26) + beak(),
        "sad": open_eyes(look=(0, 6), size=25) + mirrored(eyelid("M0 -50H95V0L0 -36Z")) + worried + beak(),
        "puzzled": cheeks + open_eyes(look=(6, -11), size=19) + eyelid("M0 -50H95V-25H0Z") + uneven + beak(),
    }


def gong_stand():
    posts = mirrored(rect(96, -140, 20, 284, 6, *RED.paint()), rect(80, 132, 52, 18, 7, *WOOD.paint()))
    return posts + path("M-142 -156Q0 -134 142 -156L134 -128Q0 -110 -134 -128Z", *RED.paint(5)) + mirrored(circle(106, -134, 6, GOLD.base))


def gong():
    """Hangs from the origin."""
    plate = circle(0, 0, 84, *GOLD.paint(5)) + circle(0, 0, 64, vertical("#f2a60f", "#ffe070"), "#d98a00") + circle(0, 0, 26, *GOLD.paint())
    return mirrored(line("M30 0L36 50", WOOD.edge, 5)) + at(0, 122, plate, line("M-68 -26A73 73 0 0 1 -26 -68", WHITE, 6, opacity=0.8))


def generate():
    yield part("body", 280, 320, body())
    yield part("feet", 160, 44, feet())
    yield part("shadow", 260, 48, ellipse(0, 0, 128, 22, radial("#10202c60", "#10202c40", "#10202c00")))
    yield part("scarf_end", 64, 120, scarf_end(), origin=(32, 24))
    yield part("wing_right", 100, 150, wing(), origin=(50, 24))
    yield part("wing_left", 100, 150, at(0, 0, wing(), scale=(-1, 1)), origin=(50, 24))
    for name, face in faces().items():
        yield part(f"face_{name}", 220, 160, face)

    yield part("tear", 32, 44, path("M0 -18C6 -6 12 0 12 7A12 12 0 0 1 -12 7C-12 0 -6 -6 0 -18Z", "#aee8ff", BLUE.base, 3))
    yield part("question", 80, 110, numeral(0, 0, 120, "?", GOLD.fill, GOLD.edge, 10))
    yield part("snore", 56, 56, outlined_line("M-15 -16H15L-15 16H15", WHITE, VIOLET.base, 7, 3.5))
    yield part("gong_stand", 300, 320, gong_stand())
    yield part("gong", 180, 220, gong(), origin=(90, 6))
    yield part("mallet", 64, 140, rect(-6, -66, 12, 100, 6, *WOOD.paint(3)), circle(0, 40, 25, *RED.paint()), glint(-8, 30, 8))
