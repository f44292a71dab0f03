"""The free rule, for checking that a layout can be played."""

from collections import defaultdict


class Board:
    """Tiles go by their board index."""

    def __init__(self, places, faces):
        owner = {cell: tile for tile, place in enumerate(places) for cell in place.cells()}

        def tiles_in(cells):
            return {owner[cell] for cell in cells if cell in owner}

        self._above = [tiles_in(place.cells(place.z + 1)) for place in places]
        self._left = [tiles_in([(z, y, x - 1), (z, y + 1, x - 1)]) for z, y, x in places]
        self._right = [tiles_in([(z, y, x + 2), (z, y + 1, x + 2)]) for z, y, x in places]
        self._faces = faces
        self.live = set(range(len(places)))

    def is_free(self, tile):
        is_clear = self.live.isdisjoint
        return is_clear(self._above[tile]) and (is_clear(self._left[tile]) or is_clear(self._right[tile]))

    def free_by_face(self):
        groups = defaultdict(list)
        for tile in filter(self.is_free, sorted(self.live)):
            groups[self._faces[tile]].append(tile)
        return groups

    def remove(self, tiles):
        self.live.difference_update(tiles)
