"""What stands where on the world map: the anchor layout, and the clouds over each city that is still shut."""

import random

from artkit import element
from assets import XmlAsset
from world import route

CLOUD_FRONT = 400  # from an island's start, so that its gate stays in sight

# The layers of a shield, from the thickest to the thinnest: the heights of their rows of clouds, each with its opacity.
CLOUD_LAYERS = {
    "pan_level_1": [(90, 1), (380, 1), (670, 1), (960, 1)],
    "pan_level_2": [(60, 1), (370, 0.75), (690, 0.85), (990, 1)],
    "pan_level_3": [(10, 0.9), (730, 0.7), (1010, 1)],
}
CLOUD_SPACING = 640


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
        yield anchor(f"holder_cloud_{city}", shield_centre(island), (island.width + 600, route.HEIGHT))
        if city > 0:
            yield anchor(f"holder_ticket_icon_{city}", island.gate, (320, 480))
        for stop, friend in zip(island.stops, island.friend_spots()):
            yield anchor(f"holder_level_icon_{level}", stop, (200, 240))
            yield anchor(f"holder_friend_icon_{level}", friend, (160, 160))
            level += 1
    yield anchor("holder_coming_soon", route.ISLANDS[-1].gate, (360, 560))


def shield(island):
    rng = random.Random(island.city.name)
    columns = max(2, island.width // CLOUD_SPACING)

    def cloud(column, row, y, opacity):
        x = (column + 0.5) * CLOUD_SPACING - island.width // 2 + 110 * (row % 2) + rng.randint(-20, 20)
        return element("image", sprite=f"Img/Map/cloud_{rng.randint(1, 3)}", alpha=opacity,
                       pos=f"{x:.0f} {route.HEIGHT // 2 - y + rng.randint(-24, 24)}")

    layers = [element("node", [cloud(column, row, *band) for row, band in enumerate(rows) for column in range(columns)],
                      name=name) for name, rows in CLOUD_LAYERS.items()]
    drift = element("clip", element("track", dx="0:0 5:26 10:0", target="pan_drift"), name="drift", loop="true")
    return element("node", element("node", layers, name="pan_drift"), drift, anchor="top-left", play="drift")


def generate():
    yield XmlAsset("UI/MainMenu/main_menu_holder_content", element("node", anchors(), anchor="top-left"))
    for city, island in enumerate(route.ISLANDS):
        yield XmlAsset(f"UI/MainScene/cloud_shield_{city}", shield(island))
