"""What a layout must satisfy to be shipped."""

import random
from collections import Counter

from tile_faces import FACES

from .board import Board
from .export import board_order

# Beyond this the tiles get too small to read on a 4:3 screen.
MAX_COLUMNS, MAX_ROWS, MAX_LAYERS = 14, 8, 5
CLEARING_ATTEMPTS = 200


def check_all(layouts):
    """Raises a LayoutError for the first layout that is invalid or repeats an earlier one."""
    seen = {}
    for layout in layouts:
        check(layout)
        twin = seen.setdefault(_figure(layout.places), layout)
        if twin is not layout:
            raise layout.error(f'duplicate of "{twin.name}"')


def check(layout):
    _check_stacking(layout)
    _check_size(layout)
    _check_settings(layout)
    if not _can_be_cleared(layout.places, [FACES[0]] * len(layout.places)):
        raise layout.error("undealable: it cannot be taken apart two free tiles at a time")
    if layout.drawn_faces or layout.lessons or layout.hint:
        _check_drawn_faces(layout)
        _check_tutorial(layout)


def _check_stacking(layout):
    taken = set()
    for place in sorted(layout.places):
        if taken.intersection(place.cells()):
            raise layout.error(f"overlap: {place} runs into another")
        if place.z > 0 and not taken.issuperset(place.cells(place.z - 1)):
            raise layout.error(f"floating: {place} does not rest wholly on the layer below")
        taken.update(place.cells())


def _check_size(layout):
    if not layout.places:
        raise layout.error("no tiles")
    if len(layout.places) % 2:
        raise layout.error(f"odd count: {len(layout.places)} tiles")
    layers, rows, columns = (max(axis) - min(axis) for axis in zip(*layout.places))
    if columns / 2 + 1 > MAX_COLUMNS or rows / 2 + 1 > MAX_ROWS or layers + 1 > MAX_LAYERS:
        raise layout.error(f"too large: at most {MAX_COLUMNS} x {MAX_ROWS} tiles in {MAX_LAYERS} layers")


def _check_settings(layout):
    settings = layout.settings
    if not settings:
        raise layout.error("no rules line")
    if not 1 <= settings["faces"] <= min(len(FACES), layout.pairs):
        raise layout.error(f"faces must be from 1 to {min(len(FACES), layout.pairs)}")
    if not 0 < _pairs_for(layout, "star_1") < _pairs_for(layout, "star_2") < layout.pairs:
        raise layout.error("each star must take more pairs than the one before")


def _pairs_for(layout, star):
    return -(-layout.pairs * layout.settings[star] // 100)


def _check_drawn_faces(layout):
    if len(layout.drawn_faces) != len(layout.places):
        raise layout.error("a tutorial level needs a face on every tile")
    counts = Counter(layout.drawn_faces.values())
    for face, count in counts.items():
        if face not in FACES or count % 2:
            raise layout.error(f'"{face}" is not a face that comes in pairs')
    indices = [index for _, pair in layout.lessons for index in pair]
    if len(set(indices)) != len(indices) or not all(0 <= index < len(layout.places) for index in indices):
        raise layout.error("the lessons must name different tiles of the board")
    for face, _ in layout.lessons:
        if counts[face] != 2:
            raise layout.error(f'a lesson needs exactly two "{face}"')


def _check_tutorial(layout):
    places = board_order(layout)
    faces = [layout.drawn_faces[place] for place in places]
    board = Board(places, faces)
    if sum(len(tiles) // 2 for tiles in board.free_by_face().values()) < 2:
        raise layout.error("fewer than two free pairs: the first shuffle would move tiles")
    if layout.hint and len(board.free_by_face()[layout.hint]) != 2:
        raise layout.error(f'the hint needs exactly two free "{layout.hint}"')
    if not _can_be_cleared(places, faces):
        raise layout.error("its faces cannot be cleared")
    for face, pair in layout.lessons:
        if not all(map(board.is_free, pair)):
            raise layout.error(f'the two "{face}" are not free when their lesson comes')
        board.remove(pair)


def _can_be_cleared(places, faces):
    chooser = random.Random(1)
    for _ in range(CLEARING_ATTEMPTS):
        board = Board(places, faces)
        while groups := [tiles for tiles in board.free_by_face().values() if len(tiles) > 1]:
            board.remove(chooser.sample(chooser.choice(groups), 2))
        if not board.live:
            return True
    return False


def _figure(places):
    """The same value for layouts that differ only by a shift or a flip."""
    forms = []
    for flip_y, flip_x in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        flipped = [(z, y * flip_y, x * flip_x) for z, y, x in places]
        _, top, left = map(min, zip(*flipped))
        forms.append(tuple(sorted((z, y - top, x - left) for z, y, x in flipped)))
    return min(forms)
