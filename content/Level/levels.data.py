"""The layouts and the tables level_data, level_pairs_count and city_data, from the city files beside this one."""

from pathlib import Path

from assets import JsonAsset
from levels import checks, export
from levels.layout import read_cities


def generate():
    cities = read_cities(Path(__file__).parent)
    checks.check_all([layout for city in cities for layout in city.layouts])
    for path, value in export.assets(cities):
        yield JsonAsset(path, value)
