"""A city seen from across its water: the picture behind a level, on its welcome card and on the title screen."""

import random

from artkit.svg import at, clipped, ellipse, line, mix, path, rect

from . import plants, scenery
from .brush import blob, lit, place, shaded, through, undulation, wash

HEIGHT = 1024
SHORE = 690


def sky(rng, colours, width, night=False, light=None):
    """The sky down to the shore, with the sun or the moon at `light`."""
    svg = wash("sky", list(zip((0, 0.58, 0.95), colours)), (0, 0), (0, SHORE))
    svg += rect(0, 0, width, HEIGHT, 0, "url(#sky)")
    if night:
        svg += "".join(scenery.star(rng, rng.uniform(0, width), 460 * rng.random() ** 1.5) for _ in range(width // 12))
    if light:
        svg += scenery.moon(*light, 58) if night else scenery.sun(*light, 60)
    for k, x in enumerate(range(90, width + 100, 330)):
        svg += scenery.cloud(x, (170, 350, 110, 290)[k % 4] + rng.uniform(-25, 25), rng.uniform(0.6, 1.25),
                             mix("#ffffff", colours[2], 0.14), 0.16 if night else rng.uniform(0.75, 0.95), k % 2 == 1)
    return svg


def ranges(rng, shape, colour, haze, width):
    svg = ""
    for distance, height in ((0.52, 370), (0.2, 250)):
        x = rng.uniform(-80, 40)
        while x < width + 200:
            svg += shape(rng, x, SHORE - 20, height * rng.uniform(0.72, 1.12), mix(colour, haze, distance))
            x += height * rng.uniform(0.7, 1.15)
        svg += mist(haze, width, 0.4)
    return svg


def mist(colour, width, opacity):
    name = f"mist{round(opacity * 100)}"
    return (wash(name, [(0, colour, 0), (1, colour, opacity)], (0, SHORE - 260), (0, SHORE - 40))
            + rect(0, SHORE - 260, width, 260, 0, f"url(#{name})"))


def water(rng, colour, horizon, width, mirrored=""):
    """The water from the shore down, with `mirrored` (what stands on the shore) reflected in it."""
    svg = wash("water", [(0, mix(colour, horizon, 0.55)), (0.4, colour), (1, shaded(colour, 0.25))], (0, SHORE),
               (0, HEIGHT))
    svg += rect(0, SHORE, width, HEIGHT - SHORE, 0, "url(#water)")
    svg += at(0, SHORE * 1.6, mirrored, scale=(1, -0.6), opacity=0.2)
    for _ in range(width // 18):
        depth = rng.random()
        svg += rect(rng.uniform(-40, width), SHORE + 14 + depth * 320,
                    rng.uniform(30, 70) * (1 + depth), 2.5 + 2 * depth, 2, lit(horizon, 0.4),
                    opacity=rng.uniform(0.12, 0.34))
    return svg


def _flower_rows(colours, width):
    """Rows of tulips that run from the viewer's feet to the shore."""
    def point(row, depth):
        return width / 2 + row * (46 + 130 * depth), SHORE + depth * (HEIGHT - SHORE)

    svg = rect(0, SHORE, width, HEIGHT - SHORE, 0, "#4f9f48")
    rows = [(row, colours[row // 2 % len(colours)]) for row in range(-width // 90, width // 90 + 1)]
    for row, colour in rows:
        strip = [point(row - 0.41, 0), point(row + 0.41, 0), point(row + 0.41, 1), point(row - 0.41, 1)]
        svg += path(through(strip), lit(colour, 0.1))
    for step in range(3, 15):
        depth = (step / 14) ** 1.7 * 1.1
        for row, colour in rows:
            for x, y in (point(row + side, depth) for side in (-0.24, 0, 0.24)):
                if -30 < x < width + 30:
                    svg += plants.tulip(shaded(colour, 0.06)).at(x, y, 0.4 + 1.2 * depth)
    return svg


def bank(rng, colour, width, rise):
    """A strip of land along the shore, and the height of its crest at any x."""
    swell = undulation(rng, 900)

    def crest(x):
        return SHORE - rise * (1 + 0.4 * swell(x))

    return path(through((x, crest(x)) for x in range(0, width + 20, 20)) + f"V{SHORE}H0Z", colour), crest


def corners(rng, ground, trees, details, width):
    """The near bank, which frames the view at both bottom corners."""
    svg = ""
    for flip in (False, True):
        reach = width * 0.3
        knoll = f"M0 850C{reach * 0.4} 840 {reach * 0.7} 930 {reach} 1030H0Z"
        side = place(path(knoll, lit(ground, 0.2)), 10, -9) + path(knoll, shaded(ground, 0.08))
        for k, (along, y, scale) in enumerate(((0.25, 900, 1.7), (0.04, 920, 2.6))):
            side += trees[(k + flip) % len(trees)].grounded(reach * along, y, scale * (0.5 + width / 4800))
        for k, (along, y) in enumerate(((0.44, 945), (0.18, 985), (0.62, 990), (0.36, 1014), (0.78, 1026))):
            side += details[(k + 2 * flip) % len(details)].grounded(reach * along, y, rng.uniform(1.2, 1.5))
        svg += place(side, width if flip else 0, 0, flip=flip)
    return svg


def _town(rng, city, width, landmark_x):
    far, crest = bank(rng, mix(city.ground, city.mountains, 0.45), width, 92)
    for x in range(10, width, 34):
        if rng.random() < 0.7:
            far += rng.choice(city.houses if rng.random() < 0.3 else city.trees).at(x,
                                                                                    crest(x) + rng.uniform(8, 30),
                                                                                    rng.uniform(0.42, 0.6))
    near, _ = bank(rng, city.ground, width, 42)
    village = undulation(rng, 760)
    x = 0
    while x < width:
        piece = rng.choice(city.houses if village(x) > -0.15 and rng.random() < 0.8 else city.trees)
        scale = rng.uniform(0.8, 1.0)
        near += piece.at(x, SHORE - rng.uniform(14, 24), scale)
        x += piece.width * scale * rng.uniform(0.7, 1.1)
    quay = rect(0, SHORE - 12, width, 14, 0, city.cliff) + rect(0, SHORE - 14, width, 5, 0, lit(city.ground, 0.2))
    return far, near + quay


def headland(rng, city, x, scale, y=SHORE + 40, afloat=True):
    """An islet with the city's landmark on it."""
    radius = (city.landmark.width * 0.5 + 76) * scale
    top = blob(rng, x, y, radius, 42 * scale, 0.08)
    svg = ellipse(x, y + 22 * scale, radius + 28 * scale, 48 * scale, "#ffffff", opacity=0.22)
    svg += place(line(top, "#ffffff", 10, opacity=0.7) + path(top, city.cliff), 0, 18 * scale)
    if not afloat:
        svg = ""
    svg += path(top, city.ground) + city.trees[0].grounded(x - radius + 46 * scale, y - 2, scale)
    svg += city.trees[1].grounded(x + radius - 44 * scale, y, 0.9 * scale) + city.landmark.grounded(x, y, scale)
    return svg + "".join(city.details[k % len(city.details)].at(x + radius * along, y + 26 * scale, 0.75 * scale)
                         for k, along in enumerate((-0.62, 0.58)))


def vista(city, width, landmark_x, landmark_scale=1.2, calm=0.0):
    """The view, HEIGHT high. `calm` veils the town, so that tiles in front of it stand out."""
    rng = random.Random(city.name)
    haze = mix(city.sky[2], city.sky[1], 0.45)
    far, near = _town(rng, city, width, landmark_x)
    svg = sky(rng, city.sky, width, city.night, (width * 0.26, 230))
    svg += ranges(rng, city.range_shape, city.mountains, haze, width)
    svg += far + mist(haze, width, 0.3) + near + (mist(haze, width, calm) if calm else "")
    if city.fields:
        svg += _flower_rows(city.fields, width) + rect(0, SHORE, width, HEIGHT, 0, haze, opacity=calm)
        svg += city.landmark.grounded(width * 0.25, SHORE - 6, 0.6)
    else:
        svg += water(rng, city.water, city.sky[2], width, near)
        svg += city.boat.at(width * 0.12, 735, 0.6, flip=True) + city.boat.at(width * 0.25, 810, 1.25)
    svg += headland(rng, city, landmark_x, landmark_scale, afloat=not city.fields)
    for _ in range(width // 60 if city.drifting else 0):
        svg += place(city.drifting, rng.uniform(0, width), rng.uniform(40, 640), rng.uniform(0.5, 1.2),
                     rng.uniform(-14, 14))
    if not city.night:
        svg += scenery.birds(landmark_x - 330, 220, "#ffffff")
    return svg + corners(rng, city.ground, city.trees, city.details, width)


def card(scene, width, height, radius):
    """A view as a small picture with a white rim. `scene` paints the view at the width it is given."""
    scale = height / HEIGHT
    rim = (3, 3, width - 6, height - 6, radius)
    return clipped(rect(*rim, "#fff"), place(scene(round(width / scale)), scale=scale)) + rect(*rim, None, "#fffaf0", 6)
