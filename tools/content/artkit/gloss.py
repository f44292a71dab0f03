"""Glossy surfaces: what buttons, bars and boards are made of."""

from artkit.palette import PAPER, SHADE, WHITE, WOOD
from artkit.svg import at, blur, circle, ellipse, rect, vertical

SHEEN = vertical("#ffffff8c", "#ffffff1a")


def shadow(x, y, w, h, radius, softness=5, opacity=0.35):
    return rect(x, y, w, h, radius, SHADE, opacity=opacity, filter=blur(softness))


def glint(x, y, size, turn=-35, opacity=0.7):
    """The spot of light on something round."""
    return at(x, y, ellipse(0, 0, size, size * 0.5, WHITE, opacity=opacity), turn=turn)


def pill(x, y, w, h, tone, depth=8):
    """A glossy pill whose face is w by h, standing on a lip `depth` deep."""
    return (
        rect(x, y + depth, w, h, h / 2, tone.edge, tone.edge)
        + rect(x, y, w, h, h / 2, *tone.paint())
        + rect(x + 5, y + 5, w - 10, h - 10, h / 2 - 5, None, vertical("#ffffff00", "#ffffff40"), 3)
        + rect(x + h * 0.22, y + h * 0.08, w - h * 0.44, h * 0.36, h * 0.18, SHEEN)
    )


def disc(radius, tone, depth=7):
    """A glossy round button whose face is centred on the origin."""
    return (
        circle(0, depth, radius, tone.edge, tone.edge)
        + circle(0, 0, radius, *tone.paint())
        + circle(0, 0, radius - 5, None, vertical("#ffffff00", "#ffffff4d"), 3)
        + ellipse(0, -radius * 0.47, radius * 0.64, radius * 0.41, SHEEN)
    )


def framed_paper(x, y, w, h, radius=40, frame=17):
    """Wood around paper."""
    inner = (x + frame, y + frame, w - 2 * frame, h - 2 * frame, radius - frame + 3)
    return (
        rect(x, y, w, h, radius, *WOOD.paint(5))
        + rect(x + 5, y + 5, w - 10, h - 10, radius - 5, None, vertical("#e9ae6c", "#935428"), 3)
        + rect(*inner, None, WOOD.edge, 8, opacity=0.55)
        + rect(*inner, *PAPER.paint(3))
    )
