#!/usr/bin/env python3
"""Shows how often a simulated casual player earns stars on each level, and fails when a level is too hard."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from itertools import repeat

from assets import ContentError
from levels import checks
from levels.balance import measure
from levels.layout import read_cities
from pipeline import PROJECT

FIRST_CITY_TARGET = 0.95
TARGET = 0.60


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--deals", type=int, default=500, help="deals to play on each level")
    deals = max(parser.parse_args().deals, 1)

    cities = read_cities(PROJECT / "content" / "Level")
    layouts = [layout for city in cities for layout in city.layouts]
    checks.check_all(layouts)

    too_hard = []
    print(f"{'level':24}{'pairs':>6}{'time':>6}{'1 star':>8}{'2 stars':>8}{'3 stars':>8}")
    with ProcessPoolExecutor() as pool:
        for index, outcome in enumerate(pool.map(measure, layouts, range(len(layouts)), repeat(deals))):
            layout = layouts[index]
            shares = "".join(f"{share:8.1%}" for share in outcome)
            print(f"{index + 1:3} {layout.name:20}{layout.pairs:6}{layout.settings['time']:6}{shares}")
            if outcome.one_star < (FIRST_CITY_TARGET if index < len(cities[0].layouts) else TARGET):
                too_hard.append(layout.name)
    if too_hard:
        sys.exit("too hard: " + ", ".join(too_hard))


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(f"error: {error}")
