"""What lies behind the board, and the shop's small pictures of it. A 4:3 screen shows only the middle 1365 units."""

from artkit import picture
from world import retreats, vista
from world.cities import MARIGOLD_HARBOUR, OPEN_CITIES

WIDTH = 2400
LANDMARK_X = 1760
TRAVELLING_BACKGROUND = 20001  # shows the city that the level belongs to


def shop_picture(item_id, scene):
    return picture(f"Img/Store/storebg_{item_id}", 240, 180, vista.card(scene, 240, 180, 22), density=1.5)


def generate():
    for number, city in enumerate(OPEN_CITIES, 1):
        yield picture(f"InGame/Bg/city{number}", WIDTH, vista.HEIGHT, vista.vista(city, WIDTH, LANDMARK_X, calm=0.25))
    yield shop_picture(TRAVELLING_BACKGROUND, lambda width: vista.vista(MARIGOLD_HARBOUR, width, width * 0.58, 1.5))
    for item_id, scene in retreats.BY_ITEM_ID.items():
        yield picture(f"InGame/Bg/bg_{item_id}", WIDTH, vista.HEIGHT, scene(WIDTH))
        yield shop_picture(item_id, scene)
