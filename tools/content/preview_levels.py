#!/usr/bin/env python3
"""Draws the layouts of some city files on one sheet."""

import argparse
import sys
from pathlib import Path

from assets import ContentError, run_tool
from levels import checks
from levels.layout import parse_city
from levels.sheet import contact_sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cities", type=Path, nargs="+", help="files of content/Level/")
    parser.add_argument("-o", "--output", type=Path, default=Path("levels.png"))
    options = parser.parse_args()

    cities = [parse_city(path.read_text(encoding="utf-8"), path.name) for path in options.cities]
    layouts = [layout for city in cities for layout in city.layouts]
    # Drawn before it is checked: a fault is easier to find in the picture.
    options.output.write_bytes(run_tool(["rsvg-convert"], contact_sheet(layouts).encode()))
    checks.check_all(layouts)


if __name__ == "__main__":
    try:
        main()
    except (ContentError, OSError) as error:
        sys.exit(f"error: {error}")
