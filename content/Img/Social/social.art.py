"""The pictures of the popups about friends and lives."""

from artkit import *


def lives(name, *body):
    halo = circle(0, 0, 118, radial("#ffffffd0", "#ffffff70", "#ffffff00"))
    sparks = [at(x, y, sparkle(), scale=size) for x, y, size in ((-128, -74, 0.26), (132, -62, 0.2), (96, -98, 0.13))]
    return picture(f"Img/Social/lives_{name}", 400, 240, at(0, 0, halo, scale=(1.6, 1)), sparks, *body, origin=(200, 120))


def road():
    """A stretch of the map with three stops, 260 apart."""
    frame = rect(-407, -177, 814, 354, 26, WHITE)
    hills = path("M-410 10Q-280 -90 -130 -10Q20 -110 190 -20Q310 -80 410 -10V180H-410Z", "#9ed46a")
    meadow = path("M-410 40Q-200 0 0 34T410 26V180H-410Z", vertical("#b4df78", "#72b85a"))
    clouds = [at(x, y, ellipse(0, 0, 52, 18, WHITE), circle(-12, -14, 22, WHITE), circle(18, -10, 16, WHITE), opacity=0.9)
              for x, y in ((-280, -116), (150, -132), (330, -98))]
    track = line("M-420 128Q-330 96 -260 104T0 104T260 104T420 90", "#c9a263", 54)
    track += line("M-420 128Q-330 96 -260 104T0 104T260 104T420 90", "#f6e3a8", 46)
    stops = [at(x, 98, disc(46, tone, 14), scale=(1, 0.55)) for x, tone in ((-260, ORANGE), (0, ORANGE), (260, GREEN))]
    sky = rect(-410, -180, 820, 360, 0, vertical("#8fd4f2", "#e2f6fb"))
    scenery = clipped(frame, sky, clouds, hills, meadow, track, stops)
    return picture("Img/Social/road", 820, 360, scenery, rect(-407, -177, 814, 354, 26, None, WOOD.light, 6), origin=(410, 180))


def generate():
    friends = [at(x, 44, bust(tone.fill, tone.edge), scale=1.35) for x, tone in ((-104, BLUE), (104, ORANGE))]
    yield lives("friends", friends, at(0, -24, heart(), scale=1.35))

    fan = ((-132, 44, 0.8, -22), (132, 44, 0.8, 22), (-78, 8, 1.05, -12), (78, 8, 1.05, 12), (0, -4, 1.5, 0))
    yield lives("refill", [at(x, y, heart(), scale=size, turn=turn) for x, y, size, turn in fan])

    plus = at(84, 56, disc(42, GREEN), outlined_line("M-19 0H19M0 -19V19", WHITE, GREEN.edge, 11, 2.5))
    yield lives("capacity", at(0, 0, heart(GOLD), scale=2.2), at(0, 0, heart(), scale=1.7), plus)
    yield road()
    yield icon("Img/Social/more_below", 56, line("M-16 -16L0 -3L16 -16M-16 2L0 15L16 2", WOOD.light, 7))
