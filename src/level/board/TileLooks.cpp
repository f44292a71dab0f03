/*
 * Turns a tile's flags into what is seen: the colour of its sprites and the one effect attached to
 * it. The switches that tint set their flag first and then recolour through LookColor, which works
 * out the whole colour afresh, so clearing one flag brings back the look of those still set. While
 * the wand flag is on, the switches of the block and award hints do nothing.
 */
#include "level/board/Tile.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "framework/ui/Effects.h"
#include "level/board/LevelRenderer.h"
#include "level/screens/LevelScene.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr Color kSelectedColor{1, 0.5f, 0.5f, 1};
constexpr Color kFlaggedColor{0.45f, 0.45f, 1, 1};
constexpr float kBlockedAlpha = 0.6f;

} // namespace

void Tile::SwitchMarkSelected(bool isOn)
{
    m_isMarkSelected = isOn;
    UpdateColor(LookColor());
}

void Tile::SwitchBlockHint(bool isOn)
{
    if (isOn == m_isShowBlockHint || m_isMarkMagicWandFlagged)
        return;
    m_isShowBlockHint = isOn;
    m_renderer->SetMaterial(isOn ? Material::Gray : Material::Default);
    UpdateColor(LookColor());
}

void Tile::SwitchFreeHint(bool isOn)
{
    GameUtils::Log(fmt::format("switch hint {} name:{}", isOn, ObjectName()));
    if (isOn == m_isShowFreeHint)
        return;
    m_isShowFreeHint = isOn;
    SwitchAttachedEffect("InGame/effect_tile_hint", isOn);
}

void Tile::SwitchAwardTileHint(bool isOn)
{
    if (isOn == m_isShowAwardTileHint || m_isMarkMagicWandFlagged)
        return;
    m_isShowAwardTileHint = isOn;
    SwitchAttachedEffect("InGame/effect_prop_tile_hint", isOn);
}

void Tile::SwitchMarkMagicWandFlagged(bool isOn)
{
    if (isOn)
    {
        // Both hints must go before the flag is set: their switches return at once on a flagged
        // tile, and the gray material would stay.
        SwitchBlockHint(false);
        SwitchAwardTileHint(false);
    }
    m_isMarkMagicWandFlagged = isOn;
    UpdateColor(LookColor());
    SwitchAttachedEffect("InGame/effect_magic_hint", isOn);
}

void Tile::TakeMagicWandMarkFrom(Tile& another)
{
    // Does not ask whether the other tile had the mark, so the caller must know. No colour or
    // effect changes here.
    another.m_isMarkMagicWandFlagged = false;
    m_isMarkMagicWandFlagged = true;
}

void Tile::ResetOnShuffle()
{
    IsInFreeList = false;
    SwitchBlockHint(false);
    SwitchAwardTileHint(false);
    if (m_isShowFreeHint)
        SwitchFreeHint(false);
    if (m_isMarkSelected)
        SwitchMarkSelected(false);
}

Color Tile::LookColor() const
{
    // The flag's tint hides the selection's, and the block hint changes the alpha alone: a
    // selected tile under it gets (1, 0.5, 0.5, 0.6).
    const Color tint = m_isMarkMagicWandFlagged ? kFlaggedColor : m_isMarkSelected ? kSelectedColor : kWhite;
    return m_isShowBlockHint ? tint.WithAlpha(kBlockedAlpha) : tint;
}

void Tile::UpdateColor(Color color)
{
    m_renderer->SetColor(color);
    m_shade->SetColor(kWhite.WithAlpha(color.a));
    if (m_friendIcon)
        m_friendIcon->SetColor(color);
}

NodeRef Tile::PlaceEffect(std::string_view mould, float duration)
{
    const NodeRef effect = UIUtils::PlaceEffectAnimationOnLevelObject(*LevelScene::Instance(), m_tileObject, mould,
                                                                      duration, m_sortingOrder);
    effect->SetLocalPosition(LevelRenderer::Sizes().BodyCentre());
    return effect;
}

void Tile::SwitchAttachedEffect(std::string_view mould, bool isOn)
{
    // Whatever holds the slot goes first, whichever look put it there.
    engine::Destroy(m_effectAttached);
    if (isOn)
        m_effectAttached = PlaceEffect(mould, 0);
}
