"""The tiles that every set shares, and the pictures that the board measures and highlights with."""

from artkit import *
from tileset import EDGE_X, EDGE_Y, HEIGHT, RADIUS, WIDTH, Material, inset, tile, tile_picture


def radiant(tone):
    beams = clipped(inset(7, WHITE), around(12, path("M0 0L-16 -130H16Z", WHITE, opacity=0.25)))
    trim = beams + circle(0, 0, 66, radial(WHITE, "#ffffffb0", "#ffffff00")) + inset(8, None, "#fff3b0", 3)
    return Material(tone, "#ffe58a", Tone("#f5b921", "#d98a00", "#6e3f00"), trim)


def generate():
    # In the order of the mission icons.
    awards = (
        ("s2", Tone("#8fe0ff", "#3aa0e0", BLUE.edge), at(0, 0, magnet(), turn=20)),
        ("s1", Tone("#c9a2ff", "#8556e0", VIOLET.edge), star()),
        ("s3", Tone("#b6f06e", "#4fb534", GREEN.edge), clock(ORANGE)),
    )
    for number, (face, tone, motif) in enumerate(awards):
        drawing = at(0, 0, motif, scale=1.1)
        yield tile_picture(f"Tile/{face}", radiant(tone), drawing)
        yield icon(f"Img/Icon/icon_mission_{number}", 144, at(-6, -6, tile(radiant(tone), drawing), scale=0.72))

    portrait = rect(-62, -62, 124, 124, 8, vertical("#bfe8f7", "#74bde0"), WHITE, 5) + at(0, 7, bust(WHITE), scale=1.15)
    yield tile_picture("Tile/friend", radiant(PINK), portrait)

    body_width, body_height = WIDTH + EDGE_X, HEIGHT + EDGE_Y
    yield picture("Tile/size_pitch", WIDTH, HEIGHT)
    yield picture("Tile/size_body", body_width, body_height)
    outline = (32, 32, body_width, body_height, RADIUS + 3, None, WHITE)
    yield picture("Tile/halo", body_width + 64, body_height + 64, rect(*outline, 22, filter=blur(8)), rect(*outline, 8))
