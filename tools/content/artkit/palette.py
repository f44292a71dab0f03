"""The game's colours."""

from typing import NamedTuple

from artkit.svg import vertical


class Tone(NamedTuple):
    """A material: lit from above, with a darker outline."""

    light: str
    base: str
    edge: str

    @property
    def fill(self):
        return vertical(self.light, self.base)

    def paint(self, width=4):
        """The fill, stroke and width of a shape: `circle(0, 0, 40, *GOLD.paint())`."""
        return self.fill, self.edge, width


WHITE = "#ffffff"
INK = "#4a2a14"
SHADE = "#10202c"

GREEN = Tone("#9be04e", "#3f9e2a", "#27701a")
ORANGE = Tone("#ffc247", "#f07d12", "#a84f06")
BLUE = Tone("#62cdee", "#2382bf", "#155a8a")
RED = Tone("#ff8468", "#d8372f", "#96201c")
GREY = Tone("#d9d3c6", "#9d968a", "#6d675d")
GOLD = Tone("#fff08a", "#ffb300", "#b96a00")
VIOLET = Tone("#9a7be0", "#6446b0", "#38226f")
PINK = Tone("#ffa6c4", "#ec4f86", "#a3244f")
TEAL = Tone("#5fdcc4", "#1d9a88", "#0f5a50")
STEEL = Tone("#ffffff", "#b9c6d2", "#566879")
WOOD = Tone("#b5713a", "#7c4420", "#55290e")
PAPER = Tone("#fff8e4", "#f8e3b4", "#d9b676")
SAND = Tone("#d3b782", "#dfc796", "#b8965c")
