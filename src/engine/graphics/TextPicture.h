#pragma once

#include "engine/graphics/Picture.h"
#include "engine/graphics/TextLayout.h"

namespace engine
{

class Renderer;

// A laid-out text rendered in one colour, with its outline, for one density of pixels.
class TextPicture
{
public:
    TextPicture(const TextLayout& layout, const TextStyle& style, Color color, float pixelsPerUnit);

    bool Serves(Color color, float pixelsPerUnit) const { return color == m_color && pixelsPerUnit == m_pixelsPerUnit; }
    // With the layout's bottom left at that corner.
    void Draw(Renderer& renderer, Vec2 corner, const Transform& toScreen, float alpha, Material material) const;

private:
    Color m_color;
    float m_pixelsPerUnit;
    int m_margin; // pixels around the layout, for outlines, accents and descenders
    float m_layoutHeight;
    Picture m_picture;
};

} // namespace engine
