"""The large things of a landscape: skies, mountain ranges, fields and pools."""

from artkit.svg import circle, clipped, ellipse, line, mix, path, rect

from .brush import SNOW, blob, faded, glow, lit, place, shaded, sparkle, through


SKY_LANTERN = (glow(0, 0, 34, "#ffb45a", 0.8) + path("M-6 10L-10 -8Q0 -18 10 -8L6 10Z", "#ffc46a")
               + ellipse(0, 8, 5, 3, "#fff6d0"))
SNOWFLAKE = circle(0, 0, 5, "#fff", opacity=0.85) + circle(30, 44, 3, "#fff", opacity=0.7)
FALLING_LEAF = path("M-11 6Q-8 -10 11 -7Q8 10 -11 6", "#ec7a28") + line("M-14 8L6 -4", "#b8481c", 1.4)
FIREFLY = glow(0, 0, 20, "#fff3a0", 0.8) + circle(0, 0, 2.6, "#fffbd8")


def cloud(x, y, scale, colour="#ffffff", opacity=1.0, flip=False):
    outline = "M-110 0a26 26 0 0 1 10 -50a40 40 0 0 1 58 -28a52 52 0 0 1 98 10a34 34 0 0 1 46 26a22 22 0 0 1 4 42Z"
    belly = path("M-140 0v-22q46 20 80 2q44 18 84 -2q50 22 110 -2V0Z", mix(colour, "#9ab4f0", 0.24))
    return faded(place(path(outline, colour) + clipped(path(outline, "#fff"), belly), x, y, scale, flip=flip), opacity)


def sun(x, y, radius):
    return (glow(x, y, radius * 5.5, "#fff4c4", 0.85) + circle(x, y, radius * 1.25, "#fffbe0", opacity=0.35)
            + circle(x, y, radius, "#fffbe0"))


def moon(x, y, radius):
    craters = circle(-16, -12, 9, "#f0e0b8") + circle(14, 14, 12, "#f0e0b8") + circle(16, -22, 5, "#f0e0b8")
    return glow(x, y, radius * 4, "#ffeccc", 0.5) + place(circle(0, 0, 50, "#fff6d8") + craters, x, y, radius / 50)


def star(rng, x, y):
    if rng.random() < 0.16:
        return sparkle(x, y, rng.uniform(6, 12), "#fff6d0", 0.9)
    return circle(x, y, rng.uniform(1, 2.4), "#fff", opacity=rng.uniform(0.35, 0.9))


def birds(x, y, colour):
    wings = line("M-14 -3Q-6 -9 0 0Q6 -9 14 -3", colour, 2.8)
    return place(wings, x, y) + place(wings, x + 38, y - 20, 0.8, -10) + place(wings, x + 58, y + 12, 0.65, 8)


def ripple(x, y, scale=1.0, opacity=0.4):
    return place(line("M-24 0q6 5 12 0q6 5 12 0q6 5 12 0q6 5 12 0", "#fff", 2.6, opacity=opacity), x, y, scale)


# One mountain of each kind of range, standing on (x, y).

def hills(rng, x, y, height, colour):
    h, r = height * 0.72, height * rng.uniform(1.7, 2.3)
    fall = f"C{r * 0.4} {-h} {r * 0.55} {-h * 0.15} {r} 0"
    svg = path(f"M{-r} 0C{-r * 0.55} {-h * 0.15} {-r * 0.4} {-h} 0 {-h}{fall}Z", colour)
    svg += path(f"M0 {-h}{fall}H{r * 0.2}C{r * 0.42} {-h * 0.4} {r * 0.25} {-h * 0.92} 0 {-h}", shaded(colour, 0.07))
    return place(svg, x, y)


def dunes(rng, x, y, height, colour):
    h, r = height * 0.75, height * rng.uniform(1.8, 2.4)
    fall = f"Q{r * 0.4} {-h * 0.3} {r} 0"
    svg = path(f"M{-r} 0Q{-r * 0.4} {-h * 0.85} 0 {-h}{fall}Z", lit(colour, 0.28))
    return place(svg + path(f"M0 {-h}{fall}H{-r * 0.2}C{r * 0.35} {-h * 0.3} {-r * 0.22} {-h * 0.55} 0 {-h}", colour),
                 x, y)


def peaks(rng, x, y, height, colour):
    width = rng.uniform(1.0, 1.3)

    def facet(points, fill, opacity=1.0):
        return path(through((x + u * height * width, y - v * height) for u, v in points) + "Z", fill, opacity=opacity)

    rock = [(-1, 0), (-0.52, 0.5), (-0.4, 0.56), (0, 1), (0.32, 0.62), (0.46, 0.56), (1, 0)]
    snow = [(-0.33, 0.637), (0, 1), (0.32, 0.62), (0.16, 0.68), (0.08, 0.55), (-0.06, 0.68), (-0.2, 0.56),
            (-0.21, 0.68)]
    shade = [(0, 1), (0.32, 0.62), (0.46, 0.56), (1, 0), (0.2, 0), (0.02, 0.34), (0.12, 0.52), (-0.02, 0.74)]
    return facet(rock, colour) + facet(snow, mix(colour, SNOW, 0.66)) + facet(shade, "#2c2078", 0.16)


def pillars(rng, x, y, height, colour):
    def pillar(dx, h, fill):
        r = h * 0.5
        fall = f"C{r * 0.75} {-h} {r * 0.45} {-h * 0.3} {r * 1.3} 0"
        svg = path(f"M{-r * 1.3} 0C{-r * 0.4} {-h * 0.3} {-r * 0.7} {-h} 0 {-h}{fall}Z", fill)
        svg += path(f"M0 {-h}{fall}H{r * 0.3}C{r * 0.1} {-h * 0.4} {r * 0.45} {-h * 0.9} 0 {-h}", shaded(fill, 0.1))
        return place(svg, x + dx, y)

    side = rng.choice((-1, 1))
    return pillar(0, height, colour) + pillar(side * height * 0.55, height * rng.uniform(0.5, 0.7), lit(colour, 0.08))


# What lies flat on open land. Each returns a painter that fills an oval of about FEATURE_SIZE around the origin.

FEATURE_SIZE = (170, 62)


def _plot(soil):
    outline = "M-128 -50H160L128 56H-160Z"
    return line(outline, shaded(soil, 0.12), 14) + path(outline, soil)


def flower_field(colours, flower):
    def paint(rng):
        svg, first = _plot("#5aab4c"), rng.randrange(len(colours))
        for row in range(5):
            colour, left, y = colours[(first + row) % len(colours)], -122 - 6.5 * row, -36 + 21.5 * row
            svg += line(f"M{left} {y - 8}h270", shaded(colour, 0.22), 13)
            svg += "".join(flower(colour).at(left + 13.5 * k, y + 3 + (k % 2) * 3, 0.82) for k in range(21))
        return svg

    return paint


def crop_field(soil, crop):
    def paint(rng):
        svg = _plot(soil)
        for row in range(3):
            left, y = -120 - 10 * row, -26 + 35 * row
            svg += line(f"M{left} {y}h262", shaded(soil), 8)
            svg += line(f"M{left} {y - 3}h262", "#7c9a3c", 7, stroke_dasharray="4 14")
            svg += "".join(crop.at(left + 24 + 54 * k, y + 2, rng.uniform(0.6, 0.85)) for k in range(5))
        return svg

    return paint


def pool(water, bank, edging, lilies=None):
    def paint(rng):
        outline = blob(rng, 0, 0, 146, 50)
        svg = line(outline, bank, 22) + path(outline, shaded(water, 0.16)) + place(path(outline, water), 0, 4, 0.94)
        svg += rect(-70, -8, 64, 4, 2, "#fff", opacity=0.5) + rect(-40, 4, 84, 4, 2, "#fff", opacity=0.35)
        svg += ripple(70, -12, 0.8)
        for x, y in ((-84, 14), (24, 26), (84, 10), (10, -22)) if lilies else ():
            svg += ellipse(x, y, 16, 6.5, "#4fb868")
            svg += place(path("M-9 -9L-4 -6L0 -13L4 -6L9 -9Q8 1 0 1Q-8 1 -9 -9", lilies), x, y)
        return svg + edging.at(-128, -24, 0.8) + edging.at(122, -26, 0.7) + edging.at(138, 40, 0.85)

    return paint
