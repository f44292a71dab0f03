"""Trees, flowers and stones."""

from artkit.svg import circle, ellipse, line, path, rect

from .brush import SNOW, WOOD, Piece, glow, lit, place, shaded, sparkle

_FRUIT_SPOTS = ((-32, -56), (-21, -47), (-17, -78), (-9, -96), (4, -84), (24, -82), (16, -64), (-4, -58), (31, -52))


def _foliage(clumps, leaf):
    return ("".join(circle(x, y, r, shaded(leaf, 0.24)) for x, y, r in clumps)
            + "".join(circle(x - r * 0.12, y - r * 0.18, r * 0.84, leaf) for x, y, r in clumps)
            + "".join(ellipse(x - r * 0.3, y - r * 0.45, r * 0.46, r * 0.36, lit(leaf)) for x, y, r in clumps[::2]))


def tree(leaf, fruit=None, bark=WOOD):
    trunk = path("M-10 1Q-4 -12 -5 -50H5Q4 -12 11 1Q0 4 -10 1", bark) + line("M0 -22L15 -42", bark, 5)
    crown = _foliage([(-24, -56, 22), (24, -56, 22), (-8, -84, 25), (17, -78, 20), (0, -58, 23)], leaf)
    spots = _FRUIT_SPOTS if fruit else ()
    return Piece(trunk + crown + "".join(circle(x, y, 3.2, fruit) for x, y in spots), 88, 108)


def poplar(leaf, bark=WOOD):
    svg = (rect(-3.5, -22, 7, 23, 2, bark) + path("M0 -122C24 -92 34 -16 0 -14C-34 -16 -24 -92 0 -122", leaf)
           + path("M0 -122C24 -92 34 -16 0 -14C14 -34 12 -88 0 -122", shaded(leaf))
           + line("M-9 -84q-5 14 -5 28", lit(leaf, 0.35), 4))
    return Piece(svg, 46, 122)


def pine(leaf, snowy=False):
    svg = rect(-5, -20, 10, 21, 2, shaded(WOOD))
    for y, scale in ((-14, 1), (-42, 0.8), (-68, 0.58)):
        tier = (path("M0 -62Q-16 -24 -38 -4Q0 10 38 -4Q16 -24 0 -62", leaf)
                + path("M0 -62Q16 -24 38 -4Q24 1 9 2Z", shaded(leaf)))
        if snowy:
            tier += path("M0 -64Q-13 -32 -29 -15Q-20 -9 -13 -17Q-4 -7 5 -17Q16 -9 28 -16Q13 -32 0 -64", SNOW)
        svg += place(tier, 0, y, scale)
    return Piece(svg, 72, 106)


def _frond(leaf):
    return (path("M0 0Q26 -30 62 6L48 0L46 8L34 -2L30 6L20 -3L14 4Z", leaf)
            + line("M2 -2Q28 -20 56 1", lit(leaf, 0.3), 2))


def palm(leaf="#3fae55"):
    stem = "M0 0Q-6 -50 10 -96"
    fronds = "".join(place(_frond(shaded(leaf) if turn > 0 else leaf), 10, -97, scale, side * turn, flip=side < 0)
                     for turn, scale in ((32, 0.78), (-6, 0.92), (-48, 0.74)) for side in (1, -1))
    nuts = circle(5, -92, 5.5, "#6d4122") + circle(15, -91, 5.5, "#815028")
    return Piece(
        line(stem, "#b07a45", 11) + line(stem, "#8f5c30", 7, stroke_dasharray="0.1 13") + fronds + nuts, 92, 128)


def fern(leaf):
    blades = "".join(place(path("M0 0Q-17 -30 0 -56Q17 -30 0 0", shaded(leaf) if abs(turn) > 50 else leaf)
                           + line("M0 -6V-44", lit(leaf, 0.4), 1.8), scale=0.9 - abs(turn) / 400, turn=turn)
                     for turn in (-68, 68, -34, 34, 0))
    return Piece(blades, 66, 50)


def bamboo():
    svg = ""
    for x, height, turn in ((-14, 92, -6), (14, 104, 6), (0, 124, 0)):
        cane = line(f"M0 0V{-height}", "#4d9450", 7) + line(f"M0 -3V{-height}", "#93cc6a", 5, stroke_dasharray="13 9")
        for k in range(4):
            cane += place(path("M0 0Q12 -13 30 -6Q16 2 0 0", "#5cb35c"), 0, 14 * k - height, flip=k % 2 == 1)
        svg += place(cane, x, 0, turn=turn)
    return Piece(svg, 60, 130)


def cactus():
    arms = "M0 -4V-62M0 -24H-12q-8 0 -8 -9V-46M0 -34H12q8 0 8 -9V-54"
    svg = line(arms, "#3f9160", 14) + place(line(arms, "#68ba74", 7), -2, -1) + circle(0, -70, 5, "#ff6f91")
    return Piece(svg, 52, 74)


def bush(leaf, blossom=None):
    spots = ((-18, -13), (-6, -26), (7, -14), (19, -18), (8, -29)) if blossom else ()
    svg = _foliage([(-17, -11, 13), (17, -11, 13), (0, -17, 18)], leaf)
    return Piece(svg + "".join(circle(x, y, 3.6, blossom) for x, y in spots), 58, 36)


def flowers(petal, heart="#ffd84a"):
    bloom = "".join(place(circle(0, -4.6, 3.6, petal), turn=72 * k) for k in range(5)) + circle(0, 0, 2.8, heart)
    svg = "".join(line(f"M{x * 0.6} 0L{x} {y}", "#3f8f45", 2.2) + place(bloom, x, y)
                  for x, y in ((-14, -13), (0, -23), (14, -12)))
    return Piece(svg, 36, 30)


def tulip(petal):
    svg = (path("M0 0Q-10 -4 -9 -15Q-2 -10 0 -4Q2 -10 9 -15Q10 -4 0 0", "#3f9a48") + line("M0 0V-16", "#3f9a48", 2)
           + path("M-7 -28L-3 -24L0 -29L3 -24L7 -28Q9 -14 0 -14Q-9 -14 -7 -28", petal)
           + path("M3 -24L7 -28Q9 -14 0 -14Q4 -18 3 -24", shaded(petal, 0.15)))
    return Piece(svg, 18, 29)


def marigold(petal):
    ruff = "".join(place(circle(0, -5.5, 3.8, petal), turn=45 * k) for k in range(8))
    ruff += circle(0, 0, 4, shaded(petal, 0.25))
    return Piece(line("M0 0V-16", "#3f9a48", 2) + ellipse(0, -4, 9, 4, "#3f9a48") + place(ruff, 0, -19), 18, 29)


def mushrooms(cap, luminous=False):
    one = (rect(-5, -18, 10, 19, 4, "#fff0d6") + path("M-18 -15Q-16 -35 0 -35Q16 -35 18 -15Q0 -10 -18 -15", cap)
           + circle(-7, -24, 3.4, "#fff") + circle(5, -28, 2.6, "#fff") + circle(10, -19, 2.4, "#fff"))
    return Piece((glow(0, -20, 52, cap) if luminous else "") + place(one, -6) + place(one, 16, 3, 0.6), 46, 36)


def rock(stone, top=None):
    svg = (path("M-30 0L-24 -22L-6 -34L16 -28L29 -8L28 1Q0 6 -30 0", stone)
           + path("M16 -28L29 -8L28 1L6 4L4 -16Z", shaded(stone))
           + path("M-24 -22L-6 -34L16 -28L4 -16L-12 -15Z", top or lit(stone)))
    return Piece(svg + place(svg, 30, 6, 0.4), 64, 34)


def crystals(colour):
    shard = (path("M-8 0L-12 -46L0 -64L12 -46L8 0Z", colour) + path("M0 0V-64L12 -46L8 0Z", shaded(colour))
             + path("M-12 -46L0 -64V-40Z", "#fff", opacity=0.6))
    svg = place(shard, -9, 0, 0.68, -26) + place(shard, 10, 0, 0.58, 30) + shard
    return Piece(glow(0, -28, 62, colour, 0.5) + svg + sparkle(18, -54, 8), 54, 64)
