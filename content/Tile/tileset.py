"""The shape of a tile, and what a tile set is made of.

A tile's picture is its face at the top left, then its edge, then its shadow. The edge is also how far each layer is
shifted, and the board's hit test is exact only while the shadow is as large as the edge.
"""

from typing import NamedTuple

from artkit import *
from assets import XmlAsset
from tile_faces import FACES

WIDTH, HEIGHT = 144, 176
EDGE_X, EDGE_Y = 16, 18
RADIUS = 17


# For each count: the size of a pip, and the rows of pips as (y, xs). No two counts share an outline.
PIP_ROWS = {
    1: (1.12, [(0, [0])]),
    2: (0.7, [(-38, [0]), (38, [0])]),
    3: (0.56, [(-48, [-31]), (0, [0]), (48, [31])]),
    4: (0.56, [(-37, [-31, 31]), (37, [-31, 31])]),
    5: (0.49, [(-48, [-34, 34]), (0, [0]), (48, [-34, 34])]),
    6: (0.48, [(-51, [-29, 29]), (0, [-29, 29]), (51, [-29, 29])]),
    7: (0.42, [(-48, [-23, 23]), (0, [-43, 0, 43]), (48, [-23, 23])]),
    8: (0.38, [(-58, [-25, 25]), (-19, [-25, 25]), (19, [-25, 25]), (58, [-25, 25])]),
    9: (0.39, [(-50, [-41, 0, 41]), (0, [-41, 0, 41]), (50, [-41, 0, 41])]),
}


class Material(NamedTuple):
    face: Tone
    side: str  # The cut side, between the face and the back.
    back: Tone
    trim: str = ""  # Decoration under every face's drawing.


class TileSet(NamedTuple):
    material: Material
    suits: dict  # Each suit's drawings, centred on the face.
    backdrop: Tone  # Behind the set in the shop.

    def drawing(self, face):
        return self.suits[face[0]][int(face[1]) - 1]


def pips(count, pip):
    size, rows = PIP_ROWS[count]
    return join(at(x, y, pip, scale=size) for y, xs in rows for x in xs)


def large(*motifs):
    """Motifs of 100 units, grown to fill a face."""
    return [at(0, 0, motif, scale=1.2) for motif in motifs]


def inset(margin, fill, stroke=None, width=2, **attributes):
    """The face's outline, drawn `margin` further in."""
    w, h = WIDTH - 2 * margin, HEIGHT - 2 * margin
    return rect(-w / 2, -h / 2, w, h, max(RADIUS - margin * 0.7, 4), fill, stroke, width, **attributes)


def tile(material, drawing=""):
    """A tile without its shadow, with the centre of its face at the origin."""

    def slab(start, end, shape):
        return join(at(EDGE_X * step / 12, EDGE_Y * step / 12, shape) for step in range(end, start - 1, -1))

    return (
        slab(0, 12, inset(0, material.back.edge))
        + slab(6, 12, inset(2.5, material.back.fill))
        + slab(0, 6, inset(2.5, material.side))
        + inset(1.5, diagonal(material.face.light, material.face.light, material.face.base), material.face.edge, 3)
        + inset(4.5, None, diagonal("#ffffffe0", "#ffffff50", "#ffffff00"), 3)
        + material.trim
        + drawing
    )


def tile_picture(asset_path, material, drawing=""):
    cast = at(EDGE_X + 9, EDGE_Y + 11, inset(0, SHADE, opacity=0.55, filter=blur(3)))
    contact = at(EDGE_X - 2, EDGE_Y, inset(-3, SHADE, opacity=0.4, filter=blur(3)))
    size = WIDTH + 2 * EDGE_X, HEIGHT + 2 * EDGE_Y
    return picture(asset_path, *size, cast, contact, tile(material, drawing), origin=(WIDTH / 2, HEIGHT / 2))


def shop_picture(asset_path, tile_set):
    fan = (("c3", -66, 6, -14), ("b1", 62, 6, 14), ("a1", -3, -8, 0))
    return picture(
        asset_path, 240, 180,
        rect(-118, -88, 236, 176, 22, *tile_set.backdrop.paint(3)),
        ellipse(0, 0, 112, 84, radial("#ffffffb0", "#ffffff00")),
        [at(x, y, tile(tile_set.material, tile_set.drawing(face)), scale=0.56, turn=turn) for face, x, y, turn in fan],
        origin=(120, 90), density=1.5,
    )


def set_pictures(set_id, tile_set):
    drawings = {"blank": ""} | {face: tile_set.drawing(face) for face in FACES}
    for face, drawing in drawings.items():
        yield tile_picture(f"Tile/Faces/{set_id}/{face}", tile_set.material, drawing)
        yield XmlAsset(f"Tile/{set_id}/{face}", f'<sprite sprite="Tile/Faces/{set_id}/{face}"/>')
    yield shop_picture(f"Img/Store/storebg_{set_id}", tile_set)
