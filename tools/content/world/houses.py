"""The houses of the cities, and the things their people leave about."""

from artkit.svg import circle, ellipse, line, path, rect

from .brush import GOLD, LAMPLIGHT, SNOW, WOOD, Piece, arch, block, cone, glow, lit, pennant, place, shaded

GLASS = "#5fb0dc"


def window(x, y, pane=GLASS, frame="#fffaf0"):
    return (rect(x - 8, y - 10, 16, 20, 3, frame) + rect(x - 6, y - 8, 12, 16, 2, pane)
            + line(f"M{x} {y - 8}v16M{x - 6} {y}h12", frame, 1.5))


def cottage(wall, roof, pane=GLASS, timbered=False, snowy=False):
    """A gabled house seen from its front corner."""
    svg = rect(0, -50, 52, 50, 0, shaded(wall, 0.16)) + path("M-52 0V-50L-21 -86L10 -50V0Z", wall)
    if timbered:
        svg += line("M-51 -1V-48H9V-1M-21 -84V-48M-38 -48L-21 -66L-4 -48M51 -1V-46", shaded(WOOD), 3)
    else:
        svg += circle(-21, -60, 7, "#fffaf0") + circle(-21, -60, 5, pane)
    svg += rect(-52, -6, 104, 6, 0, shaded(wall, 0.3)) + path("M-21 -90H30L60 -46H12Z", SNOW if snowy else roof)
    svg += line("M-7 -76H36M3 -61H46", "#d5e6f7" if snowy else shaded(roof, 0.16), 2.2)
    svg += block(22, -82, 13, 22, "#b9705a") + rect(13, -107, 18, 6, 2, SNOW if snowy else "#8d5142")
    svg += line("M-56 -47L-21 -88L13 -47", shaded(roof), 7)
    if snowy:
        svg += line("M-57 -51L-21 -93L14 -50H57", SNOW, 8)
    svg += arch(-7, 0, 17, 32, shaded(roof, 0.3)) + window(-35, -26, pane) + window(31, -26, pane)
    return Piece(svg + rect(-45, -16, 20, 5, 2, SNOW if snowy else "#4ea550"), 112, 106)


def townhouse(wall, roof, pane=GLASS):
    """A tall narrow house with a bell gable."""
    gable = "M-36 -88Q-18 -92 -18 -114Q-6 -134 6 -114Q6 -92 24 -88"
    svg = (rect(10, -86, 32, 86, 0, shaded(wall, 0.22)) + path("M-6 -118H20L46 -84H10Z", roof)
           + path(gable + "V0H-36Z", wall) + line(gable, "#fffaf0", 4) + circle(-6, -104, 5, "#fffaf0"))
    svg += "".join(window(x, y, pane) for x, y in ((-20, -72), (8, -72), (-20, -46), (8, -46), (-20, -19)))
    return Piece(svg + arch(8, 0, 16, 29, shaded(roof, 0.3)), 82, 126)


def onion_dome(x, y, radius, colour):
    svg = (path("M-38 0C-72 -44 -22 -66 0 -96C22 -66 72 -44 38 0Z", colour)
           + path("M0 -96C22 -66 72 -44 38 0H16C38 -40 10 -64 0 -96", shaded(colour))
           + line("M-30 -22Q-32 -44 -14 -62", lit(colour, 0.55), 5) + rect(-42, -4, 84, 9, 4, GOLD)
           + line("M0 -94V-114", GOLD, 4) + circle(0, -104, 6, GOLD))
    return place(svg, x, y, radius / 50)


def adobe(wall, cloth, domed=False):
    svg = block(26, 0, 52, 44, shaded(wall, 0.06)) + block(-16, 0, 66, 66, wall)
    svg += rect(-52, -70, 72, 7, 3, lit(wall, 0.5))
    svg += onion_dome(-16, -72, 26, cloth) if domed else "".join(circle(x, -56, 2.6, WOOD) for x in range(-40, 12, 12))
    svg += arch(-22, 0, 20, 32, "#6d3f35") + arch(32, -16, 11, 18, "#6d3f35") + path("M-40 -44H-4L2 -30H-46Z", cloth)
    return Piece(svg + line("M-31 -42l-3 10M-13 -42l3 10", "#fff6e0", 4), 104, 112 if domed else 72)


def lantern(x, y, scale=1.0, colour="#ff5a3c"):
    svg = (glow(0, 0, 34, "#ffb45a", 0.75) + ellipse(0, 0, 10, 9, colour) + ellipse(0, 0, 4.5, 8.5, lit(colour, 0.55))
           + rect(-4, -11, 8, 3, 0, GOLD) + rect(-4, 8, 8, 3, 0, GOLD) + line("M0 11v6", GOLD, 2))
    return place(svg, x, y, scale)


def swept_roof(y, width, height, colour):
    r = width / 2
    eave = f"M{-r} {y - 12}Q{-r * 0.8} {y + 3} {-r * 0.55} {y}H{r * 0.55}Q{r * 0.8} {y + 3} {r} {y - 12}"
    ribs = "".join(f"M{r * k * 0.1} {y - height + 4}L{r * k * 0.17} {y - 3}" for k in range(-3, 4))
    return (
        path(f"{eave}Q{r * 0.58} {y - 12} {r * 0.4} {y - height}H{-r * 0.4}Q{-r * 0.58} {y - 12} {-r} {y - 12}", colour)
        + line(ribs, shaded(colour), 2) + line(eave, lit(colour, 0.4), 3.5)
        + line(f"M{-r * 0.42} {y - height}H{r * 0.42}", shaded(colour, 0.3), 5))


def paper_wall(y, width, height, post):
    bays = max(2, round(width / 30))
    step = width / bays
    svg = block(0, y, width, height, post)
    for k in range(bays):
        x = -width / 2 + step * k + 5
        svg += rect(x, y - height + 8, step - 10, height - 17, 2, LAMPLIGHT)
        svg += line(f"M{x + step / 2 - 5} {y - height + 8}v{height - 17}M{x} {y - height / 2}h{step - 10}", post, 1.4)
    return svg


def teahouse(post, roof, upper_floor=False):
    svg = rect(-48, -6, 96, 7, 2, "#9b93a8") + paper_wall(-6, 84, 46, post)
    svg += swept_roof(-48, 126, 32, roof)
    if upper_floor:
        svg += paper_wall(-76, 52, 32, post) + swept_roof(-104, 92, 26, roof)
    return Piece(svg + lantern(-54, -38, 0.7) + lantern(54, -38, 0.7), 120, 132 if upper_floor else 84)


def stilt_hut(thatch):
    svg = line("M-30 0V-24M30 0V-24M-30 -4L0 -22L30 -4", shaded(WOOD), 5) + block(0, -24, 68, 40, "#cf9a58")
    svg += rect(-42, -27, 84, 7, 3, WOOD) + arch(-8, -27, 18, 27, "#4d2e22") + cone(0, -58, 108, 56, thatch)
    straw = line("M-8 -92L-30 -60M0 -88L-8 -57M8 -90L22 -60", shaded(thatch, 0.25), 2)
    return Piece(svg + straw + line("M-16 -22L-20 4M0 -22L-2 4M-17 -13h16M-19 -4h17", lit(WOOD), 3), 100, 114)


def turret(x, y, width, height, wall, roof, pane=LAMPLIGHT):
    svg = block(x, y, width, height, wall) + rect(x - width / 2, y - height, width, 12, 0, shaded(wall, 0.25))
    svg += "".join(arch(x - 2, y - height + drop, width * 0.26, 22, pane) for drop in range(42, int(height) - 6, 52))
    return svg + cone(x, y - height, width * 1.4, width * 1.35, roof)


def turret_house(wall, roof):
    svg = turret(28, 0, 34, 78, wall, shaded(roof, 0.1)) + block(-14, 0, 62, 48, wall) + cone(-14, -46, 84, 56, roof)
    svg += glow(-18, -18, 46, opacity=0.45) + arch(-26, 0, 17, 30, LAMPLIGHT) + circle(-2, -25, 7, LAMPLIGHT)
    return Piece(svg + circle(28, -126, 4, GOLD), 100, 128)


def sailboat(hull, sail="#fffaf0"):
    svg = (ellipse(0, 1, 54, 7, "#fff", opacity=0.35) + line("M0 -14V-92", WOOD, 3.5)
           + path("M4 -88Q38 -58 42 -22H4Z", sail) + path("M4 -52H33L38 -40H4Z", hull)
           + path("M-4 -78Q-16 -48 -38 -22H-4Z", shaded(sail, 0.1))
           + path("M-46 -18H50Q42 2 26 2H-28Q-42 0 -46 -18", hull) + line("M-45 -17H49", "#fffaf0", 4))
    return Piece(svg + path("M0 -92l16 -4l-16 -6Z", hull), 100, 102)


def river_boat():
    svg = (ellipse(0, 1, 58, 7, "#ffd9a0", opacity=0.3) + path("M-24 -12Q-24 -40 -4 -40H10Q28 -40 28 -12Z", "#d9a45c")
           + arch(-8, -12, 20, 21, "#5a3434") + path("M-56 -24Q0 -2 56 -26Q46 2 24 2H-26Q-46 2 -56 -24", "#7a3f32"))
    return Piece(svg + line("M42 -18V-58h12", "#5a3434", 3) + lantern(54, -46, 0.8), 112, 62)


def ice_floe():
    outline = "M-46 -8L-24 -22L22 -24L48 -10L30 2L-26 3Z"
    penguin = (ellipse(0, -28, 11, 17, "#2d3558") + ellipse(-2, -25, 7, 12, "#fff") + circle(-4, -38, 1.8, "#fff")
               + path("M-9 -38l-8 3l8 2Z", "#ffa02c"))
    return Piece(place(path(outline, "#a5d4f0"), 0, 8) + path(outline, SNOW) + penguin, 96, 46)


def lantern_post():
    return Piece(line("M-8 0V-68q0 -8 10 -8h12v8", "#5a3434", 4.5) + lantern(14, -56), 40, 80)


def street_lamp():
    svg = (glow(0, -62, 46) + line("M0 0V-52M-6 0H6", "#3c3560", 4.5) + path("M-6 -52L-9 -70H9L6 -52Z", LAMPLIGHT)
           + path("M-12 -69L0 -80L12 -69Z", "#3c3560"))
    return Piece(svg, 26, 80)


def tent(cloth):
    svg = (path("M-50 0L-42 -32H42L50 0Z", "#fff0d4") + path("M-14 0L0 -32L14 0Z", "#6d3f35")
           + line("M-34 -2L-30 -30M34 -2L30 -30", cloth, 7) + cone(0, -32, 104, 36, cloth))
    return Piece(svg + pennant(0, -66, GOLD, 20), 100, 86)


def camel():
    hide = "#c98a48"
    svg = (line("M-20 -30L-23 0M-11 -30L-9 0M12 -30L10 0M19 -30L23 0", shaded(hide), 5) + ellipse(0, -37, 27, 14, hide)
           + circle(-2, -48, 14, hide) + line("M20 -38Q38 -36 36 -64h10", hide, 10) + circle(39, -66, 1.5, "#3a2418"))
    return Piece(svg + path("M-16 -52Q-2 -72 12 -52V-34H-16Z", "#d8434a") + line("M-15 -35H11", GOLD, 3), 76, 70)


def sheep():
    fleece = "".join(circle(x, y, 10, "#fffdf4") for x, y in ((-12, -18), (-4, -24), (7, -23), (10, -16), (-2, -15)))
    head = ellipse(21, -24, 7, 8, "#4a4048") + circle(19, -31, 5, "#fffdf4") + circle(23, -25, 1.4, "#fff")
    return Piece(line("M-10 0V-10M9 0V-10", "#4a4048", 4) + fleece + head, 48, 36)


def snowman():
    svg = (line("M-12 -34L-28 -46M12 -34L28 -44", WOOD, 3) + circle(0, -17, 20, "#cfe2f6") + circle(-2, -19, 18, "#fff")
           + circle(0, -46, 14, "#cfe2f6") + circle(-1, -47, 12.5, "#fff") + line("M-11 -35H11l2 13", "#e2483d", 5)
           + path("M0 -47l13 3l-13 2Z", "#ff8c28") + circle(-5, -50, 1.7, "#333") + circle(4, -50, 1.7, "#333"))
    return Piece(svg + rect(-13, -60, 26, 4, 2, "#39406a") + rect(-8, -72, 16, 14, 2, "#39406a"), 48, 72)


def pumpkins():
    one = (line("M0 -24l3 -7", "#5d7a30", 4) + ellipse(0, -12, 19, 14, "#dd6a18") + ellipse(0, -12, 12, 14, "#f58a22")
           + ellipse(0, -12, 4.5, 14, "#ffa63c"))
    return Piece(place(one, -8) + place(one, 18, 4, 0.66), 54, 32)


def haystack():
    svg = path("M-28 0Q-28 -46 0 -48Q28 -46 28 0Q0 6 -28 0", "#f4c64e")
    svg += path("M0 -48Q28 -46 28 0L10 3Q18 -30 0 -48", "#d9a03a")
    return Piece(svg + line("M-16 -24l-2 9M-6 -36l-2 9M-4 -14v9", "#d9a03a", 2), 56, 48)


def fence():
    return Piece(
        line("M-32 -9H32M-32 -19H32", "#e8d9bd", 3.5) + line("M-26 0V-26M-9 0V-26M9 0V-26M26 0V-26", "#fffaf0", 5), 66,
        28)


def idol():
    stone = "#9fb09a"
    svg = (block(0, 0, 50, 10, shaded(stone, 0.1)) + block(0, -10, 38, 54, stone) + rect(-23, -68, 46, 10, 5, "#55a84e")
           + line("M-13 -46h8M5 -46h8M0 -44v11M-8 -23q8 5 16 0", shaded(stone, 0.45), 3.5))
    return Piece(svg, 50, 68)


def balloon(colour, stripe="#fff3d6"):
    def gore(width, fill):
        return path(f"M{-9 * width} -26C{-62 * width} -66 {-44 * width} -112 0 -112"
                    f"C{44 * width} -112 {62 * width} -66 {9 * width} -26Z", fill)

    basket = line("M-8 -26L-6 -10M8 -26L6 -10", WOOD, 1.5) + rect(-8, -12, 16, 12, 3, WOOD)
    return Piece(basket + gore(1, colour) + gore(0.66, stripe) + gore(0.28, colour), 80, 112)


def pier():
    """A landing stage along the shore, with the day's catch on it."""
    svg = line("M-62 -14V6M-20 -14V6M22 -14V6M62 -14V6", shaded(WOOD), 7) + rect(-70, -16, 140, 8, 2, WOOD)
    svg += path("M-62 -46H62L70 -15H-70Z", "#d9a05e")
    svg += line("".join(f"M{12.4 * k:.0f} -45L{14 * k} -16" for k in range(-4, 5)), "#a8703c", 2)
    svg += rect(-52, -52, 20, 26, 6, "#a8603a") + line("M-52 -45h20M-52 -33h20", "#5c5468", 2)
    svg += "".join(ellipse(x, -43, 4, 9, "#bfe0f0") for x in (20, 29, 38)) + block(29, -25, 32, 17, "#f0c888")
    return Piece(svg + circle(-4, -8, 8, None, "#fff", 5) + line("M-4 -16v0M-4 0v0", "#e8503f", 6), 140, 54)
