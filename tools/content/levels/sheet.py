"""Draws a city's layouts side by side, for looking them over."""

from html import escape

TILE_WIDTH, TILE_HEIGHT, EDGE = 26, 32, 3
CELL_WIDTH, CELL_HEIGHT, COLUMNS = 395, 310, 5
LAYER_COLOURS = ("#d9c9a3", "#efe2c0", "#fff8e6", "#ffffff", "#fff2b0")


def contact_sheet(layouts):
    rows = -(-len(layouts) // COLUMNS)
    cells = "".join(
        f'<g transform="translate({at % COLUMNS * CELL_WIDTH} {at // COLUMNS * CELL_HEIGHT})">{_figure(layout)}</g>'
        for at, layout in enumerate(layouts)
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL_WIDTH}" height="{rows * CELL_HEIGHT}">'
        f'<rect width="100%" height="100%" fill="#2f5f7a"/>{cells}</svg>'
    )


def _figure(layout):
    left = (CELL_WIDTH - (max((place.x for place in layout.places), default=0) + 2) * TILE_WIDTH / 2) / 2
    parts = [
        f'<text x="{CELL_WIDTH / 2}" y="24" text-anchor="middle" font-size="20" fill="white">'
        f"{escape(layout.name)} ({layout.pairs})</text>"
    ]
    for z, y, x in sorted(layout.places, key=lambda place: (place.z, place.x + place.y)):
        for shift, paint in ((EDGE, 'fill="#17564f"'), (0, f'fill="{LAYER_COLOURS[z]}" stroke="#8a744a"')):
            parts.append(
                f'<rect x="{left + x * TILE_WIDTH / 2 - z * EDGE + shift}" y="{40 + y * TILE_HEIGHT / 2 - z * EDGE + shift}" '
                f'width="{TILE_WIDTH}" height="{TILE_HEIGHT}" rx="3" {paint}/>'
            )
    return "".join(parts)
