"""Reads the city files of content/Level/. content/README.md describes their form."""

import re
from dataclasses import dataclass, field
from typing import NamedTuple

from assets import ContentError

CITY_SETTINGS = ("unlock_hour", "unlock_coins", "version")
LEVEL_COLUMNS = ("time", "star_1", "star_2", "difficulty", "reshuffle_difficulty", "reshuffle_backup")
LEVEL_SETTINGS = LEVEL_COLUMNS + ("faces",)


class LayoutError(ContentError):
    """A level that cannot be shipped; the message names it and says why."""


class Place(NamedTuple):
    """The top left cell of a tile, which covers two cells each way."""

    z: int
    y: int
    x: int

    def cells(self, z=None):
        return [(self.z if z is None else z, self.y + down, self.x + right) for down in (0, 1) for right in (0, 1)]

    def __str__(self):
        return f"the tile in layer {self.z + 1}, line {self.y // 2 + 1}, column {self.x + 1}"


@dataclass
class Layout:
    name: str
    source: str
    settings: dict = field(default_factory=dict)
    places: list = field(default_factory=list)
    drawn_faces: dict = field(default_factory=dict)  # by place; empty when the level is dealt
    lessons: list = field(default_factory=list)  # (face, its two board indices), in the order the tutorial asks
    hint: str = ""

    @property
    def pairs(self):
        return len(self.places) // 2

    def error(self, reason):
        return LayoutError(f'{self.source}: "{self.name}": {reason}')


@dataclass
class City:
    name: str
    settings: dict = field(default_factory=dict)
    layouts: list = field(default_factory=list)


def read_cities(folder):
    return [parse_city(path.read_text(encoding="utf-8"), path.name) for path in sorted(folder.glob("*.levels"))]


def parse_city(text, source):
    city, layout, row = City(source), None, 0
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        try:
            if word == "city":
                city.name = rest
            elif word == "gate":
                city.settings = _parse_settings(rest, CITY_SETTINGS)
            elif word == "level":
                layout, row = Layout(rest, f"{source}:{number}"), 0
                city.layouts.append(layout)
            elif layout is None:
                raise ValueError("a level line must come first")
            elif line.startswith("|"):
                _parse_drawing_line(layout, line, row)
                row += 1
            else:
                _parse_level_line(layout, word, rest)
        except ValueError as reason:
            raise LayoutError(f'{source}:{number}: "{(layout or city).name}": {reason}') from None
    return city


def _parse_settings(text, names):
    settings = dict(re.findall(r"(\w+)=(\d+)(?!\S)", text))
    if sorted(settings) != sorted(names) or len(text.split()) != len(names):
        raise ValueError("expected a whole number for each of " + ", ".join(names))
    return {name: int(settings[name]) for name in names}


def _parse_level_line(layout, word, rest):
    if word == "rules":
        layout.settings = _parse_settings(rest, LEVEL_SETTINGS)
    elif word == "lesson":
        face, first, second = rest.split()
        layout.lessons.append((face, (int(first), int(second))))
    elif word == "hint":
        layout.hint = rest.strip()
    else:
        raise ValueError(f'unknown line "{word}"')


def _parse_drawing_line(layout, line, row):
    for z, strip in enumerate(line.split("|")[1:]):
        for mark in re.finditer(r"\S\S?", strip):
            text = mark.group()
            is_face = re.fullmatch(r"[A-Za-z]\d", text)
            if not is_face and text not in ("[]", "()"):
                raise ValueError(f'"{text}" is not a tile')
            is_lowered = text == "()" or text[0].isupper()
            place = Place(z, 2 * row + is_lowered, mark.start())
            layout.places.append(place)
            if is_face:
                layout.drawn_faces[place] = text.lower()
