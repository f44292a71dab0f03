"""SVG drawings, rendered to PNG files that carry their own sprite settings."""

import json
import struct
import zlib

from assets import Asset, ContentError, parse_xml, run_tool

HEADER_END = 33  # The PNG signature and the IHDR chunk.
SIGNATURE_END = 8
SAMPLES_PER_PIXEL = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type


class Picture(Asset):
    """A sprite, from the text of an SVG document."""

    extension = ".png"

    def render(self):
        settings = sprite_settings(parse_xml(self.source))
        png = unfiltered(run_tool(["rsvg-convert", "--zoom", str(settings["density"])], self.source))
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
    return chunk(b"tEXt", keyword.encode() + b"\0" + text.encode())


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def unfiltered(png):
    """The same pixels with no row filter, packed tighter. Flat artwork packs as small that way, and the game unpacks
    it two to three times faster, which a large background needs to appear in the frame that first shows it."""
    chunks = list(read_chunks(png))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if depth != 8 or interlace != 0 or colour not in SAMPLES_PER_PIXEL:
        return png

    stride = width * SAMPLES_PER_PIXEL[colour]
    rows = unfilter(zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT")), stride, height, colour)
    data = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    first_data = next(i for i, (kind, _) in enumerate(chunks) if kind == b"IDAT")
    kept = [chunk(kind, body) for kind, body in chunks if kind != b"IDAT"]
    return png[:SIGNATURE_END] + b"".join(kept[:first_data]) + chunk(b"IDAT", data) + b"".join(kept[first_data:])


def read_chunks(png):
    at = SIGNATURE_END
    while at + 8 <= len(png):
        (length,) = struct.unpack(">I", png[at : at + 4])
        yield png[at + 4 : at + 8], png[at + 8 : at + 8 + length]
        at += 12 + length


def unfilter(raw, stride, height, colour):
    """Undoes the five row filters of PNG."""
    step = SAMPLES_PER_PIXEL[colour]
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        at = y * (stride + 1)
        kind, row = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        if kind == 1:
            for i in range(step, stride):
                row[i] = (row[i] + row[i - step]) & 255
        elif kind == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left, corner = (row[i - step], previous[i - step]) if i >= step else (0, 0)
                up = previous[i]
                guess = left + up - corner
                by_left, by_up, by_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
                nearest = left if by_left <= by_up and by_left <= by_corner else up if by_up <= by_corner else corner
                row[i] = (row[i] + nearest) & 255
        elif kind != 0:
            raise ContentError(f"rsvg-convert wrote an unknown PNG filter {kind}")
        rows.append(bytes(row))
        previous = row
    return rows
