"""The flat, plain pieces of the SDK stand-ins' dialogs, which should not be taken for the game's own."""

from artkit import *


def generate():
    yield picture("Img/StandIn/sheet", 80, 80, rect(0, 0, 80, 80, 32, WHITE), border=(36, 36, 36, 36), density=2)
    yield picture("Img/StandIn/key", 48, 48, rect(0, 0, 48, 48, 18, WHITE), border=(22, 22, 22, 22), density=2)
