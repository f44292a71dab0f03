#pragma once

#include "engine/graphics/Drawable.h"

namespace engine
{

// Fills the node's rectangle with a sprite, nine-sliced when that has a border, or without one with plain colour.
class Image final : public SpriteDrawable
{
public:
    enum class Fit
    {
        Stretch,
        Inside, // keeps the sprite's shape, as large as fits
        Cover   // keeps the sprite's shape, cut to the rectangle
    };

    void SetFit(Fit fit) { m_fit = fit; }
    // Lets a renderer without a graphics card turn it its own quick way, whose pixels differ a little from SDL's.
    void SetQuickTurn(bool isQuickTurn) { m_isQuickTurn = isQuickTurn; }
    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Renderer& renderer, const Transform& toScreen, float alpha) override;

private:
    Fit m_fit = Fit::Stretch;
    bool m_isQuickTurn = false;
};

} // namespace engine
