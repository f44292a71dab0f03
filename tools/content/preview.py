#!/usr/bin/env python3
"""Builds the content and draws a contact sheet of the pictures whose asset paths match."""

import argparse
import base64
import math
import struct
import sys
from fnmatch import fnmatch
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

from assets import run_tool
from build import gather
from pipeline import PROJECT
from pipeline.cache import Cache, default_folder

GAP = 10
CAPTION = 18


def contact_sheet(pictures, cell, width, background):
    """An SVG of the named PNGs in rows, each shrunk to fit `cell` pixels."""
    parts = []
    x = y = GAP
    row_height = 0
    for name, png in pictures:
        w, h = struct.unpack(">II", png[16:24])
        scale = min(1, cell / max(w, h))
        w, h = w * scale, h * scale
        span = max(w, 6.5 * len(name))
        if x > GAP and x + span > width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        parts.append(
            f'<text x="{x}" y="{y + 12}" font-family="Dosis" font-weight="800" font-size="14" fill="#fff">'
            f'{escape(name)}</text><image x="{x}" y="{y + CAPTION}" width="{w}" height="{h}" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        )
        x += span + GAP
        row_height = max(row_height, h + CAPTION)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{math.ceil(y + row_height + GAP)}">'
        f'<rect width="100%" height="100%" fill={quoteattr(background)}/>{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help='such as "Img/Icon/*"')
    parser.add_argument("-o", "--output", type=Path, default=PROJECT / "build" / "preview.png")
    parser.add_argument("--cell", type=int, default=160, help="the largest side of a picture, in pixels")
    parser.add_argument("--width", type=int, default=1600, help="the sheet's width, in pixels")
    parser.add_argument("--background", default="#5d8296")
    options = parser.parse_args()

    cache = Cache(default_folder())
    output, errors = gather(PROJECT / "content", cache)
    for error in errors:
        print(error, file=sys.stderr)
    pictures = [
        (Path(name).stem, cache.file(key).read_bytes())
        for name, key in output.files.items()
        if name.endswith(".png") and any(fnmatch(name.removesuffix(".png"), pattern) for pattern in options.patterns)
    ]
    if not pictures:
        sys.exit("no picture matches")
    sheet = contact_sheet(pictures, options.cell, options.width, options.background)
    options.output.parent.mkdir(parents=True, exist_ok=True)
    options.output.write_bytes(run_tool(["rsvg-convert", "--unlimited"], sheet.encode()))
    print(options.output)


if __name__ == "__main__":
    main()
