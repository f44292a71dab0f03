#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "level/TileType.h"

#include <string>
#include <string_view>

struct FacebookFriendData;
class TileBehavior;

// One tile of the board: its cell, its face and its state in play, and the display object that shows it. A deal hands
// the display objects around with the faces. A tile never changes the board by itself.
//
// The tiles of a simulated board have no display object; they can be dealt and swapped, but have no looks or motion.
class Tile
{
public:
    static constexpr std::string_view kFriendFace = "friend";
    static constexpr std::string_view kObjectLayer = "LevelObject";

    // Empty for a kind that is no award.
    static std::string_view GetAwardTileFace(TileType type);

    Tile(int index, int cx, int cy, int cz) : Index(index), CellX(cx), CellY(cy), CellZ(cz) {}

    const engine::NodeRef& TileObject() const { return m_tileObject; }
    const engine::NodeRef& EffectAttached() const { return m_effectAttached; }
    const engine::SpriteRendererRef& FriendIconSpriteDrawer() const { return m_friendIcon; }
    engine::SpritePtr GetSprite() const;
    std::string ObjectName() const;

    // --- The display object and its face (Tile.cpp)

    void CreatSceneNode(std::string_view spriteName, const engine::NodeRef& parent);
    void SetSceneNodePosition(engine::Vec2 position, int sortingOrder, float time);
    void SetChildrenRendererSortingOrder(int order);
    // How much later a tile is drawn than the one right under it.
    void SetOrderPerLayer(int orderPerLayer) { m_orderPerLayer = orderPerLayer; }
    void OnTilesetChanged();
    void ChangeToAwardTile(TileType type);
    void ChangeToFriendTile(const FacebookFriendData& friendData);
    void ShowFriendPicture(const engine::SpritePtr& picture);
    void AssignTileFaceObject(const std::string& srcFace, TileType type, const engine::NodeRef& srcTileObject,
                              const engine::NodeRef& effectAttached);
    // Exchanges places; index, face and display object stay with each tile.
    void SwitchWith(Tile& another);

    // --- Looks (TileLooks.cpp). The hint, the award hint and the wand flag share one effect slot.

    void SwitchMarkSelected(bool isOn);
    void SwitchBlockHint(bool isOn);
    void SwitchFreeHint(bool isOn);
    void SwitchAwardTileHint(bool isOn);
    void SwitchMarkMagicWandFlagged(bool isOn);
    // The mark alone: in a deal, the flag's look travels with the display object.
    void TakeMagicWandMarkFrom(Tile& another);
    void ResetOnShuffle();

    // --- Motion (TileMotion.cpp)

    void Remove(bool moveRight);
    void RemoveByMagnet(engine::Vec2 magnetTilePos, bool isLastOne);
    void UnRemove();
    void ShuffleMove(engine::Vec2 startWorldPos, float time);
    void UnfreeTileTouchedMove();
    void UpdateLocalPos(engine::Vec2 position);
    void UpdateColor(engine::Color color);
    void OnRemoveComplete();
    void OnUnRemoveComplete();

    int Index;
    int CellX;
    int CellY;
    int CellZ;
    std::string Face;
    TileType Type = TileType::Normal;
    bool IsRemoved = false;
    bool IsInFreeList = false;
    bool IsLeftFree = false; // both as of the last test that found the tile uncovered
    bool IsRightFree = false;

private:
    void TakeObject(const engine::NodeRef& object);
    void MakeObjectName();
    void ShowSpecialFace(std::string_view face, TileType type);
    void ApplyPlace();

    engine::Color LookColor() const;
    engine::NodeRef PlaceEffect(std::string_view mould, float duration);
    void SwitchAttachedEffect(std::string_view mould, bool isOn);

    void StopMotion();
    void MoveTo(engine::Vec2 position, float time);
    void MoveOut(float time, bool moveRight);
    void MoveIn(float time);
    void FadeOut(float time, engine::Action afterwards = {});
    void FadeIn(float time);

    engine::NodeRef m_tileObject;
    engine::Handle<TileBehavior> m_behavior;
    engine::SpriteRendererRef m_renderer;
    engine::SpriteRendererRef m_friendIcon;
    engine::SpriteRendererRef m_shade; // darkens the layers below around a raised tile
    engine::NodeRef m_effectAttached;
    bool m_isShowBlockHint = false;
    bool m_isShowFreeHint = false;
    bool m_isMarkSelected = false;
    bool m_isMarkMagicWandFlagged = false;
    bool m_isShowAwardTileHint = false;
    int m_sortingOrder = 0;
    int m_orderPerLayer = 0;
    engine::Vec2 m_originalPosition; // the tile's place under the tiles root
};
