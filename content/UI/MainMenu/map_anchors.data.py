"""What stands where on the world map: the anchor layout, and the clouds over each city that is still shut."""

import random
from pathlib import Path

from artkit import element
from assets import ContentError, XmlAsset, parse_json
from levels.layout import read_cities
from world import route
from world.cities import CLOUDHAVEN

CONTENT = Path(__file__).parents[2]

CLOUD_FRONT = 480  # from an island's start, so that its gate stays in sight
CLOUD_SPACING = 640
GATE_RISE = 105  # from the road to the pivot of UI/MainScene/ticket_icon

# The layers of a shield, from the thickest to the thinnest, as the heights of their rows of clouds.
CLOUD_LAYERS = {"pan_level_1": (60, 360, 660, 960), "pan_level_2": (0, 620, 920), "pan_level_3": (-110, 800, 1060)}
CLOSED_CITY_ROWS = (730, 990)  # its castle rises out of the clouds


def anchor(name, point, size):
    """Anchors count from the map's top left. Their size decides when what stands on them comes into view."""
    return element("node", name=name, anchor="top-left", pos=f"{point[0]} {-point[1]}", size="{} {}".format(*size))


def shield_centre(island):
    return island.left + CLOUD_FRONT + island.width // 2, route.HEIGHT // 2


def anchors():
    level = 0
    for city, island in enumerate(route.ISLANDS):
        middle = (island.left + island.width // 2, route.HEIGHT // 2)
        yield anchor(f"trigger_city_{city}", middle, (island.width + 200, route.HEIGHT))
        yield anchor(f"holder_cloud_{city}", shield_centre(island), (island.width + 700, route.HEIGHT))
        if city > 0:
            gate_x, gate_y = island.gate
            yield anchor(f"holder_ticket_icon_{city}", (gate_x, gate_y - GATE_RISE), (320, 480))
        for stop, friend in zip(island.stops, island.friend_spots()):
            yield anchor(f"holder_level_icon_{level}", stop, (200, 240))
            yield anchor(f"holder_friend_icon_{level}", friend, (160, 160))
            level += 1
    yield anchor("holder_coming_soon", route.ISLANDS[-1].gate, (360, 560))


def shield(island):
    rng = random.Random(island.city.name)

    def cloud(column, row, y):
        x = (column + 0.5) * CLOUD_SPACING - island.width // 2 + 130 * (row % 2) + rng.randint(-20, 20)
        return element("image", sprite=f"Img/Map/cloud_{rng.randint(1, 3)}",
                       pos=f"{x:.0f} {route.HEIGHT // 2 - y + rng.randint(-24, 24)}")

    def layer(name, rows):
        if island.city is CLOUDHAVEN:
            rows = CLOSED_CITY_ROWS
        columns = range(island.width // CLOUD_SPACING)
        return element("node", [cloud(column, row, y) for row, y in enumerate(rows) for column in columns], name=name)

    layers = element("node", [layer(name, rows) for name, rows in CLOUD_LAYERS.items()], name="pan_drift")
    drift = element("clip", element("track", target="pan_drift", dx="0:0 5:26 10:0"), name="drift", loop="true")
    return element("node", layers, drift, anchor="top-left", play="drift")


def check_level_counts():
    """Anchors are matched to levels by position, so one too few would move every later level to the wrong place."""
    levels = [len(city.layouts) for city in read_cities(CONTENT / "Level")]
    stops = [len(island.stops) for island in route.ISLANDS]
    if levels != stops:
        raise ContentError(f"the cities have {levels} levels, but the map's route has {stops} stops")


def check_tile_count():
    config = parse_json((CONTENT / "Data" / "game_config.json").read_bytes())["root"]["game_config"][0]
    if config["map_tiles"] != route.TILE_COUNT:
        raise ContentError(f"map_tiles in game_config must be {route.TILE_COUNT}")


def generate():
    check_tile_count()
    check_level_counts()
    yield XmlAsset("UI/MainMenu/main_menu_holder_content", element("node", anchors(), anchor="top-left"))
    for city, island in enumerate(route.ISLANDS):
        yield XmlAsset(f"UI/MainScene/cloud_shield_{city}", shield(island))
