/*
 * Caches text in two stages: a layout fitted to the node, and a picture rendered from it. A new
 * text or style drops the layout, and Layout drops the picture whenever it fits the text anew.
 * Draw asks for the layout first, so it does not show a picture of an old one.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Fonts.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextPicture.h"
#include "engine/scene/Node.h"

namespace engine
{

Label::Label() = default;
// Defined here because the unique_ptr needs the complete TextPicture to delete it, and the header
// only declares that class.
Label::~Label() = default;

void Label::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_layout.reset();
}

void Label::SetStyle(const TextStyle& style)
{
    if (std::exchange(m_style, style) != style)
        m_layout.reset();
}

float Label::PreferredWidth() const
{
    return TextLayout::Fit(m_text, m_style, {}).size.x;
}

float Label::PreferredHeight() const
{
    return TextLayout::Fit(m_text, m_style, {GetNode().Size().x, 0}).size.y;
}

bool Label::LacksGlyphs() const
{
    // Spaces and control characters such as a newline are not looked up.
    return std::ranges::any_of(DecodeUtf8(m_text), [](char32_t c) { return c > ' ' && !Fonts::Instance().Has(c); });
}

const TextLayout& Label::Layout()
{
    // A resize of the node is noticed here, by comparing its size with that of the last fit.
    if (const Vec2 box = GetNode().Size(); !m_layout || box != m_layoutBox)
    {
        m_layout = TextLayout::Fit(m_text, m_style, box);
        m_layoutBox = box;
        m_picture.reset();
    }
    return *m_layout;
}

// Hidden labels pile up, one for every level that the map has shown, so they keep no texture.
void Label::OnActiveChange(bool isActive)
{
    if (!isActive)
        m_picture.reset();
}

void Label::Draw(Renderer& renderer, const Transform& toScreen, float alpha)
{
    if (m_text.empty())
        return;

    const TextLayout& layout = Layout();
    const float pixelsPerUnit = renderer.TextDensity(toScreen);
    // The picture is made opaque and the alpha applied when it is drawn, so a fade does not render
    // the text again.
    const Color color = GetColor().WithAlpha(1);
    if (!m_picture || !m_picture->Serves(color, pixelsPerUnit))
        m_picture = std::make_unique<TextPicture>(layout, m_style, color, pixelsPerUnit);

    // Across a rectangle from 0 to 100, a text 60 wide with an alignment of 0.5 begins at 50 - 30
    // = 20.
    const Vec2 corner = GetNode().LocalRect().At(m_style.alignment) - layout.size * m_style.alignment;
    m_picture->Draw(renderer, corner, toScreen, GetColor().a * alpha, GetMaterial());
}

} // namespace engine
