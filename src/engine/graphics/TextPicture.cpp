/*
 * Renders a laid-out text into a picture and draws it where the layout belongs. The constructor
 * settles the margin and wraps the layout, style and colour in a Picture whose closure paints on
 * demand: Write walks the lines and Stamp blends each glyph into the bitmap. Layout measures are
 * in units and bitmap measures in pixels, with pixelsPerUnit between them; Draw converts back and
 * takes the margin off again.
 */
#include "engine/graphics/TextPicture.h"

#include "engine/graphics/Fonts.h"
#include "engine/graphics/Renderer.h"

namespace engine
{
namespace
{

// Below the top of a line, as a share of the font size; this centres capitals in the line.
constexpr float kBaseline = 0.86f;
constexpr int kMaxSide = 4096;

struct Ink
{
    Color color;
    float outline; // pixels
};

Bitmap::Pixel PixelOf(Color color)
{
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255); };
    return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

void Stamp(Bitmap& bitmap, const Glyph& glyph, int penX, int baseline, Bitmap::Pixel ink)
{
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    // Both loops are clipped to the bitmap, so a glyph that hangs over an edge loses only what
    // lies outside.
    for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x)
        {
            // Straight-alpha blending: 128 over an opaque pixel leaves 127 of it, and the colours
            // mix 128 to 127. Skipping 0 also keeps mix from dividing by zero on an empty pixel.
            const int over = glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] * ink.a / 255;
            if (over == 0)
                continue;
            Bitmap::Pixel& p = bitmap.At(left + x, top + y);
            const int under = p.a * (255 - over) / 255;
            const auto mix = [&](int a, int b) {
                return static_cast<std::uint8_t>((a * over + b * under) / (over + under));
            };
            p = {mix(ink.b, p.b), mix(ink.g, p.g), mix(ink.r, p.r), static_cast<std::uint8_t>(over + under)};
        }
}

void Write(Bitmap& bitmap, const TextLayout& layout, const TextStyle& style, Ink ink, float pixelsPerUnit, int margin)
{
    Fonts& fonts = Fonts::Instance();
    const float fontSize = layout.fontSize * pixelsPerUnit;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    float baseline = static_cast<float>(margin) + kBaseline * fontSize;
    for (const TextLayout::Line& line : layout.lines)
    {
        float pen = static_cast<float>(margin) + (layout.size.x - line.width) * style.alignment.x * pixelsPerUnit;
        for (const char32_t c : line.text)
        {
            Stamp(bitmap, fonts.Render(c, pixelSize, ink.outline), static_cast<int>(std::lround(pen)),
                  static_cast<int>(std::lround(baseline)), PixelOf(ink.color));
            pen += fonts.Advance(c) * fontSize;
        }
        baseline += style.lineSpacing * fontSize;
    }
}

Picture Rendered(const TextLayout& layout, const TextStyle& style, Color color, float pixelsPerUnit, int margin)
{
    const auto side = [&](float units) {
        return std::min(static_cast<int>(std::ceil(units * pixelsPerUnit)) + 2 * margin, kMaxSide);
    };
    const int width = side(layout.size.x);
    const int height = side(layout.size.y);
    // Captured by value, since the closure can run after the caller's layout and style are gone.
    return Picture(width, height, [=] {
        Bitmap bitmap(width, height);
        // The outline shrinks with the letters.
        if (const float outline = style.outline * layout.fontSize / style.fontSize * pixelsPerUnit; outline > 0)
            Write(bitmap, layout, style, {style.outlineColor, std::ceil(outline * 4) / 4}, pixelsPerUnit, margin);
        // The letters go on last, so that they cover the inner part of the outlines, their
        // neighbours' included.
        Write(bitmap, layout, style, {color, 0}, pixelsPerUnit, margin);
        return bitmap;
    });
}

} // namespace

// The margin has to be declared before the picture, whose initialiser uses it. Font size 40,
// outline 2 and 1.5 pixels per unit give (10 + 2) * 1.5 + 2 = 20.
TextPicture::TextPicture(const TextLayout& layout, const TextStyle& style, Color color, float pixelsPerUnit)
    : m_color(color), m_pixelsPerUnit(pixelsPerUnit),
      m_margin(static_cast<int>((layout.fontSize / 4 + style.outline) * pixelsPerUnit) + 2),
      m_layoutHeight(layout.size.y), m_picture(Rendered(layout, style, color, pixelsPerUnit, m_margin))
{}

void TextPicture::Draw(Renderer& renderer, Vec2 corner, const Transform& toScreen, float alpha, Material material) const
{
    const float margin = static_cast<float>(m_margin) / m_pixelsPerUnit;
    const Vec2 size =
        Vec2{static_cast<float>(m_picture.Width()), static_cast<float>(m_picture.Height())} / m_pixelsPerUnit;
    // Measured from the top, where the first line starts: the part of a pixel gained by rounding
    // the height up then falls below the text instead of shifting it.
    const Vec2 min = corner + Vec2{-margin, m_layoutHeight + margin - size.y};
    renderer.Draw(
        m_picture,
        {.rect = {min, min + size}, .toScreen = toScreen, .tint = kWhite.WithAlpha(alpha), .material = material});
}

} // namespace engine
