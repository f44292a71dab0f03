"""SVG drawings, rendered to PNG files that carry their own sprite settings."""

import json
import struct
import zlib

from assets import Asset, ContentError, parse_xml, run_tool

HEADER_END = 33  # The PNG signature and the IHDR chunk.


class Picture(Asset):
    """A sprite, from the text of an SVG document."""

    extension = ".png"

    def render(self):
        settings = sprite_settings(parse_xml(self.source))
        png = run_tool(["rsvg-convert", "--zoom", str(settings["density"])], self.source)
        return png[:HEADER_END] + text_chunk("sprite", json.dumps(settings, separators=(",", ":"))) + png[HEADER_END:]


def sprite_settings(root):
    settings = {
        "border": numbers(root, "data-border", "0 0 0 0"),
        "pivot": numbers(root, "data-pivot", "0.5 0.5"),
        "density": numbers(root, "data-density", "1")[0],
        "unit": numbers(root, "data-unit", "100")[0],
    }
    if settings["density"] <= 0 or settings["unit"] <= 0 or min(settings["border"]) < 0:
        raise ContentError("data-density and data-unit must be positive, and data-border not negative")
    return settings


def numbers(root, attribute, default):
    count = len(default.split())
    try:
        values = [float(word) for word in root.get(attribute, default).split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise ContentError(f"{attribute} needs {count} number(s)")
    return [int(value) if value.is_integer() else value for value in values]


def text_chunk(keyword, text):
    chunk = b"tEXt" + keyword.encode() + b"\0" + text.encode()
    return struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
