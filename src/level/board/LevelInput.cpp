/*
 * Turns presses, drags and zooms into actions on the board. A press is hit-tested in the space of
 * the board root, and a found tile goes on to the wand, the flag check or the ordinary selection,
 * after a tutorial filter that may drop it. Drags move the root and zooms scale it; both end in
 * the same clamp, which keeps the picture over the screen.
 */
#include "level/board/Level.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "level/board/LevelInputHelper.h"
#include "level/screens/LevelScene.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 1.5f;

} // namespace

void Level::OnMouseDown(Vec2 point)
{
    if (Tile* tile = FindTileAt(point, m_magicWandState == MagicWandState::CanClickAnyTile))
    {
        TapTile(*tile);
        return;
    }

    // The selection stays, and so does its face in the preview.
    if (!m_currentSelectedTile)
        LevelScene::Instance()->SetCurrentTileSprite(LevelRenderer::Sizes().s_blankTileSprite);
    // The first search skipped tiles that are not free; this one takes the topmost tile whatever
    // its state, so a blocked tile can answer the touch.
    if (Tile* blocked = FindTileAt(point, true))
        blocked->UnfreeTileTouchedMove();
}

Vec2 Level::FaceCentreOf(const Tile& tile) const
{
    const Vec2 place = m_levelRenderer.CellPosToWorld(tile.CellX, tile.CellY, tile.CellZ);
    // The face offset is added before the conversion, so the scale of the tiles root applies to it
    // as well.
    return m_tilesRoot->LocalToWorld(place + LevelRenderer::Sizes().FaceCentre());
}

Tile* Level::FindTileAt(Vec2 point, bool notNeedFree) const
{
    return m_levelRenderer.FindTileAtWorldPos(m_root->WorldToLocal(point), m_tilesRoot->LocalScale(), CellMap(),
                                              Tiles(), notNeedFree);
}

void Level::TapTile(Tile& tile)
{
    GameUtils::Log("find tile:" + tile.ObjectName());
    if (IsTutorialFilterSet())
    {
        // While a filter is set, a tap on a tile other than these two ends here, before any event
        // or selection.
        if (tile.Index != m_tutorialTileIndex1 && tile.Index != m_tutorialTileIndex2)
            return;
        Vantrel::EventSystem::Instance().TriggerEvent(Events::ClickOnTile, tile.Index);
    }

    if (m_magicWandState == MagicWandState::CanClickAnyTile)
        TakeTileWithWand(tile);
    else if (!OnSelectMagicWandFlagTile(tile))
        OnSelectTile(tile);
}

void Level::OnMouseDrag(Vec2 delta)
{
    m_root->SetLocalPosition(m_root->LocalPosition() + delta);
    UpdateRootPosWhenZoom();
}

void Level::OnMouseZoom(float zoom)
{
    if (!IsTutorialFilterSet())
        OnAutoZoom(std::clamp(m_root->LocalScale().x + zoom, kMinZoom, kMaxZoom));
}

void Level::OnAutoZoom(float rootScale)
{
    m_root->SetUniformScale(rootScale);
    UpdateRootPosWhenZoom();
}

// The background must go on covering the screen, so a board that is not zoomed cannot move at all.
void Level::UpdateRootPosWhenZoom()
{
    // At scale 1.5 on a camera 10 units wide the overhang is 0.5, so the root may move 10 * 0.5 *
    // 0.5 = 2.5 units to either side. At scale 1 the limit is 0.
    const float overhang = std::max(0.0f, m_root->LocalScale().x - 1);
    const Vec2 limit = LevelRenderer::Sizes().s_cameraSize * overhang * 0.5f;
    const Vec2 position = m_root->LocalPosition();
    m_root->SetLocalPosition({std::clamp(position.x, -limit.x, limit.x), std::clamp(position.y, -limit.y, limit.y)});
}

void Level::ZoomBack()
{
    // With no pair left there is nothing to fit, and just the zoom goes back.
    if (GetLeftPairCount() > 0)
    {
        m_levelRenderer.SetupLevelBounds(Tiles());
        FitTiles(kRefitTime);
    }

    const float zoom = m_root->LocalScale().x;
    if (zoom <= kMinZoom)
        return;
    // An earlier tween on the root must end first, or two would write its scale in turn.
    Tween::Stop(*m_root);
    Tween::Value(*m_root, zoom, kMinZoom, kRefitTime,
                 [helper = m_inputHelper](float step) { helper->OnZoomUpdated(step); },
                 {.ease = Ease::OutCubic, .onComplete = {}});
}
