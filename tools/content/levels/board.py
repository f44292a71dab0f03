"""The game's free rule, deal and shuffle, draw for draw, on a board without pictures."""

import struct
from collections import defaultdict


class GameRandom:
    """The game's seeded generator, for seeds below its modulus."""

    def __init__(self, seed):
        self.state = seed

    def range(self, low, high):
        self.state = self.state * 16087 % 2147483647
        return low + self.state % (high - low)

    def sequence(self, length):
        order = list(range(length))
        for i in range(length - 1):
            j = self.range(i + 1, length)
            order[i], order[j] = order[j], order[i]
        return order


class Shape:
    """Which tiles block which. A set of tiles is an integer with one bit per board index."""

    def __init__(self, places):
        owner = {cell: index for index, place in enumerate(places) for cell in place.cells()}

        def tiles_in(cells):
            return list(dict.fromkeys(owner[cell] for cell in cells if cell in owner))

        self.size = len(places)
        self.all = (1 << self.size) - 1
        self._blockers, self._neighbours = [], []
        for place in places:
            z, y, x = place
            left = tiles_in([(z, y, x - 1), (z, y + 1, x - 1)])
            right = tiles_in([(z, y, x + 2), (z, y + 1, x + 2)])
            below = tiles_in([(z - 1, y, x), (z - 1, y + 1, x), (z - 1, y, x + 1), (z - 1, y + 1, x + 1)])
            above = tiles_in(place.cells(z + 1))
            self._blockers.append([sum(1 << tile for tile in tiles) for tiles in (above, left, right)])
            self._neighbours.append(left + right + below)

    def is_free(self, tile, live):
        above, left, right = self._blockers[tile]
        return not live & above and not (live & left and live & right)

    def tiles(self, live):
        return [tile for tile in range(self.size) if live >> tile & 1]

    def free_tiles(self, live):
        return [tile for tile in self.tiles(live) if self.is_free(tile, live)]

    def take(self, pair, live, free):
        """Removes two free tiles, appends the tiles that this frees to `free` and returns the tiles left."""
        for tile in pair:
            live &= ~(1 << tile)
            free.remove(tile)
            for other in self._neighbours[tile]:
                if live >> other & 1 and other not in free and self.is_free(other, live):
                    free.append(other)
        return live


class Board:
    def __init__(self, shape, faces):
        self.shape = shape
        self.faces = list(faces)
        self.live = shape.all
        self.free = shape.free_tiles(self.live)

    def free_groups(self):
        groups = defaultdict(list)
        for tile in self.free:
            groups[self.faces[tile]].append(tile)
        return groups

    def free_pair_count(self):
        return sum(len(group) // 2 for group in self.free_groups().values())

    def matches(self):
        groups = self.free_groups().values()
        return [(first, second) for group in groups for at, first in enumerate(group) for second in group[:at]]

    def remove(self, pair):
        self.live = self.shape.take(pair, self.live, self.free)

    def deal(self, random, difficulty, backup_pairs):
        """Plays part of the board away, giving each pair one face, and scatters the other faces."""
        live = self.live
        faces = sorted(self.faces[tile] for tile in self.shape.tiles(live))
        share = _single(min(max((100 - difficulty) / 100, 0), 1))
        to_pair = max(int(_single(share * len(faces))), min(len(faces), 2 * backup_pairs))
        free = self.shape.free_tiles(live)
        while len(free) >= 2:
            first, second = (free[at] for at in random.sequence(len(free))[:2])
            at = 2 * random.range(0, len(faces) // 2)
            self.faces[second] = faces.pop(at + 1)
            self.faces[first] = faces.pop(at)
            live = self.shape.take((first, second), live, free)
            to_pair -= 2
            if to_pair <= 0:
                break
        for tile in self.shape.tiles(live):
            self.faces[tile] = faces.pop(random.range(0, len(faces)))

        self.free = self.shape.free_tiles(self.live)
        for _ in range((1 if len(self.free) < 5 else 2) - self.free_pair_count()):
            self._make_free_pair()

    def _make_free_pair(self):
        # The game swaps the two tiles' places; swapping their faces leaves the same board to play.
        lonely = [group[0] for group in self.free_groups().values() if len(group) == 1]
        if len(lonely) < 2:
            return
        kept, given_up = lonely[:2]
        for twin in self.shape.tiles(self.live):
            if twin not in self.free and self.faces[twin] == self.faces[kept]:
                self.faces[twin], self.faces[given_up] = self.faces[given_up], self.faces[twin]
                return


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]
