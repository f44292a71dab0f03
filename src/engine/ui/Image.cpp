/*
 * Turns a node's rectangle into quads for the renderer: a plain fill, a single picture, or the
 * nine pieces of a sprite with a border. Image::Draw chooses between them; DrawSliced works out
 * the cuts of each axis and pairs them into a grid.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine
{
namespace
{

// The four cuts across one axis of a nine-sliced sprite: where they fall in the image, and in the picture.
struct Cuts
{
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

Cuts Cut(float from, float to, float lowRim, float highRim, float spriteSize, float rimScale)
{
    // From 0 to 200, with rims of 10, a sprite size of 40 and a scale of 1, the cuts fall at 0,
    // 10, 190 and 200, and at the fractions 0, 0.25, 0.75 and 1. The scale changes only the cuts
    // in the image.
    return {{from, from + lowRim * rimScale, to - highRim * rimScale, to},
            {0, lowRim / spriteSize, 1 - highRim / spriteSize, 1}};
}

// Rims shrink when the image is too small for them.
float RimScale(float length, float rims)
{
    // Rims of 30 in a length of 20 give 2/3, so that they just meet.
    return rims > length ? length / rims : 1;
}

void DrawSliced(Renderer& renderer, const Sprite& sprite, const Rect& rect, Quad quad)
{
    const Sprite::Border& border = sprite.GetBorder();
    // The round ends of a sprite that is sliced only sideways grow with its height.
    const float rimsY = border.top + border.bottom;
    // Without rims above and below, a sprite 20 high in a rectangle 60 high gives 3, and its side
    // rims become three times as wide.
    const float scaleY = rimsY > 0 ? RimScale(rect.Height(), rimsY) : rect.Height() / sprite.Size().y;
    // Starts from scaleY so that corners keep their shape, and shrinks further only where the
    // scaled side rims exceed the width.
    const float scaleX = scaleY * RimScale(rect.Width(), (border.left + border.right) * scaleY);
    const Cuts x = Cut(rect.min.x, rect.max.x, border.left, border.right, sprite.Size().x, scaleX);
    const Cuts y = Cut(rect.min.y, rect.max.y, border.bottom, border.top, sprite.Size().y, scaleY);

    quad.isPiece = true;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
        {
            quad.rect = {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            quad.part = {{x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}};
            renderer.Draw(sprite.GetPicture(), quad);
        }
}

} // namespace

void Image::SetNativeSize()
{
    if (GetSprite())
        GetNode().SetSize(GetSprite()->Size());
}

void Image::Draw(Renderer& renderer, const Transform& toScreen, float alpha)
{
    const Rect rect = GetNode().LocalRect();
    Quad quad{.rect = rect,
              .toScreen = toScreen,
              .tint = Tint(alpha),
              .material = GetMaterial(),
              .isQuickTurn = m_isQuickTurn};
    if (rect.IsEmpty())
        return;
    if (!GetSprite())
        return renderer.Fill(quad);

    const Sprite& sprite = *GetSprite();
    const Vec2 stretch{rect.Width() / sprite.Size().x, rect.Height() / sprite.Size().y};
    const Sprite::Border& border = sprite.GetBorder();
    // A sprite of 100 by 50 in a rectangle of 200 by 200 has a stretch of 2 and 4. Inside takes
    // the 2 and draws 200 by 100 in the centre; Cover divides by the 4 and shows the middle half
    // of the picture's width at full height. Both ignore the border.
    if (m_fit == Fit::Inside)
        quad.rect = Rect::Around(rect.Centre(), sprite.Size() * std::min(stretch.x, stretch.y));
    else if (m_fit == Fit::Cover)
        quad.part = Rect::Around({0.5f, 0.5f}, stretch / std::max(stretch.x, stretch.y));
    else if (border.left + border.top + border.right + border.bottom > 0)
        return DrawSliced(renderer, sprite, rect, quad);
    renderer.Draw(sprite.GetPicture(), quad);
}

} // namespace engine
