/*
 * Lays a text out to the box's width and draws it from a bottom left corner found by taking the
 * layout's height from the box's top.
 */
#include "engine/graphics/Overlay.h"

#include "engine/graphics/TextPicture.h"

namespace engine
{

void Overlay::DrawText(std::string_view text, const Rect& box, float fontSize, Color color)
{
    const TextStyle style{.fontSize = fontSize, .alignment = {0, 1}};
    const TextLayout layout = TextLayout::Fit(text, style, {box.Width(), 0});
    const Vec2 corner{box.min.x, box.max.y - layout.size.y};
    TextPicture(layout, style, color, 1).Draw(m_renderer, corner, {}, 1, Material::Default);
}

} // namespace engine
