#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/TextLayout.h"

#include <optional>
#include <string>

namespace engine
{

class TextPicture;

// Plain text in the node's rectangle: it wraps, then shrinks to fit. It is laid out and rendered only on a change.
class Label final : public Drawable
{
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);

    // At the full font size: the width without wrapping, and the height when wrapped to the node's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The text does not fit even at its smallest.
    bool Overflows() { return Layout().overflows; }
    bool LacksGlyphs() const;

    void OnActiveChange(bool isActive) override;
    void Draw(Renderer& renderer, const Transform& toScreen, float alpha) override;

private:
    const TextLayout& Layout();

    std::string m_text;
    TextStyle m_style;
    std::optional<TextLayout> m_layout;
    Vec2 m_layoutBox;
    std::unique_ptr<TextPicture> m_picture;
};

} // namespace engine
