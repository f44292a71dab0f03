"""What the effects on tiles and on the in-level screen are made of."""

from artkit import *
from tileset import HEIGHT, WIDTH, inset


def over_face(name, *drawing):
    size = WIDTH + 48, HEIGHT + 48
    return picture(f"InGame/Effects/{name}", *size, *drawing, origin=(size[0] / 2, size[1] / 2))


def frame(tone):
    """Lies inside the face, since the tiles at the right and below are drawn over anything outside it."""
    return (
        inset(0, None, tone.light, 16, filter=blur(6))
        + inset(3, tone.light, opacity=0.14)
        + inset(5, None, tone.edge, 14)
        + inset(5, None, tone.fill, 9)
    )


def generate():
    yield over_face("frame_gold", frame(Tone("#fff04d", "#ff9d00", GOLD.edge)))
    yield over_face("frame_violet", frame(Tone("#e3c9ff", "#a66bff", VIOLET.edge)))
    yield over_face("flash", inset(-4, WHITE, filter=blur(7)), inset(0, WHITE))
    around_body = rect(-WIDTH / 2 - 22, -HEIGHT / 2 - 22, WIDTH + 56, HEIGHT + 58, 36, SHADE, opacity=0.42, filter=blur(15))
    yield picture("InGame/Effects/shade", 280, 312, around_body, origin=(140, 156), density=0.5)
    yield icon("InGame/Effects/ring", 160, circle(0, 0, 66, None, WHITE, 12, filter=blur(4)), circle(0, 0, 66, None, WHITE, 6))
    yield icon("InGame/Effects/spark", 64, circle(0, 0, 24, radial("#ffffffb0", "#ffffff00")), at(0, 0, sparkle(), scale=0.6))
    yield icon("InGame/Effects/star", 64, at(0, 1, star(shiny=False), scale=0.54))
    loop = "M0 0C14 -25 42 -22 42 0S14 25 0 0S-42 -22 -42 0S-14 25 0 0Z"
    yield picture("Img/Icon/endless", 104, 56, line(loop, INK, 10), origin=(52, 28))
