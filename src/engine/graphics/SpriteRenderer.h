#pragma once

#include "engine/graphics/Drawable.h"

namespace engine
{

// Shows a sprite in the world, at its own size around its pivot.
class SpriteRenderer final : public SpriteDrawable
{
public:
    Rect WorldBounds() const;

    bool DrawsInWorld() const override { return true; }
    void Draw(Renderer& renderer, const Transform& toScreen, float alpha) override;
};

} // namespace engine
