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
    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Renderer& renderer, const Transform& toScreen, float alpha) override;

private:
    Fit m_fit = Fit::Stretch;
};

} // namespace engine
