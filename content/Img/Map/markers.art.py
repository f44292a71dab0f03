"""The arrow over the player's next target."""

from artkit import *


def arrow():
    outline = "M-17 -40H17V-4H37L0 38L-37 -4H-17Z"
    return (path(outline, WHITE, WHITE, 16) + path(outline, RED.edge, RED.edge, 9) + path(outline, RED.fill, RED.fill, 2)
            + line("M-9 -32V-6", WHITE, 5, opacity=0.6))


def generate():
    yield icon("Img/Map/arrow", 96, arrow(), density=2)
