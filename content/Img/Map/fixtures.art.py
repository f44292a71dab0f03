"""What the game lays over the world map: clouds, the city gate and the coming-soon sign."""

import random

from artkit import (GOLD, RED, WOOD, Tone, circle, clipped, ellipse, framed_paper, join, line, mirrored, path,
                    picture, rect, vertical)
from world import houses, plants
from world.brush import SHADOW, pennant

STONE = Tone("#fff3dc", "#e2c79c", "#8f6a44")
DOORWAY = "M-58 0V-62A58 54 0 0 1 58 -62V0"


def cloud(number):
    """A heap of billows whose middle 660 by 300 units are opaque, so that rows of them hide what lies below."""
    rng = random.Random(number)
    billow = vertical("#ffffff", "#f4f4ff", "#d6d9f8", "#c2c6f0")
    body = [ellipse(0, 50, 400, 160, "#d6d9f8")]
    for y, reach, count, radius in ((-90, 250, 4, 120), (20, 360, 6, 104), (130, 290, 5, 96)):
        spots = [reach * (2 * k / (count - 1) - 1) for k in range(count)]
        puffs = [(x + rng.uniform(-12, 12), y + rng.uniform(-26, 26) + abs(x) / 12, radius * rng.uniform(0.82, 1.12))
                 for x in spots]
        top, bottom = y - radius * 1.4, y + radius * 1.6
        body.append(
            clipped(join(circle(*puff, "#fff") for puff in puffs), rect(-490, top, 980, bottom - top, 0, billow)))
    return picture(f"Img/Map/cloud_{number}", 980, 600, body, origin=(490, 295), density=0.75)


def gate_picture(name, *body):
    """The arch and its doors share one frame, and stand on the road at its pivot."""
    return picture(f"Img/Map/{name}", 300, 300, *body, origin=(150, 270), pivot=(0.5, 0.22), density=1.5)


def gate():
    tower = (rect(70, -170, 56, 176, 6, *STONE.paint()) + rect(64, -12, 68, 20, 5, *STONE.paint())
             + line("M72 -46H124M72 -82H124M98 -46v32M88 -82v36M106 -112v30", "#cdb080", 3)
             + path("M58 -168Q88 -192 98 -230Q108 -192 138 -168Q98 -156 58 -168Z", *RED.paint()))
    wall = path("M-72 0V-176H72V0H58V-62A58 54 0 0 0 -58 -62V0Z", *STONE.paint())
    flags = pennant(-98, -230, "#ffc93c") + pennant(98, -230, "#ffc93c")
    beam = rect(-112, -172, 224, 52, 18, *WOOD.paint())
    return gate_picture("gate", mirrored(ellipse(100, 10, 48, 13, SHADOW, opacity=0.2)), wall, flags, mirrored(tower),
                        beam)


def gate_doors():
    padlock = (line("M-11 -58v-10a11 11 0 0 1 22 0v10", GOLD.edge, 9)
               + line("M-11 -58v-10a11 11 0 0 1 22 0v10", GOLD.light, 4) + rect(-19, -60, 38, 32, 7, *GOLD.paint(3))
               + line("M0 -49v10", GOLD.edge, 6))
    return gate_picture("gate_doors", path(DOORWAY + "Z", *WOOD.paint()),
                        line("M0 -114V0M-29 -106V0M29 -106V0", WOOD.edge, 2.5),
                        line("M-54 -22H54M-54 -76H54", "#5c5468", 7), padlock)


def coming_soon():
    """A signboard with room for two lines of text, 240 by 100, 125 above its pivot."""
    posts = mirrored(rect(84, -90, 20, 110, 5, *WOOD.paint()) + ellipse(96, 22, 34, 9, SHADOW, opacity=0.18))
    balloons = houses.balloon("#ec4f86").at(-112, -178, 0.75) + houses.balloon("#3f8fd0").at(116, -178, 0.6)
    shrubs = plants.bush("#72c245", "#fff").at(-112, 26) + plants.flowers("#ff6f91").at(116, 28, 1.2)
    return picture("Img/Map/coming_soon", 320, 310, posts, balloons, framed_paper(-145, -195, 290, 140, 30, 14), shrubs,
                   origin=(160, 272), pivot=(0.5, 0.123), density=1.5)


def generate():
    yield from map(cloud, (1, 2, 3))
    yield gate()
    yield gate_doors()
    yield coming_soon()
