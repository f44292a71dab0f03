/*
 * Tells a sprite's picture when this drawable starts and stops viewing it, with every change going
 * through View.
 */
#include "engine/graphics/Drawable.h"

#include "engine/graphics/Picture.h"
#include "engine/graphics/Sprite.h"

namespace engine
{

SpriteDrawable::~SpriteDrawable()
{
    View(false, true);
}

void SpriteDrawable::SetSprite(SpritePtr sprite)
{
    if (sprite == m_sprite)
        return;
    // The old picture must lose its viewer before m_sprite changes, since View acts on the current
    // sprite.
    View(false, false);
    m_sprite = std::move(sprite);
    View(IsActiveAndEnabled(), false);
}

void SpriteDrawable::OnCreate()
{
    View(IsActiveAndEnabled(), false);
}

void SpriteDrawable::OnActiveChange(bool isActive)
{
    View(isActive, !isActive);
}

void SpriteDrawable::View(bool isViewing, bool isHidden)
{
    // A repeated state does nothing, so each AddViewer is matched by at most one RemoveViewer.
    if (!m_sprite || std::exchange(m_isViewing, isViewing) == isViewing)
        return;
    if (isViewing)
        m_sprite->GetPicture().AddViewer();
    else
        m_sprite->GetPicture().RemoveViewer(isHidden);
}

} // namespace engine
