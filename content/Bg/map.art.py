"""The world map, cut into the background tiles that the main screen streams."""

from artkit import picture
from world import route
from world.worldmap import WorldMap

DENSITY = 1.25  # sharp enough zoomed in, and a tile still decodes within a frame


def generate():
    painting = WorldMap()
    for tile in range(route.TILE_COUNT):
        yield picture(f"Bg/bg{tile + 1:02}", route.TILE_WIDTH, route.HEIGHT,
                      painting.slice(tile * route.TILE_WIDTH, route.TILE_WIDTH), density=DENSITY)
