"""Flat shapes for scenery. A piece is drawn standing on the origin, lit from the left, with y growing downwards."""

import math
from dataclasses import dataclass

from artkit.svg import at, circle, ellipse, group, line, mix, path, rect

WOOD = "#8a5430"
GOLD = "#ffc93c"
LAMPLIGHT = "#ffdf7e"
SNOW = "#f8fcff"
SHADOW = "#23204a"


@dataclass(frozen=True)
class Piece:
    """Something that stands in a landscape, with the room it takes up."""

    svg: str
    width: float
    height: float

    def at(self, x, y, scale=1.0, flip=False):
        return place(self.svg, x, y, scale, flip=flip)

    def grounded(self, x, y, scale=1.0):
        """The piece with its shadow."""
        radius = self.width * scale * 0.52
        return (ellipse(x + radius * 0.14, y, radius, min(radius * 0.26, 22), SHADOW, opacity=0.17)
                + self.at(x, y, scale))


def lit(colour, amount=0.25):
    return mix(colour, "#fffbd8", amount)


def shaded(colour, amount=0.2):
    return mix(colour, "#2c2058", amount)


def place(svg, x=0, y=0, scale=1.0, turn=0, flip=False):
    return at(x, y, svg, scale=(round(-scale if flip else scale, 3), round(scale, 3)), turn=turn)


def faded(svg, opacity):
    return group(svg, opacity=opacity)


def through(points):
    """Path data for straight lines through the points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def wash(name, stops, start, end):
    """Defines a linear gradient between two points. A stop is (offset, colour) or (offset, colour, opacity)."""
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{start[0]}" y1="{start[1]}" '
            f'x2="{end[0]}" y2="{end[1]}">{_stops(stops)}</linearGradient>')


def glow(x, y, radius, colour=LAMPLIGHT, opacity=0.6):
    name = "glow" + colour[1:]
    stops = _stops([(0, colour, 1), (0.35, colour, 0.42), (0.7, colour, 0.1), (1, colour, 0)])
    return (f'<radialGradient id="{name}">{stops}</radialGradient>'
            + circle(x, y, radius, f"url(#{name})", opacity=opacity))


def _stops(stops):
    return "".join(f'<stop offset="{offset:.5f}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
                   for offset, colour, *rest in stops)


def arch(x, y, width, height, fill):
    """A round-topped door or window standing on (x, y)."""
    r = width / 2
    return path(f"M{x - r} {y}v{r - height}a{r} {r} 0 0 1 {width} 0V{y}Z", fill)


def block(x, y, width, height, colour):
    """A wall standing on (x, y), with its right side in shade."""
    return (rect(x - width / 2, y - height, width, height, 0, colour)
            + rect(x + width * 0.24, y - height, width * 0.26, height, 0, shaded(colour, 0.15)))


def cone(x, y, width, height, colour):
    r = width / 2
    right = f"Q{x + r * 0.35} {y - height * 0.4} {x + r} {y}"
    return (
        path(f"M{x - r} {y}Q{x - r * 0.35} {y - height * 0.4} {x} {y - height}{right}Q{x} {y + r * 0.3} {x - r} {y}",
             colour)
        + path(f"M{x} {y - height}{right}Q{x + r * 0.6} {y + r * 0.12} {x + r * 0.25} {y + r * 0.14}Z", shaded(colour)))


def pennant(x, y, colour, height=30):
    return (line(f"M{x} {y}v{-height}", shaded(WOOD), 2.5)
            + path(f"M{x} {y - height}q10 -3 15 2t15 3q-8 7 -16 5t-14 5Z", colour))


def sparkle(x, y, size, colour="#fff", opacity=1.0):
    return place(path("M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10", colour, opacity=opacity), x,
                 y, size / 10)


def undulation(rng, wavelength):
    """A smooth random function of distance, between -1 and 1."""
    waves = [(weight, math.tau * pace / wavelength, rng.uniform(0, math.tau))
             for weight, pace in ((0.58, 1), (0.3, 2.3), (0.12, 4.1))]
    return lambda x: sum(weight * math.sin(x * pace + phase) for weight, pace, phase in waves)


def blob(rng, x, y, rx, ry, roughness=0.14):
    """Path data for an uneven oval."""
    a, b = rng.uniform(0, math.tau), rng.uniform(0, math.tau)
    angles = (math.tau * i / 64 for i in range(64))
    radii = ((t, 1 + roughness * (0.65 * math.sin(3 * t + a) + 0.35 * math.sin(5 * t + b))) for t in angles)
    return through((x + rx * r * math.cos(t), y + ry * r * math.sin(t)) for t, r in radii) + "Z"
