"""The picture that greets the player in each city."""

from artkit import picture
from world import vista
from world.cities import CITIES

SIZE = (720, 420)


def generate():
    for number, city in enumerate(CITIES, 1):
        card = vista.card(lambda width: vista.vista(city, width, width * 0.56, 1.6), *SIZE, 30)
        yield picture(f"Img/Bg/new_area_city{number}", *SIZE, card, density=1.5)
