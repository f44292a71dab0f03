"""Turns the cities into the layouts and tables that the game loads."""

from collections import Counter

from tile_faces import FACES

from .layout import LEVEL_COLUMNS

# Mixes the suits. It shares no factor with the number of faces, so it reaches them all.
FACE_STRIDE = 11


def assets(cities):
    """Yields (asset path, JSON value) for every layout and the three tables."""
    levels = [(number, layout) for number, city in enumerate(cities) for layout in city.layouts]
    for index, (_, layout) in enumerate(levels):
        yield f"Level/level{index + 1}", _level_json(layout, index)
    tables = {
        "level_data": [
            {"city": number, **{column: layout.settings[column] for column in LEVEL_COLUMNS}}
            for number, layout in levels
        ],
        "level_pairs_count": [layout.pairs for _, layout in levels],
        "city_data": [_city_row(number, city) for number, city in enumerate(cities)],
    }
    for name, rows in tables.items():
        yield f"Data/{name}", {"root": {name: rows}}


def _face_pairs(layout, index):
    """How many pairs of each face are dealt. Each level starts elsewhere in the faces."""
    faces = [FACES[(index + step * FACE_STRIDE) % len(FACES)] for step in range(layout.settings["faces"])]
    return Counter(faces[pair % len(faces)] for pair in range(layout.pairs))


def board_order(layout):
    """The places by board index: in reading order, layer by layer, but a lesson's tiles where it says."""
    pinned = {}
    for face, indices in layout.lessons:
        pinned.update(zip(indices, sorted(place for place, drawn in layout.drawn_faces.items() if drawn == face)))
    others = iter(sorted(set(layout.places) - set(pinned.values())))
    return [pinned[index] if index in pinned else next(others) for index in range(len(layout.places))]


def _level_json(layout, index):
    places = board_order(layout)
    _, top, left = map(min, zip(*places))
    level = {
        "tiles": [{"type": face, "pairs": pairs} for face, pairs in sorted(_face_pairs(layout, index).items())],
        "positions": [[z, y - top, x - left] for z, y, x in places],
    }
    if layout.drawn_faces:
        for key, position in enumerate(level["positions"]):
            position.append(key)
        level["explicitTypes"] = [{"depth": key, "type": layout.drawn_faces[place]} for key, place in enumerate(places)]
    return level


def _city_row(number, city):
    gate = city.settings or {"unlock_hour": 0, "unlock_coins": 0, "version": 1}
    return {"city": number, "need_unlock": int(bool(city.settings)), **gate}
