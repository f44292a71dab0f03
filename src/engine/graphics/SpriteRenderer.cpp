/*
 * Places a sprite's pivot-relative bounds in the world and passes its picture to the renderer with
 * the tint and material.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace engine
{

Rect SpriteRenderer::WorldBounds() const
{
    return GetNode().WorldTransform()(GetSprite() ? GetSprite()->Bounds() : Rect{});
}

void SpriteRenderer::Draw(Renderer& renderer, const Transform& toScreen, float alpha)
{
    // Without a sprite nothing is drawn, while WorldBounds still transforms a default rectangle.
    if (const SpritePtr& sprite = GetSprite())
        renderer.Draw(sprite->GetPicture(),
                      {.rect = sprite->Bounds(), .toScreen = toScreen, .tint = Tint(alpha), .material = GetMaterial()});
}

} // namespace engine
