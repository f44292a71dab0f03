"""Paints the world map: a chain of islands under one sky, joined by bridges."""

import math
import random

from artkit.svg import at, circle, clipped, element, ellipse, line, mix, path, rect

from . import houses, scenery
from .brush import WOOD, Piece, blob, lit, place, shaded, through, undulation, wash
from .route import BRIDGE_Y, HEIGHT, HORIZON, ISLANDS, STRAIT, WIDTH

_BACK_SHORE = 282
_FRONT_SHORE = 926
_CLIFF = 34
_ROAD_WIDTH = 58
_BLEND = 330  # how far the sky and the sea of a city reach into its neighbours'


class WorldMap:
    """The whole painting, kept as strokes with their reach so that a slice holds only what shows in it."""

    def __init__(self):
        self._strokes = []
        self._add(0, WIDTH, _sky_and_sea())
        for paint in (self._paint_sky, self._paint_sea, self._paint_land, self._paint_bridge, self._paint_scenery):
            for island in ISLANDS:
                paint(island, random.Random(island.city.name + paint.__name__))

    def slice(self, left, width):
        shown = "".join(svg for start, end, svg in self._strokes if start < left + width and end > left)
        return at(-left, 0, shown)

    def _add(self, start, end, svg):
        self._strokes.append((start, end, svg))

    def _add_at(self, x, reach, svg):
        self._add(x - reach, x + reach, svg)

    def _paint_sky(self, island, rng):
        city = island.city
        for _ in range(110 if city.night else 0):
            x = rng.uniform(island.left + 100, island.right - 100)
            self._add_at(x, 20, scenery.star(rng, x, rng.uniform(0, 170)))
        light = island.landmark[0] - 430
        self._add_at(light, 260, (scenery.moon if city.night else scenery.sun)(light, 130, 40))
        for x in range(island.left + 260, island.right - 200, 390):
            if abs(x - light) > 150:
                self._add_at(x, 140, scenery.cloud(x, rng.uniform(90, 170), rng.uniform(0.5, 0.85), city.cloud,
                                                   0.25 if city.night else 0.95, rng.random() < 0.5))
        x = island.right - 60
        self._add_at(x, 60, houses.balloon(rng.choice(("#e8503f", "#7a5ad0", "#f59a2c"))).at(x, 215, 0.8))

    def _paint_sea(self, island, rng):
        for _ in range(150):
            x = rng.uniform(island.left - 256, island.right)
            y = rng.uniform(HORIZON + 14, HEIGHT)
            self._add_at(x, 40, scenery.ripple(x, y, 0.4 + 0.6 * y / HEIGHT))

    def _paint_land(self, island, rng):
        city = island.city
        shore = _shore(island)
        outline = through(shore) + "Z"

        def lowered(depth):
            return through((x, y + depth) for x, y in shore) + "Z"

        svg = line(lowered(_CLIFF), "#ffffff", 84, opacity=0.13) + line(lowered(_CLIFF), "#ffffff", 44, opacity=0.22)
        svg += line(lowered(_CLIFF), "#ffffff", 13, opacity=0.85) + path(lowered(_CLIFF), shaded(city.cliff, 0.18))
        svg += path(lowered(_CLIFF * 0.68), city.cliff)
        cracks = "".join(f"M{x:.0f} {y + 12:.0f}v{rng.uniform(6, 18):.0f}" for x, y in shore
                         if y > BRIDGE_Y and rng.random() < 0.5)
        svg += line(cracks, shaded(city.cliff, 0.25), 3) + path(lowered(8), shaded(city.ground, 0.22))
        for haze, height, y in ((0.5, 175, 312), (0.12, 125, 326)):
            x = island.left + 520
            while x < island.right - 500:
                inland = min(1, min(x - island.left, island.right - x) / 800)
                svg += city.range_shape(rng, x, y, height * inland * rng.uniform(0.8, 1.2),
                                        mix(city.mountains, city.sky[1], haze))
                x += rng.uniform(150, 270)
        name = f"ground{island.left}"
        svg += wash(name, [(0, lit(city.ground, 0.3)), (0.45, city.ground), (1, shaded(city.ground, 0.07))],
                    (0, _BACK_SHORE), (0, _FRONT_SHORE))
        svg += path(outline, f"url(#{name})") + clipped(path(outline, "#fff"), _meadow(island, rng) + line(
            outline, lit(city.ground, 0.45), 10, opacity=0.7))
        self._add(island.left - 40, island.right + 40, svg + _road(island, rng))

    def _paint_bridge(self, island, rng):
        x, reach, y = island.left, STRAIT / 2 + 34, BRIDGE_Y
        svg = rect(x - reach + 30, y + 40, 2 * reach - 60, 44, 12, "#14285a", opacity=0.22)
        svg += "".join(rect(x + dx - 6, y + 20, 12, 56, 4, shaded(WOOD)) for dx in (-44, 44))
        svg += rect(x - reach, y - 30, 2 * reach, 72, 5, shaded(WOOD))
        planks = 12
        for k in range(planks):
            svg += rect(x - reach + k * 2 * reach / planks + 1, y - 33, 2 * reach / planks - 2, 66,
                        3, mix("#d9a05e", "#c08448", rng.random()))
        for side in (-31, 35):
            posts = [x + reach * k / 2 for k in range(-2, 3)]
            rope = f"M{posts[0]} {y + side - 20}" + f"q{reach / 4} 12 {reach / 2} 0" * 4
            svg += line(rope, "#fbe9b7", 3.5) + "".join(
                line(f"M{px} {y + side}v-22", WOOD, 8) + circle(px, y + side - 23, 5, lit(WOOD, 0.4)) for px in posts)
        if island is ISLANDS[0]:
            svg = island.city.boat.at(x - 110, y - 50, 1.7) + svg
        self._add_at(x, 260, svg)

    def _paint_scenery(self, island, rng):
        city, plot = island.city, _Plot(island)
        for x, y in island.features:
            self._add_at(x, 240, at(x, y, city.feature(rng)))
            plot.reserve(x, y, *scenery.FEATURE_SIZE)
        plot.stand(city.landmark, *island.landmark, 1.08)
        plot.reserve(island.landmark[0], island.landmark[1] - 90, city.landmark.width * 0.62, 160)
        for x in island.piers:
            y = min((point for point in _shore(island) if point[1] > BRIDGE_Y), key=lambda point: abs(point[0] - x))[1]
            plot.reserve(x, y - 10, 80, 30)
            self._add_at(x, 200, houses.pier().at(x, y + 54) + city.boat.at(x + 126, y + 72, 0.85))
        _build_villages(island, plot, rng)
        _plant(island, plot, rng)
        for x, y, piece, scale in sorted(plot.standing, key=lambda item: item[1]):
            self._add_at(x, piece.width * scale + 70, piece.grounded(x, y, scale))
        for _ in range(46 if city.drifting else 0):
            x, y = rng.uniform(island.left + 150, island.right - 150), rng.uniform(60, 420)
            self._add_at(x, 40, place(city.drifting, x, y, rng.uniform(0.4, 0.8), rng.uniform(-14, 14)))
        for x, y, scale in ((island.left + 6, 380, 0.62), (island.left - 10, 900, 0.9), (island.left + 1150, 1012,
                                                                                         0.62)):
            self._add_at(x, 90, city.boat.at(x, y, scale))


class _Plot:
    """An island's free land: keeps scenery ashore, off the road and out of each other's way."""

    def __init__(self, island):
        self.standing = []
        self._taken = []
        self._shore = _shore(island)
        self._keep_clear = [(x, y, 44) for x, y in island.road[::2]] + [(x, y + 10, 70) for x, y in island.stops]
        self._keep_clear.append((island.gate[0], island.gate[1] - 50, 100))

    def reserve(self, x, y, rx, ry):
        self._taken.append((x, y, rx, ry))

    def stand(self, piece: Piece, x, y, scale):
        self.standing.append((x, y, piece, scale))

    def try_stand(self, piece, x, y, scale, elbow_room):
        half, height = piece.width * scale / 2, piece.height * scale
        rx, ry = 2 * half * elbow_room, 2 * half * elbow_room * 0.62
        for ox, oy, orx, ory in self._taken:
            # A tall piece must not hide a field or the landmark behind it either.
            tops = (y, y - height * 0.6) if orx > 100 else (y,)
            if any(math.hypot((x - ox) / (rx + orx), (top - oy) / (ry + ory)) < 1 for top in tops):
                return False
        for cx, cy, radius in self._keep_clear:
            if math.hypot(max(abs(cx - x) - half, 0), max(cy - y, y - height - cy, 0)) < radius:
                return False
        if not all(self._ashore(x + dx, y + dy) for dx, dy in ((-half - 8, 14), (half + 8, 14), (0, -14))):
            return False
        self.reserve(x, y, rx, ry)
        self.stand(piece, x, y, scale)
        return True

    def _ashore(self, x, y):
        edges = zip(self._shore, self._shore[1:] + self._shore[:1])
        return sum(
            (ay > y) != (by > y) and x < ax + (bx - ax) * (y - ay) / (by - ay) for (ax, ay), (bx, by) in edges) % 2 == 1


def _build_villages(island, plot, rng):
    city = island.city
    for x, y in island.villages:
        built = 0
        for attempt in range(120):
            spread = 40 + attempt * 1.5
            if built < 6 and plot.try_stand(city.houses[(built + x) % len(city.houses)],
                                            x + rng.uniform(-1, 1) * spread, y + rng.uniform(-0.5, 0.5) * spread,
                                            rng.uniform(0.88, 1.02), 0.5):
                built += 1
    for _ in range(60 if city.outposts else 0):
        x, y = rng.uniform(island.left, island.right), rng.uniform(_BACK_SHORE + 40, _FRONT_SHORE)
        if all(abs(x - other) > 480 for other, _, piece, _ in plot.standing if piece is city.landmark):
            plot.try_stand(city.landmark, x, y, 0.42, 0.5)


def _plant(island, plot, rng):
    city = island.city
    woods = undulation(rng, 620)
    for _ in range(round(1300 * city.woodland)):
        x, y = rng.uniform(island.left, island.right), rng.uniform(_BACK_SHORE, _FRONT_SHORE)
        if woods(x + 1.7 * y) > 0.6 - 0.6 * city.woodland or y < 350 or y > 880:
            plot.try_stand(rng.choice(city.trees), x, y, rng.uniform(0.8, 1.1) * (0.62 + 0.46 * y / HEIGHT), 0.33)
    for _ in range(520):
        x, y = rng.uniform(island.left, island.right), rng.uniform(_BACK_SHORE + 60, _FRONT_SHORE)
        plot.try_stand(rng.choice(city.details), x, y, rng.uniform(0.72, 0.98), 0.72)


def _shore(island):
    """The island's outline: a rounded oblong with bays, which comes closest to its neighbours at the bridges."""
    rng = random.Random(island.city.name)
    bays, coves = undulation(rng, 700), undulation(rng, 330)
    centre_x, half_width = island.left + island.width / 2, (island.width - STRAIT) / 2
    points = []
    for k in range(400):
        angle = math.tau * k / 400
        cos, sin = math.cos(angle), math.sin(angle)
        radius = (abs(cos) ** 5 + abs(sin) ** 5) ** -0.2
        x = centre_x + half_width * radius * cos
        y = BRIDGE_Y + radius * sin * (_FRONT_SHORE - BRIDGE_Y if sin > 0 else BRIDGE_Y - _BACK_SHORE)
        away_from_road = min(1, abs(y - BRIDGE_Y) / 200)
        points.append((x + coves(y) * 26 * away_from_road * cos ** 2, y + bays(x) * sin ** 2 * (24 if sin > 0 else 12)))
    return points


def _sky_and_sea():
    """Each colour changes from city to city along the map, and fades into the next one down the sky."""
    def band(name, colour_of, top, bottom, opacities):
        stops = [(x / WIDTH, colour_of(island.city))
                 for island in ISLANDS for x in (island.left + _BLEND, island.right - _BLEND)]
        svg = wash(name, stops, (0, 0), (WIDTH, 0))
        svg += wash(name + "fade", [(0, "#fff", opacities[0]), (1, "#fff", opacities[1])], (0, top), (0, bottom))
        svg += element("mask", rect(0, top, WIDTH, HEIGHT, 0, f"url(#{name}fade)"), id=name + "mask")
        return svg + rect(0, top, WIDTH, HEIGHT, 0, f"url(#{name})", mask=f"url(#{name}mask)")

    return (band("overhead", lambda city: city.sky[0], 0, HORIZON, (1, 1))
            + band("halfway", lambda city: city.sky[1], -30, 150, (0, 1))
            + band("horizon", lambda city: city.sky[2], 140, HORIZON, (0, 1))
            + band("sea", lambda city: city.water, HORIZON, HORIZON + 130, (0.62, 1)))


def _meadow(island, rng):
    ground, svg = island.city.ground, ""

    def anywhere():
        return rng.uniform(island.left, island.right), rng.uniform(_BACK_SHORE, _FRONT_SHORE)

    for k in range(34):
        colour = lit(ground, 0.3) if k % 2 else shaded(ground, 0.1)
        svg += path(blob(rng, *anywhere(), rng.uniform(90, 210), rng.uniform(26, 60), 0.2), colour, opacity=0.42)
    tufts = "".join(f"M{x:.0f} {y:.0f}l-3 -6m7 6v-9m4 9l3 -6" for x, y in (anywhere() for _ in range(190)))
    svg += line(tufts, shaded(ground, 0.16), 2, opacity=0.7)
    svg += "".join(circle(*anywhere(), 2.2, lit(ground, 0.75)) for _ in range(220))
    x, y = island.landmark
    return svg + ellipse(x, y + 4, island.city.landmark.width * 0.66, 58, mix(ground, island.city.road, 0.55))


def _road(island, rng):
    colour = island.city.road
    ashore = [point for point in island.road if island.left + 100 < point[0] < island.right - 100]
    course = through(ashore)
    svg = line(course, shaded(island.city.ground, 0.16), _ROAD_WIDTH + 20, opacity=0.6)
    svg += line(course, mix(colour, island.city.cliff, 0.65), _ROAD_WIDTH + 9) + line(course, colour, _ROAD_WIDTH)
    for x, y in ashore:
        svg += ellipse(x + rng.uniform(-17, 17), y + rng.uniform(-17, 17), rng.uniform(3, 7), rng.uniform(2, 4),
                       rng.choice((mix(colour, island.city.cliff, 0.3), lit(colour, 0.6))))
    return svg
