import json
import unittest

from levels import checks, export
from levels.layout import LayoutError, parse_city, read_cities
from pipeline import PROJECT

RULES = "rules time=90 star_1=25 star_2=50 difficulty=0 reshuffle_difficulty=0 reshuffle_backup=4 faces=2\n"


def city_of(*drawings):
    return parse_city("".join(f"level Figure {at}\n{RULES}{text}\n" for at, text in enumerate(drawings)), "test")


class LayoutTest(unittest.TestCase):
    def test_a_drawing_becomes_positions_in_half_tiles(self):
        assets = dict(export.assets([city_of("| [][]()|  []  |\n| [][]  |      |")]))
        self.assertEqual(
            assets["Level/level1"]["positions"], [[0, 0, 0], [0, 0, 2], [0, 1, 4], [0, 2, 0], [0, 2, 2], [1, 0, 1]]
        )
        self.assertEqual(sum(face["pairs"] for face in assets["Level/level1"]["tiles"]), 3)
        self.assertEqual(assets["Data/level_pairs_count"], {"root": {"level_pairs_count": [3]}})

    def test_an_invalid_layout_is_refused_with_its_name_and_the_reason(self):
        cases = {
            "overlap": ["|()[][]|\n|[][][]|"],
            "floating": ["|[][][][][]|         []|"],
            "odd count": ["|[][][][][]|"],
            "undealable": ["|[]  []|[]|[]|[]|[]|"],
            "too large": ["|" + "[]" * 16 + "|"],
            'duplicate of "Figure 0"': ["|[][][][][]|[]|", "|  [][][][][]|          []|"],
            "is not a tile": ["|[][][]][]|"],
            "a face on every tile": ["|a1[][]a1|\n|a2a2|"],
            "comes in pairs": ["|a1a3a4a1|\n|a2a2|"],
            "fewer than two free pairs": ["|a1a2a3a3a2a1|"],
            "cannot be cleared": ["|a1a3a4a3a4a1|\n|a2a2|"],
            "not free when their lesson comes": ["lesson a3 0 1\n|a1a3a3a1|\n|a2a2|"],
            "the hint needs": ["hint f3\n|a1f3f3a1|\n|a2a2|"],
        }
        for reason, drawings in cases.items():
            with self.subTest(reason), self.assertRaisesRegex(LayoutError, f'"Figure {len(drawings) - 1}": .*{reason}'):
                checks.check_all(city_of(*drawings).layouts)


class ShippedLevelsTest(unittest.TestCase):
    cities = read_cities(PROJECT / "content" / "Level")
    layouts = [layout for city in cities for layout in city.layouts]

    def test_each_tutorial_step_finds_its_tiles_on_its_level(self):
        base_and_score, free_tile_side, free_tile_top, hint = 1, 5, 6, 7
        taps = {base_and_score: [(1, 2)], free_tile_side: [(7, 14), (10, 12)], free_tile_top: [(40, 41), (20, 23)]}
        rows = json.loads((PROJECT / "content/Data/tutorial_data.json").read_bytes())["root"]["tutorial_data"]
        level_of = {row["index"]: row["level"] for row in rows}
        assets = dict(export.assets(self.cities))
        for step, pairs in taps.items():
            faces = [tile["type"] for tile in assets[f"Level/level{level_of[step] + 1}"]["explicitTypes"]]
            lessons = self.layouts[level_of[step]].lessons
            self.assertEqual([pair for _, pair in lessons], pairs)
            for face, (first, second) in lessons:
                self.assertEqual((faces[first], faces[second]), (face, face))
        self.assertEqual(self.layouts[level_of[hint]].hint, "f3")

    def test_the_names_follow_the_levels_in_every_language(self):
        names = {f"city_name_{at}": city.name for at, city in enumerate(self.cities)}
        names.update({f"level_name_{at}": layout.name for at, layout in enumerate(self.layouts)})
        for folder in (PROJECT / "content" / "Text").iterdir():
            texts = json.loads((folder / "levels.json").read_bytes())
            self.assertEqual(texts.keys(), names.keys(), folder.name)
            if folder.name == "English":
                self.assertEqual(texts, names)
