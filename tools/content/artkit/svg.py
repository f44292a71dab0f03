"""SVG elements, paints and documents.

Shapes take `fill, stroke, width` and then any attribute, with underscores for hyphens. Gradients and blurs spell
themselves out in their ids, so `picture` can define just those that a drawing uses.
"""

import hashlib
import math
import re

from pictures import Picture


def element(tag, *children, **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{join(children)}</{tag}>" if children else f"<{tag}{text}/>"


def join(pieces):
    """Flattens nested lists and generators of SVG text."""
    return pieces if isinstance(pieces, str) else "".join(map(join, pieces))


def _shape(tag, fill, stroke, thickness, **attributes):
    return element(tag, fill=fill or "none", stroke=stroke, stroke_width=thickness if stroke else None, **attributes)


def rect(x, y, w, h, radius, fill, stroke=None, width=4, **attributes):
    return _shape("rect", fill, stroke, width, x=x, y=y, width=w, height=h, rx=radius, **attributes)


def circle(x, y, radius, fill, stroke=None, width=4, **attributes):
    return _shape("circle", fill, stroke, width, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, fill, stroke=None, width=4, **attributes):
    return _shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def path(outline, fill, stroke=None, width=4, **attributes):
    return _shape("path", fill, stroke, width, d=outline, **attributes)


def line(outline, stroke, width=4, **attributes):
    return path(outline, None, stroke, width, **attributes)


def numeral(x, y, size, digits, fill, stroke=None, width=6):
    """Digits or signs centred on a point. Never words: those are translated."""
    return element(
        "text", str(digits), x=x, y=y + size * 0.36, font_family="Dosis", font_weight=800, font_size=size,
        text_anchor="middle", fill=fill, stroke=stroke, stroke_width=width if stroke else None, paint_order="stroke",
    )


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    """Moves pieces to a point, turned clockwise by `turn` degrees. `scale` is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*children, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx} {sy})", **attributes)


def mirrored(*children):
    """The pieces and their reflection in x = 0."""
    return join(children) + at(0, 0, *children, scale=(-1, 1))


def around(count, *children, start=0):
    """Copies of the pieces, turned evenly about the origin."""
    return join(at(0, 0, *children, turn=start + 360 * i / count) for i in range(count))


def clipped(shape, *children):
    name = "clip" + hashlib.sha256(shape.encode()).hexdigest()[:8]
    return element("clipPath", shape, id=name) + group(*children, clip_path=f"url(#{name})")


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star_outline(outer, inner, points=5):
    corners = ((inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points))
    return polygon((radius * math.sin(angle), -radius * math.cos(angle)) for radius, angle in corners)


def _paint(kind, colours):
    return f"url(#{kind}-{'-'.join(colour.lstrip('#') for colour in colours)})"


def vertical(*colours):
    """A top-to-bottom gradient of "#rrggbb" or "#rrggbbaa" colours."""
    return _paint("vertical", colours)


def diagonal(*colours):
    return _paint("diagonal", colours)


def radial(*colours):
    return _paint("radial", colours)


def blur(radius):
    """A value for the `filter` attribute; the radius is a whole number."""
    return f"url(#blur-{radius})"


def mix(first, second, share):
    """The "#rrggbb" colour that lies `share` of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def _definition(name):
    kind, *values = name.split("-")
    if kind == "blur":
        effect = element("feGaussianBlur", stdDeviation=values[0])
        return element("filter", effect, id=name, x="-60%", y="-60%", width="220%", height="220%")
    stops = [
        element("stop", offset=i / (len(values) - 1), stop_color="#" + value[:6], stop_opacity=int(value[6:] or "ff", 16) / 255)
        for i, value in enumerate(values)
    ]
    if kind == "radial":
        return element("radialGradient", stops, id=name)
    return element("linearGradient", stops, id=name, x2=int(kind == "diagonal"), y2=1)


def picture(asset_path, width, height, *body, origin=(0, 0), border=None, pivot=None, density=None):
    """A finished sprite. `origin` is where the drawing's (0, 0) lies, from the picture's top left."""
    body = join(body)
    names = sorted(set(re.findall(r"url\(#((?:vertical|diagonal|radial|blur)-[^)]+)\)", body)))
    document = element(
        "svg", element("defs", map(_definition, names)), body,
        xmlns="http://www.w3.org/2000/svg", width=width, height=height,
        viewBox=f"{-origin[0]} {-origin[1]} {width} {height}", stroke_linecap="round", stroke_linejoin="round",
        data_border=border and " ".join(map(str, border)), data_pivot=pivot and " ".join(map(str, pivot)),
        data_density=density,
    )
    return Picture(asset_path, document)


def icon(asset_path, size, *body, **options):
    """A square sprite drawn about its centre."""
    return picture(asset_path, size, size, *body, origin=(size / 2, size / 2), **options)
