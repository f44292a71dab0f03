/*
 * Builds the dimming, tap catchers and arrow that tutorial steps lay over another screen. Objects
 * and tiles are first measured as boxes in the space of m_panBg, and then strips of dim panel are
 * laid around those boxes. Strips and catchers are collected in two lists that later calls
 * destroy, while the full dim panel and the arrow each have a member of their own. For a pair of
 * tiles, board events move the arrow and finally run the stored callback. m_panBg has to be set
 * before any of this is used.
 */
#include "tutorials/TutoralBaseScene.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/ui/Sprites.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "level/board/LevelRenderer.h"

using namespace Vantrel;
using engine::NodeRef;
using engine::Rect;
using engine::Vec2;

namespace
{

constexpr engine::Color kDim{0, 0, 0, 0.5f};
constexpr Vec2 kArrowFromTile{80, 100};

// The area must already be in the parent's space, because its centre becomes the node's local
// position.
NodeRef CreateNodeOver(const Rect& area, std::string name, const NodeRef& parent)
{
    const NodeRef node = engine::Node::Create(std::move(name), parent);
    node->SetLocalPosition(area.Centre());
    node->SetSizeDelta(area.Size());
    return node;
}

void DestroyAll(std::vector<NodeRef>& nodes)
{
    for (NodeRef& node : nodes)
        engine::Destroy(node);
    nodes.clear();
}

} // namespace

void TutoralBaseScene::AddAlphaBg()
{
    // Drops the earlier panel, so that repeated calls do not darken the screen twice.
    RemoveAlphaBg();
    m_singleBgObject = CreateSceneNodeWithImage(m_panBg->LocalRect());
}

void TutoralBaseScene::AddAlphaBgWithObject(const NodeRef& sceneNode, float scale, engine::Action buttonCallback,
                                            std::string_view spriteName)
{
    const Rect box = BoxOf(*sceneNode, scale);
    // Strips are added to those already in the list, so a caller that wants only this hole clears
    // the old ones first.
    DimAround(m_panBg->LocalRect(), box);
    if (buttonCallback)
        AddButtonAction(CreateSceneNodeWithButton(box, spriteName)->GetComponent<engine::Button>(),
                        std::move(buttonCallback));
}

void TutoralBaseScene::RemoveAlphaBgWithObject()
{
    DestroyBgObjectList();
    DestroyButtonList();
}

void TutoralBaseScene::AddAlphaBgWithObjects(const NodeRef& sceneNode1, const NodeRef& sceneNode2,
                                             engine::Action buttonCallback, std::string_view spriteName)
{
    const Rect box1 = BoxOf(*sceneNode1);
    const Rect box2 = BoxOf(*sceneNode2);
    AddAlphaBgWithTwoRect(box1, box2);
    if (!buttonCallback)
        return;

    // This catcher gets no action: it lies over the second object and swallows its taps.
    CreateSceneNodeWithButton(box2, {})->SetName("silent_catcher");
    const NodeRef catcher = CreateSceneNodeWithButton(box1, spriteName);
    AddButtonAction(catcher->GetComponent<engine::Button>(), [catcher, buttonCallback] {
        // The catcher goes inactive before the callback runs, so one laying of the holes gives one
        // call.
        catcher->SetActive(false);
        buttonCallback();
    });
}

// Dims what lies around the two boxes together; then, where a gap parts them, the gap and the rest of each one's
// column or row. Boxes that touch or overlap share one bright hole.
void TutoralBaseScene::AddAlphaBgWithTwoRect(const Rect& box1, const Rect& box2)
{
    const Rect both{{std::min(box1.min.x, box2.min.x), std::min(box1.min.y, box2.min.y)},
                    {std::max(box1.max.x, box2.max.x), std::max(box1.max.y, box2.max.y)}};
    DimAround(m_panBg->LocalRect(), both);

    const Rect& left = box1.min.x <= box2.min.x ? box1 : box2;
    const Rect& right = &left == &box1 ? box2 : box1;
    const Rect& lower = box1.min.y <= box2.min.y ? box1 : box2;
    const Rect& upper = &lower == &box1 ? box2 : box1;
    // Say the boxes span x 0 to 10, y 0 to 10 and x 30 to 40, y 5 to 20. The area splits at x =
    // 30: the left part dims x 10 to 30 and the space above its box, the right part dims y 0 to 5
    // under its box. A gap in x is tried first, so boxes apart in both directions are split into
    // columns.
    if (left.max.x < right.min.x)
    {
        DimAround({both.min, {right.min.x, both.max.y}}, left);
        DimAround({{right.min.x, both.min.y}, both.max}, right);
    }
    else if (lower.max.y < upper.min.y)
    {
        DimAround({both.min, {both.max.x, upper.min.y}}, lower);
        DimAround({{both.min.x, upper.min.y}, both.max}, upper);
    }
}

// Up to four strips: left and right of the hole over the area's whole height, and below and above it.
void TutoralBaseScene::DimAround(const Rect& area, const Rect& hole)
{
    // The upper and lower strips span only the hole's width, so no two strips overlap and the
    // dimming is even. For an area from -50 to 50 and a hole from -10 to 10 both ways, the side
    // strips are 40 by 100 and the others 20 by 40. A hole flush with an edge leaves an empty
    // strip there, which is skipped.
    for (const Rect& strip : {Rect{area.min, {hole.min.x, area.max.y}}, Rect{{hole.max.x, area.min.y}, area.max},
                              Rect{{hole.min.x, area.min.y}, {hole.max.x, hole.min.y}},
                              Rect{{hole.min.x, hole.max.y}, {hole.max.x, area.max.y}}})
        if (!strip.IsEmpty())
            m_bgObjectList.push_back(CreateSceneNodeWithImage(strip));
}

void TutoralBaseScene::AddAlphaBgWithTiles(int tileIndex1, int tileIndex2, engine::Action callback)
{
    // The boxes are measured once, here, and serve both the holes and every later move of the
    // arrow.
    m_shownTiles = {tileIndex1, tileIndex2};
    m_shownTileBoxes = {BoxOfTileFace(tileIndex1), BoxOfTileFace(tileIndex2)};
    m_clickList = {tileIndex1, tileIndex2};
    m_onPairRemoved = std::move(callback);
    EventSystem::Instance().AddEventListener(Events::ClickOnTile, this, &TutoralBaseScene::OnClickOnTile);
    EventSystem::Instance().AddEventListener(Events::RemoveOnePair, this, &TutoralBaseScene::OnRemoveOnePair);

    AddAlphaBgWithTwoRect(m_shownTileBoxes[0], m_shownTileBoxes[1]);
    PointAtNextTile();
}

void TutoralBaseScene::OnClickOnTile(int tileIndex)
{
    // A second tap on a tile deselects it, so it has to be tapped once more.
    if (std::erase(m_clickList, tileIndex) == 0)
        m_clickList.push_back(tileIndex);
    PointAtNextTile();
}

void TutoralBaseScene::OnRemoveOnePair()
{
    EventSystem::Instance().RemoveAllEventListener(Events::RemoveOnePair);
    EventSystem::Instance().RemoveAllEventListener(Events::ClickOnTile);
    RemoveIndicateArrowWithTiles();
    // The member is emptied before the call, so the callback may itself start the next pair and
    // store a new callback there. The dim strips are still up at this point.
    if (const engine::Action callback = std::exchange(m_onPairRemoved, {}))
        callback();
}

void TutoralBaseScene::PointAtNextTile()
{
    // With tiles 7 and 12 the arrow starts at 7. A tap on 7 leaves {12} and moves it to 12; a
    // second tap on 7 gives {12, 7}, and it stays at 12. With both tapped the list is empty and
    // the arrow is left where it is.
    if (!m_clickList.empty())
        AddIndicateArrowWithTiles(m_clickList.front(), m_shownTiles[0], m_shownTiles[1], m_shownTileBoxes[0],
                                  m_shownTileBoxes[1]);
}

// The arrow stands on the side that faces away from the other tile.
void TutoralBaseScene::AddIndicateArrowWithTiles(int tileIndicate, int tileIndex1, int tileIndex2, const Rect& box1,
                                                 const Rect& box2)
{
    engine::Node& arrow = CreateIndicateArrow();
    // Equal corners give no direction, and copysign would then send the arrow to the right for
    // either tile.
    if ((tileIndicate != tileIndex1 && tileIndicate != tileIndex2) || box1.min == box2.min)
        return;

    const Rect& box = tileIndicate == tileIndex1 ? box1 : box2;
    const Vec2 away = box.min - (tileIndicate == tileIndex1 ? box2 : box1).min;
    // Any difference in height decides, however small: away of {-40, 2} gives the side {0, 1},
    // above the tile.
    const Vec2 side = away.y != 0 ? Vec2{0, std::copysign(1.f, away.y)} : Vec2{std::copysign(1.f, away.x), 0};
    arrow.SetLocalPosition(box.Centre() + side * kArrowFromTile);
    // The angle turns the arrow back towards its tile: 0 from above, 90 from the left, 180 from
    // below and 270 from the right.
    arrow.SetAngle(side.y > 0 ? 0 : side.x < 0 ? 90 : side.y < 0 ? 180 : 270);
}

void TutoralBaseScene::AddIndicateArrowWithObject(const NodeRef& sceneNode, Vec2 offset, float angle, float scale)
{
    engine::Node& arrow = CreateIndicateArrow();
    // The object belongs to another screen, so its position goes through world space into that of
    // m_panBg.
    arrow.SetLocalPosition(m_panBg->WorldToLocal(sceneNode->WorldPosition()) + offset);
    arrow.SetAngle(angle);
    arrow.SetUniformScale(scale);
}

void TutoralBaseScene::DestroyBgObjectList()
{
    DestroyAll(m_bgObjectList);
}

void TutoralBaseScene::DestroyButtonList()
{
    DestroyAll(m_buttonList);
}

// The caller must keep the returned node in order to remove it later, whereas
// CreateSceneNodeWithButton files its node in m_buttonList itself.
NodeRef TutoralBaseScene::CreateSceneNodeWithImage(const Rect& area)
{
    const NodeRef panel = CreateNodeOver(area, "dim_panel", m_panBg);
    panel->AddComponent<engine::Image>()->SetColor(kDim);
    // Without this, taps would pass through the dimming, and not only through the hole.
    panel->SetBlocksTaps(true);
    return panel;
}

NodeRef TutoralBaseScene::CreateSceneNodeWithButton(const Rect& area, std::string_view spriteName)
{
    const NodeRef catcher = CreateNodeOver(area, "catcher", m_panBg);
    catcher->AddComponent<engine::Button>()->SetDips(false);
    if (!spriteName.empty())
        catcher->AddComponent<engine::Image>()->SetSprite(UIUtils::GetBoardSprite(spriteName, kCacheGroup));
    return m_buttonList.emplace_back(catcher);
}

engine::Node& TutoralBaseScene::CreateIndicateArrow()
{
    // A standing arrow is reused, so pointing at something new moves it and adds no second one.
    if (!m_indicateArrow)
    {
        m_indicateArrow = InstantiateMould(m_panBg, "UI/MainScene/indicate_arrow");
        m_indicateArrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    return *m_indicateArrow;
}

Rect TutoralBaseScene::BoxOf(const engine::Node& sceneNode, float scale) const
{
    const Vec2 pivot = m_panBg->WorldToLocal(sceneNode.WorldPosition());
    // The box scales about the node's pivot, not its centre. A local rect from (0, 0) to (100, 40)
    // at scale 1.5 still starts at the pivot and reaches (150, 60).
    return {pivot + sceneNode.LocalRect().min * scale, pivot + sceneNode.LocalRect().max * scale};
}

// The face is the top left of a tile's picture; the rest is its edge and shadow.
Rect TutoralBaseScene::BoxOfTileFace(int tileIndex) const
{
    const NodeRef& tile = LevelManager::Instance().CurrentLevel()->GetTileObject(tileIndex);
    const Rect picture =
        m_panBg->WorldTransform().Inverse()(tile->GetComponent<engine::SpriteRenderer>()->WorldBounds());
    const LevelRenderer::Measures& sizes = LevelRenderer::Sizes();
    // Fractions of the picture are counted from its bottom left. Were the half sizes 40 by 45 for
    // the face and 50 by 50 for the picture, the face would run from (0, 0.1) to (0.8, 1).
    return {picture.At({0, 1 - sizes.s_tileHalfSize.y / sizes.s_tileRealHalfSize.y}),
            picture.At({sizes.s_tileHalfSize.x / sizes.s_tileRealHalfSize.x, 1})};
}
