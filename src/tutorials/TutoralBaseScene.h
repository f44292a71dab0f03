#pragma once

#include "framework/scenes/Scene.h"

#include <array>
#include <vector>

// The toolkit with which a tutorial guides eye and finger over another screen: a dim layer with bright holes in it,
// catchers that take the taps on a hole, and an arrow. A hole is just the space left between plain dim panels. All
// positions are in the space of the layout's "pan_bg", whose middle is the origin.
class TutoralBaseScene : public Vantrel::Scene
{
public:
    static constexpr std::string_view kCacheGroup = "tutorial";

    TutoralBaseScene() : Scene(std::string(kCacheGroup)) {}

protected:
    void AddAlphaBg();
    void RemoveAlphaBg() { engine::Destroy(m_singleBgObject); }

    // Without a callback the hole is open, and a tap on it reaches the object.
    void AddAlphaBgWithObject(const engine::NodeRef& sceneNode, float scale = 1, engine::Action buttonCallback = {},
                              std::string_view spriteName = {});
    void RemoveAlphaBgWithObject();
    // The callback belongs to the first object; the second can then be seen but not used.
    void AddAlphaBgWithObjects(const engine::NodeRef& sceneNode1, const engine::NodeRef& sceneNode2,
                               engine::Action buttonCallback, std::string_view spriteName = {});
    void RemoveAlphaBgWithObjects() { RemoveAlphaBgWithObject(); }
    void AddAlphaBgWithTwoRect(const engine::Rect& box1, const engine::Rect& box2);

    // Holes around two tiles of the board, and the arrow at the one still to be tapped, until a pair has gone.
    void AddAlphaBgWithTiles(int tileIndex1, int tileIndex2, engine::Action callback);
    void RemoveAlphaBgWithTiles() { DestroyBgObjectList(); }

    void AddIndicateArrowWithTiles(int tileIndicate, int tileIndex1, int tileIndex2, const engine::Rect& box1,
                                   const engine::Rect& box2);
    void RemoveIndicateArrowWithTiles() { engine::Destroy(m_indicateArrow); }
    // At an angle of 0 the arrow points down.
    void AddIndicateArrowWithObject(const engine::NodeRef& sceneNode, engine::Vec2 offset, float angle, float scale);
    void RemoveIndicateArrowWithObject() { engine::Destroy(m_indicateArrow); }

    void DestroyBgObjectList();
    void DestroyButtonList();

    engine::NodeRef m_panBg;

private:
    engine::NodeRef CreateSceneNodeWithImage(const engine::Rect& area);
    engine::NodeRef CreateSceneNodeWithButton(const engine::Rect& area, std::string_view spriteName);
    engine::Node& CreateIndicateArrow();
    void DimAround(const engine::Rect& area, const engine::Rect& hole);
    engine::Rect BoxOf(const engine::Node& sceneNode, float scale = 1) const;
    engine::Rect BoxOfTileFace(int tileIndex) const;

    void OnClickOnTile(int tileIndex);
    void OnRemoveOnePair();
    void PointAtNextTile();

    engine::NodeRef m_singleBgObject;
    engine::NodeRef m_indicateArrow;
    std::vector<engine::NodeRef> m_bgObjectList;
    std::vector<engine::NodeRef> m_buttonList;

    std::array<int, 2> m_shownTiles{};
    std::array<engine::Rect, 2> m_shownTileBoxes;
    std::vector<int> m_clickList; // those of them that are still to be tapped
    engine::Action m_onPairRemoved;
};
