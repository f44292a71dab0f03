/*
 * Plays a tile's removal, its return, the shuffle and the shake of a blocked tile as tweens on its
 * display object. Each of these stops the earlier motion first, so that two tweens do not pull at
 * one object and the colour is whole again. Play does not wait for the motion: IsRemoved changes
 * at the start, while the object is switched off in OnRemoveComplete, when the fade has ended.
 */
#include "level/board/Tile.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "framework/ui/Effects.h"
#include "level/board/LevelRenderer.h"
#include "level/board/TileBehavior.h"
#include "level/screens/LevelScene.h"

using namespace engine;

namespace
{

constexpr float kRemoveTime = 0.3f;
constexpr float kUnRemoveTime = 0.5f;
constexpr float kBlockedShakeTime = 0.5f;
constexpr float kMagnetShakeTime = 0.4f;
constexpr float kMagnetFlightTime = 0.8f;

// In half tiles.
constexpr float kSlideDistance = 0.8f;
constexpr float kShakeDistance = 0.2f;

constexpr std::string_view kSolvedEffect = "InGame/effect_tessorin_solved";
constexpr float kSolvedEffectTime = 0.5f;
constexpr float kMagnetEffectTime = 1;

Vec2 HalfTile()
{
    return LevelRenderer::Sizes().s_tileHalfSize;
}

} // namespace

void Tile::Remove(bool moveRight)
{
    IsRemoved = true;
    // Must come before FadeOut, which takes the present colour as its start; a fade cut short
    // would otherwise go on from a half seen tile.
    StopMotion();
    MoveOut(kRemoveTime, moveRight);
    FadeOut(kRemoveTime);

    // Beside the tile, not on it: the sparks outlast the fade.
    const NodeRef sparks = UIUtils::PlaceCachedEffectAnimationOnLevelObject(
        *LevelScene::Instance(), m_tileObject->Parent(), kSolvedEffect, kSolvedEffectTime, m_sortingOrder);
    sparks->SetLocalPosition(m_originalPosition + LevelRenderer::Sizes().BodyCentre());
}

void Tile::RemoveByMagnet(Vec2 magnetTilePos, bool isLastOne)
{
    // Runs in two stages: a shake of 0.4 seconds, then flight and fade together for 0.8, so the
    // object is switched off after about 1.2 seconds. The target is a place under the tiles root,
    // like m_originalPosition.
    IsRemoved = true;
    StopMotion();
    m_renderer->SetSortingOrder(LevelRenderer::kAboveAllTiles);
    SetChildrenRendererSortingOrder(LevelRenderer::kAboveAllTiles + 1);
    m_shade->SetEnabled(false);

    // A removed tile takes no part in deals, so it keeps this object and its tweens may call it directly.
    const auto arrive = [this, isLastOne] {
        m_renderer->SetSortingOrder(m_sortingOrder);
        if (!isLastOne)
            return;
        // Hung on the parent, because the tile's own object is inactive by the time this runs.
        UIUtils::PlaceEffectAnimationOnLevelObject(*LevelScene::Instance(), m_tileObject->Parent(), kSolvedEffect,
                                                   kMagnetEffectTime, LevelRenderer::kAboveAllTiles)
            ->SetWorldPosition(m_tileObject->WorldPosition());
    };
    Tween::Shake(*m_tileObject, HalfTile() * kShakeDistance, kMagnetShakeTime, [this, magnetTilePos, arrive] {
        MoveTo(magnetTilePos, kMagnetFlightTime);
        FadeOut(kMagnetFlightTime, arrive);
    });
}

void Tile::UnRemove()
{
    m_tileObject->SetActive(true);
    IsRemoved = false;
    // Cleared directly, as StopMotion below recolours the tile anyway.
    m_isMarkSelected = false;
    // An undo may cut the magnet's flight short, before its end has put the order back.
    m_renderer->SetSortingOrder(m_sortingOrder);
    StopMotion();
    // Starts from wherever the object stands, so a tile caught in mid-slide turns back from there.
    MoveIn(kUnRemoveTime);
    FadeIn(kUnRemoveTime);
}

void Tile::ShuffleMove(Vec2 startWorldPos, float time)
{
    StopMotion();
    // The start is a world position, but the goal is the tile's place under its parent.
    m_tileObject->SetWorldPosition(startWorldPos);
    Tween::MoveTo(*m_tileObject, m_originalPosition, time, {.ease = Ease::OutCubic, .onComplete = {}});
}

void Tile::UnfreeTileTouchedMove()
{
    StopMotion();
    // A stopped shake leaves the tile off its place; without this, quick repeated touches would
    // push it further and further away.
    UpdateLocalPos(m_originalPosition);
    Tween::Punch(*m_tileObject, {HalfTile().x * kShakeDistance, 0}, kBlockedShakeTime);
}

void Tile::UpdateLocalPos(Vec2 position)
{
    m_tileObject->SetLocalPosition(position);
}

void Tile::OnRemoveComplete()
{
    SwitchMarkSelected(false);
    m_tileObject->SetActive(false);
}

void Tile::OnUnRemoveComplete()
{
    GameUtils::Log("Tile un-remove complete");
}

// A fade that is cut short must not leave the tile half seen.
void Tile::StopMotion()
{
    Tween::Stop(*m_tileObject);
    UpdateColor(LookColor());
}

void Tile::MoveTo(Vec2 position, float time)
{
    Tween::MoveTo(*m_tileObject, position, time);
}

void Tile::MoveOut(float time, bool moveRight)
{
    // With a half tile 50 wide, the slide is 40 long.
    const float distance = HalfTile().x * kSlideDistance;
    MoveTo(m_originalPosition + Vec2{moveRight ? distance : -distance, 0}, time);
}

void Tile::MoveIn(float time)
{
    MoveTo(m_originalPosition, time);
}

void Tile::FadeOut(float time, Action afterwards)
{
    const Color color = m_renderer->GetColor();
    const auto finish = [this, afterwards = std::move(afterwards)] {
        // Comes before the caller's action, so that action finds the object already inactive.
        OnRemoveComplete();
        if (afterwards)
            afterwards();
    };
    Tween::Tint(*m_tileObject, color, color.WithAlpha(0), time, m_behavior->ToOwner(&Tile::UpdateColor),
                {.ease = Ease::InQuad, .onComplete = finish});
}

// The tile can be played while it fades in, so each step takes its look as it is by then.
void Tile::FadeIn(float time)
{
    const auto showShare = [behavior = m_behavior](float share) {
        Tile& tile = behavior->GetTile();
        const Color color = tile.LookColor();
        // Scales the look's own alpha: halfway through, a tile under the block hint has 0.6 * 0.5
        // = 0.3.
        tile.UpdateColor(color.WithAlpha(color.a * share));
    };
    // StopMotion has just shown the tile at full strength; this hides it at once instead of at the
    // tween's first step.
    showShare(0);
    Tween::Value(*m_tileObject, 0, 1, time, showShare, {.onComplete = m_behavior->ToOwner(&Tile::OnUnRemoveComplete)});
}
