"""The plan of the world map: where each city's island lies, how the road winds over it and what stands on the road.

Both the map's pictures and its anchors are made from this plan. Map units run right and down from the top left.
"""

import bisect
import math
from dataclasses import dataclass

from .cities import CITIES, City

TILE_WIDTH = 256
HEIGHT = 1024
HORIZON = 236
BRIDGE_Y = 620
STRAIT = 150  # water between two islands, at the road

_OPEN_SEA = 256  # before the first island
_STRETCH = 1.1
_FIRST_STOP = 440  # from an island's start: past the bridge and the gate
_GATE = 232
_LAST_STOP = 170  # before an island's end
_BESIDE = ((-62, -76), (62, -76), (-30, -94), (30, -94), (-100, -10), (100, -10))
_ELBOW_ROOM = 106


@dataclass(frozen=True)
class _Plan:
    """An island's layout. Its points count from the island's start, and are stretched sideways by _STRETCH."""

    bends: list  # what pulls the road this way and that between its bridges
    landmark: tuple
    villages: list
    features: list
    piers: tuple = ()  # where they lie along the front shore
    width: int = 10 * TILE_WIDTH
    levels: int = 15


_PLANS = [
    _Plan([(400, 610), (600, 500), (820, 600), (980, 770), (1280, 770), (1480, 600), (1640, 450), (1860, 500),
           (2000, 680)],
          landmark=(1130, 590), villages=[(330, 440), (840, 400), (1760, 740), (2040, 410)],
          features=[(590, 760), (1450, 370)], piers=(480, 740, 1500, 1760)),
    _Plan([(400, 640), (560, 770), (780, 720), (860, 500), (1060, 430), (1240, 560), (1340, 760), (1640, 780),
           (1880, 700), (2020, 580)],
          landmark=(1600, 600), villages=[(360, 430), (1960, 420)],
          features=[(580, 520), (1040, 700), (1010, 836), (1340, 360), (1930, 850)]),
    _Plan([(400, 640), (560, 770), (860, 780), (1100, 700), (1200, 490), (1420, 440), (1560, 620), (1720, 770),
           (1940, 720)],
          landmark=(760, 590), villages=[(330, 440), (1850, 440), (1200, 850)], features=[(1850, 580), (1400, 730)]),
    _Plan([(400, 590), (560, 450), (780, 500), (860, 700), (1060, 780), (1380, 770), (1560, 640), (1660, 460),
           (1880, 460), (2020, 620)],
          landmark=(1200, 596), villages=[(330, 810), (860, 380), (1560, 370), (1880, 790)],
          features=[(590, 720), (1780, 660)], piers=(700, 1600)),
    _Plan([(400, 630), (560, 760), (760, 700), (820, 490), (1020, 440), (1160, 600), (1280, 770), (1600, 785),
           (1880, 740), (2030, 620)],
          landmark=(1600, 596), villages=[(480, 480), (1000, 800), (2000, 430)], features=[(520, 560), (1250, 380)]),
    _Plan([(400, 620), (540, 760), (860, 790), (1140, 740), (1260, 520), (1440, 440), (1600, 580), (1700, 760),
           (1920, 760), (2040, 640)],
          landmark=(820, 590), villages=[(1900, 470), (1420, 790)], features=[(1840, 580), (360, 420)]),
    _Plan([(400, 600), (540, 460), (740, 470), (840, 660), (1000, 780), (1320, 780), (1520, 680), (1620, 480),
           (1840, 450), (2000, 600)],
          landmark=(1190, 600), villages=[(560, 700), (1480, 390), (1900, 800)], features=[(400, 820), (1790, 690)]),
    _Plan([(400, 640), (540, 770), (760, 740), (840, 520), (1020, 440), (1180, 570), (1280, 760), (1580, 790),
           (1860, 750), (2020, 630)],
          landmark=(1600, 596), villages=[(480, 450), (1990, 430), (1020, 800)], features=[(540, 560), (1010, 690)]),
    _Plan([(420, 650), (620, 750), (860, 740), (1000, 660)], landmark=(1000, 600), villages=[(480, 450)],
          features=[], width=6 * TILE_WIDTH, levels=3),
]


@dataclass(frozen=True)
class Island:
    """A city's stretch of the map, in map units."""

    city: City
    left: float
    width: float
    road: list
    gate: tuple
    stops: list  # one for each level
    landmark: tuple
    villages: list
    features: list
    piers: list

    @property
    def right(self):
        return self.left + self.width

    def friend_spots(self):
        """Where a friend's head stands beside each level: as high up as there is room for."""
        gate_tower = (self.gate[0] + 100, self.gate[1] - 80)
        taken, spots = [*self.stops, gate_tower], []
        for x, y in self.stops:
            def room(spot):
                from_icons = (math.dist(spot, other) for other in taken if other != (x, y))
                from_heads = (math.dist(spot, other) + 30 for other in spots)
                return min(_ELBOW_ROOM, *from_icons, *from_heads)

            spots.append(max(((x + dx, y + dy) for dx, dy in _BESIDE), key=room))
        return spots


def _smooth(points, rounds=4):
    """Cuts the corners of a line until it is a curve."""
    for _ in range(rounds):
        cut = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
               for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cut, points[-1]]
    return points


def _evenly(road, first_x, last_x, count):
    """Points at equal distances along the road."""
    travelled = [0.0]
    for a, b in zip(road, road[1:]):
        travelled.append(travelled[-1] + math.dist(a, b))
    xs = [x for x, _ in road]
    start, end = (travelled[min(bisect.bisect(xs, x), len(xs) - 1)] for x in (first_x, last_x))
    points = []
    for k in range(count):
        distance = start + (end - start) * k / (count - 1)
        i = max(1, bisect.bisect_left(travelled, distance - 1e-6))
        t = (distance - travelled[i - 1]) / (travelled[i] - travelled[i - 1])
        points.append(tuple(round(a + (b - a) * t) for a, b in zip(road[i - 1], road[i])))
    return points


def _lay_out():
    left = _OPEN_SEA
    for city, plan in zip(CITIES, _PLANS, strict=True):
        def moved(points):
            return [(left + round(x * _STRETCH), y) for x, y in points]

        last = city is CITIES[-1]
        way_out = [] if last else [(left + plan.width - 190, BRIDGE_Y), (left + plan.width, BRIDGE_Y)]
        road = _smooth(moved([(0, BRIDGE_Y), (280, BRIDGE_Y), *plan.bends]) + way_out)
        last_stop = 800 if last else plan.width - _LAST_STOP
        yield Island(city, left, plan.width, road, (left + _GATE, BRIDGE_Y),
                     _evenly(road, left + _FIRST_STOP, left + last_stop, plan.levels), moved([plan.landmark])[0],
                     moved(plan.villages), moved(plan.features), [left + x * _STRETCH for x in plan.piers])
        left += plan.width


ISLANDS = list(_lay_out())
WIDTH = ISLANDS[-1].right
TILE_COUNT = WIDTH // TILE_WIDTH
