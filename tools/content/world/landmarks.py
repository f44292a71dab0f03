"""The one building that each city is known by. All are about 400 units tall."""

from artkit.svg import circle, clipped, ellipse, line, path, rect

from . import plants
from .brush import (GOLD, LAMPLIGHT, SNOW, WOOD, Piece, arch, block, cone, glow, lit, pennant, place, shaded, sparkle,
                    wash)
from .houses import GLASS, cottage, lantern, onion_dome, paper_wall, swept_roof, turret, window


def _steps(y, width, count, stone):
    return "".join(
        rect(-width / 2 + 6 * k, y - 9 * (k + 1), width - 12 * k, 9, 0, shaded(stone, 0.12))
        + rect(-width / 2 + 6 * k, y - 9 * (k + 1), width - 12 * k, 3.5, 0, lit(stone, 0.4)) for k in range(count))


def _battlements(x, y, width, colour):
    count = round(width / 24)
    return "".join(
        rect(x - width / 2 + k * (width - 14) / (count - 1), y - 12, 14, 13, 2, colour) for k in range(count))


def lighthouse():
    red, tower = "#e8503f", "M-54 -30L-32 -286H32L54 -30Q0 -18 -54 -30Z"
    bands = "".join(
        path(f"M-60 {y}Q0 {y + 10} 60 {y - 20}v-42Q0 {y - 32} -60 {y - 42}Z", red) for y in (-56, -140, -224))
    svg = wash("beam", [(0, "#fff6c0", 0.8), (1, "#fff6c0", 0)], (0, 0), (250, 0))
    svg += "".join(place(path("M0 -8L250 -48V48L0 8Z", "url(#beam)"), 0, -322, flip=flip) for flip in (False, True))
    svg += path("M-150 0L-128 -34L-60 -50H90L140 -32L156 0Q0 26 -150 0", "#a79c98")
    svg += path("M-130 -32Q-100 -62 0 -58Q120 -62 142 -30Q0 -6 -130 -32", "#8fd060")
    svg += cottage("#fff6e4", red).at(84, -32, 0.95) + path(tower, "#fffaf0")
    svg += clipped(path(tower, "#fff"), bands + path("M14 -290H60V0H24Z", "#2c2058", opacity=0.15))
    svg += arch(-6, -24, 26, 44, "#34608c") + arch(-4, -118, 14, 24, "#34608c") + arch(-3, -204, 13, 22, "#34608c")
    svg += rect(-26, -346, 52, 56, 0, LAMPLIGHT) + glow(0, -322, 90, "#fff6c0", 0.9) + circle(0, -322, 12, "#fff")
    svg += line("M-26 -346V-292M26 -346V-292M-46 -310H46M-46 -310v18M-14 -310v18M14 -310v18M46 -310v18", "#34486c", 3.5)
    svg += rect(-50, -294, 100, 12, 5, "#34486c") + cone(0, -346, 80, 44, red) + pennant(0, -386, GOLD, 24)
    svg += plants.rock("#a79c98").at(-112, 10, 1.2) + plants.rock("#a79c98").at(92, 16)
    return Piece(svg + plants.bush("#4fae50", "#ffb02e").at(-78, -28), 310, 410)


def windmill(cap="#c9473d", turn=22):
    body = "M-78 0L-44 -232H44L78 0Q0 14 -78 0Z"
    courses = line("".join(f"M-80 {y}Q0 {y + 12} 80 {y}" for y in range(-210, -90, 24)), "#e8d5b0", 2.5)
    svg = path(body, "#fff3da") + clipped(path(body, "#fff"), courses + rect(-80, -84, 160, 100, 0, "#c8704e")
                                          + path("M18 -240H90V20H36Z", "#2c2058", opacity=0.16))
    svg += arch(-6, 6, 42, 62, "#fff3da") + arch(-6, 6, 32, 56, "#2f7a68") + window(-4, -136) + window(-48, -40)
    svg += line("M-88 -104H88" + "".join(f"M{x} -104v20" for x in range(-88, 89, 22)), "#fffaf0", 3.5)
    svg += rect(-94, -88, 188, 10, 4, WOOD) + path("M-56 -228Q-52 -290 0 -298Q52 -290 56 -228Q0 -216 -56 -228", cap)
    svg += path("M0 -298Q52 -290 56 -228L24 -223Q28 -272 0 -298", shaded(cap))
    lattice = "M0 -40H42V-166H0M21 -40V-166" + "".join(f"M0 {y}H42" for y in range(-145, -50, 21))
    sail = rect(0, -166, 42, 126, 0, "#fffdf4") + line(lattice, "#c79558", 2.5) + line("M0 0V-172", shaded(WOOD), 7)
    svg += "".join(place(sail, 0, -242, turn=turn + 90 * k) for k in range(4))
    svg += circle(0, -242, 13, shaded(WOOD)) + circle(0, -242, 6, GOLD)
    tulips = "".join(plants.tulip(("#ff4f6a", "#ffd23f")[k % 2]).at(side * (40 + 15 * k), 16 - 2 * k, 1.1)
                     for side in (-1, 1) for k in range(5))
    return Piece(svg + tulips, 270, 410)


def palace():
    wall, teal, dark = "#fff0d2", "#22b3b0", "#8a4a44"
    svg = ""
    for side in (-1, 1):
        x = side * 186
        svg += block(x, 0, 30, 250, wall) + rect(x - 22, -130, 44, 9, 3, "#e0a35c")
        svg += rect(x - 22, -214, 44, 9, 3, "#e0a35c")
        svg += arch(x - 2, -220, 10, 22, dark) + onion_dome(x, -252, 24, GOLD)
        svg += block(side * 110, -110, 64, 34, wall) + onion_dome(side * 110, -146, 42, "#f0824a")
    svg += block(0, -150, 128, 62, wall) + "".join(arch(x, -180, 12, 22, dark) for x in range(-44, 45, 22))
    svg += onion_dome(0, -214, 86, teal) + rect(-172, -112, 344, 112, 0, "#f7dcae")
    svg += _battlements(0, -112, 344, "#f7dcae")
    svg += rect(-172, -100, 344, 8, 0, teal)
    svg += "".join(arch(x, -18, 30, 66, "#fff8e6") + arch(x, -18, 22, 60, dark) for x in (-142, -98, 98, 142))
    svg += rect(-66, -164, 132, 164, 0, wall) + _battlements(0, -164, 132, wall)
    svg += rect(66, -112, 10, 112, 0, dark, opacity=0.2)
    doorway = "M-42 0V-84Q-42 -120 0 -144Q42 -120 42 -84V0Z"
    svg += path(doorway, teal) + place(path(doorway, GOLD), scale=0.86) + place(path(doorway, dark), scale=0.78)
    return Piece(svg + glow(0, -40, 56) + _steps(14, 150, 3, "#f0cf9a"), 420, 410)


def tiered_tower():
    svg = glow(0, -180, 250, "#ffb45a", 0.4) + block(0, 0, 250, 30, "#a59cb4") + rect(-132, -34, 264, 8, 3, "#c9c0d2")
    y = -34
    for width in (170, 140, 110, 80):
        svg += paper_wall(y, width, 56, "#c93b36") + swept_roof(y - 52, width + 104, 32, "#2f7580")
        svg += lantern(-width / 2 - 44, y - 42, 0.95) + lantern(width / 2 + 44, y - 42, 0.95)
        y -= 78
    svg += line(f"M0 {y - 6}v-52", GOLD, 5)
    svg += "".join(ellipse(0, y - 16 - 11 * k, 15 - 3.5 * k, 3.5, GOLD) for k in range(3))
    return Piece(svg + circle(0, y - 60, 7, GOLD) + arch(0, -34, 34, 44, "#5a2428") + _steps(8, 110, 5, "#c9c0d2"), 290,
                 414)


def castle(wall, roof, flag):
    svg = "".join(turret(side * 62, -80, 46, 150, shaded(wall, 0.06), roof) for side in (-1, 1))
    svg += turret(0, -80, 66, 216, wall, lit(roof, 0.15)) + pennant(0, -380, flag)
    svg += rect(-140, -96, 280, 96, 0, wall) + _battlements(0, -96, 280, wall)
    svg += rect(-140, -14, 280, 14, 0, shaded(wall, 0.14))
    for side in (-1, 1):
        svg += turret(side * 146, 2, 54, 150, wall, roof) + pennant(side * 146, -218, flag, 24)
        svg += arch(side * 88, -38, 18, 34, LAMPLIGHT)
    svg += path("M-54 0V-120L0 -166L54 -120V0Z", lit(wall, 0.5)) + line("M-60 -116L0 -168L60 -116", roof, 9)
    svg += circle(0, -118, 15, roof) + sparkle(0, -118, 13) + arch(0, 0, 62, 88, roof) + arch(0, 0, 48, 80, LAMPLIGHT)
    return Piece(svg + line("M0 -78V0", "#e0a35c", 2.5) + _steps(16, 120, 2, wall), 360, 410)


def ice_castle():
    body = castle("#d5efff", "#3f9be6", "#ff5f7a")
    drifts = "".join(plants.crystals("#8fe0ff").at(x, 8, scale) + ellipse(x, 10, 44, 12, SNOW)
                     for x, scale in ((-186, 1.3), (-96, 0.7), (104, 0.8), (188, 1.1)))
    glints = "".join(sparkle(x, y, size) for x, y, size in ((-104, -262, 13), (48, -350, 15), (122, -246, 10)))
    return Piece(glow(0, -190, 260, "#d8f8ff") + body.svg + drifts + glints, 400, body.height)


def waterfall_temple():
    cliff, stone = "#7d8577", "#dccb92"
    svg = ellipse(0, -2, 214, 38, "#d8d08c") + ellipse(0, -4, 202, 31, "#3fcfc4")
    svg += path("M-190 -14L-176 -120L-150 -140L-140 -214H140L154 -150L178 -128L192 -14Q0 -34 -190 -14", cliff)
    svg += path("M84 -214H140L154 -150L178 -128L192 -14L110 -22L118 -110Z", shaded(cliff))
    svg += line("M-160 -96h52M-130 -160h50M-170 -50h40M-110 -66h36M76 -130h44M124 -76h46", shaded(cliff, 0.3), 4)
    svg += path(
        "M-152 -204Q-150 -232 0 -232Q150 -232 152 -204q-20 22 -42 4q-24 24 -50 0h-120q-24 26 -48 2q-24 16 -44 -6",
        "#55b84e")
    for k, width in enumerate((220, 176, 132)):
        svg += block(0, -218 - 32 * k, width, 32, stone)
        svg += rect(-width / 2 - 4, -253 - 32 * k, width + 8, 7, 2, lit(stone, 0.5))
        svg += line(f"M{-width / 2 + 12} {-232 - 32 * k}h{width - 24}", shaded(stone, 0.3), 5, stroke_dasharray="5 13")
    svg += block(0, -316, 82, 54, stone) + block(0, -368, 102, 13, "#2fae8c") + block(0, -381, 58, 15, stone)
    svg += arch(0, -316, 34, 42, "#27484a") + glow(0, -336, 44, "#7dffc8", 0.9)
    svg += path("M0 -350l9 13l-9 13l-9 -13Z", "#9dffd6")
    svg += path("M-18 -316H18L28 -216Q48 -212 50 -180L56 -16H-56L-50 -180Q-48 -212 -28 -216Z", "#6fdcec")
    svg += line("M-8 -308L-14 -220Q-34 -200 -38 -30M8 -300L14 -220Q34 -200 38 -30M-10 -196V-30M12 -170V-30", "#fff", 5,
                opacity=0.75, stroke_dasharray="38 22")
    svg += "".join(circle(x, -18 - (k % 2) * 7, 17 + (k % 3) * 3, "#f2ffff") for k, x in enumerate(range(-66, 67, 22)))
    svg += line("M-132 -200q-8 30 0 58M-96 -198q6 22 0 40M104 -198q8 36 -2 70", "#3f9a48", 7, stroke_dasharray="1 9")
    svg += plants.palm().at(-132, -214, 0.8) + plants.palm().at(134, -214, 0.7, flip=True)
    return Piece(svg + plants.fern("#35a85a").at(-180, 0, 1.3) + plants.fern("#35a85a").at(182, 0, 1.2), 420, 400)


def clock_tower():
    brick, roof, trim = "#c9694a", "#3f7f78", "#ffeccb"
    hall = cottage(trim, "#9c3f36", LAMPLIGHT, timbered=True)
    svg = hall.at(-96, 0, 1.25, flip=True) + hall.at(100, 0, 1.25) + block(0, 4, 92, 216, brick)
    svg += line(
        "".join(f"M{x} {y}h14" for x, y in ((-36, -96), (14, -110), (-30, -184), (20, -176), (-40, -30), (26, -52))),
        lit(brick), 4)
    svg += rect(-50, -84, 100, 8, 2, trim) + arch(0, 4, 50, 70, trim) + arch(0, 4, 38, 63, "#5d3528")
    svg += arch(0, -120, 28, 54, trim) + arch(0, -124, 19, 45, LAMPLIGHT) + block(0, -206, 112, 100, trim)
    svg += rect(-62, -212, 124, 10, 3, shaded(brick)) + circle(0, -257, 42, shaded(WOOD)) + circle(0, -257, 38, GOLD)
    svg += circle(0, -257, 33, "#fffdf4")
    svg += "".join(place(line("M0 -29v4", WOOD, 2.5), 0, -257, turn=30 * k) for k in range(12))
    svg += line("M-15 -267L0 -257L19 -275", "#4a2a14", 4) + cone(0, -304, 140, 88, roof)
    svg += arch(-2, -316, 16, 26, LAMPLIGHT)
    return Piece(svg + pennant(0, -388, "#e8503f", 24), 330, 412)


def observatory():
    wall, dome = "#d9cdf5", "#4a58c4"
    svg = glow(0, -190, 260, "#b9a0ff", 0.5) + turret(-128, -10, 48, 290, wall, "#8a4fd0")
    svg += glow(-128, -384, 60) + sparkle(-128, -384, 24, "#fff3b0")
    svg += block(0, 0, 310, 70, shaded(wall, 0.1)) + _battlements(0, -70, 310, shaded(wall, 0.1))
    svg += block(16, -60, 184, 110, wall)
    telescope = rect(0, -14, 110, 28, 0, "#e0a030") + rect(96, -19, 56, 38, 3, GOLD)
    telescope += rect(0, -10, 150, 6, 0, "#fff3b0", opacity=0.7)
    svg += path("M-80 -172A96 100 0 0 1 112 -172Z", dome)
    svg += path("M16 -272A96 100 0 0 1 112 -172H76Q72 -244 16 -272", shaded(dome))
    svg += line("M12 -270Q-44 -244 -46 -174M14 -270Q-8 -230 -6 -174", lit(dome), 2.5)
    svg += path("M22 -271Q62 -240 64 -172H28Q30 -230 14 -271Z", "#1c1848")
    svg += place(telescope + rect(146, -22, 12, 44, 4, "#e0a030") + ellipse(158, 0, 5, 18, "#aef0ff"), 42, -212,
                 turn=-42)
    svg += rect(-86, -178, 204, 12, 5, GOLD) + "".join(arch(x, -104, 22, 44, LAMPLIGHT) for x in (-44, -4, 36, 80))
    svg += "".join(circle(x, -38, 11, LAMPLIGHT) for x in (-116, -70, 70, 116)) + arch(0, 0, 56, 70, GOLD)
    return Piece(svg + arch(0, 0, 44, 63, "#3a2c80") + sparkle(0, -34, 13, GOLD) + _steps(16, 110, 2, wall), 330, 410)


def sky_castle():
    body = castle("#fff6ee", "#f59ac0", GLASS)
    rainbow = "".join(line(f"M{-r} -20A{r} {r * 1.25} 0 0 1 {r} -20", colour, 13, opacity=0.7)
                      for r, colour in ((250, "#ff8f9a"), (238, "#ffd76a"), (226, "#93e09a"), (214, "#8cc8ff")))
    return Piece(rainbow + body.svg, 460, body.height)
