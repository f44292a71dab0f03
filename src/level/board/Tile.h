#pragma once

#include "engine/core/Object.h"
#include "level/TileType.h"

#include <string>

namespace engine
{
class Node;
}

// One tile of the board: its cell, its face and its state in play.
class Tile
{
public:
    Tile(int index, int cx, int cy, int cz) : Index(index), CellX(cx), CellY(cy), CellZ(cz) {}

    engine::Handle<engine::Node> TileObject() const { return m_tileObject; }
    engine::Handle<engine::Node> EffectAttached() const { return m_effectAttached; }
    std::string ObjectName() const;

    void AssignTileFaceObject(const std::string& srcFace, TileType type, engine::Handle<engine::Node> srcTileObject,
                              engine::Handle<engine::Node> effectAttached);
    void TakeMagicWandMarkFrom(Tile& another);
    void SwitchWith(Tile& another);

    int Index;
    int CellX;
    int CellY;
    int CellZ;
    std::string Face;
    TileType Type = TileType::Normal;
    bool IsRemoved = false;
    bool IsInFreeList = false;
    bool IsLeftFree = false;
    bool IsRightFree = false;

private:
    engine::Handle<engine::Node> m_tileObject;
    engine::Handle<engine::Node> m_effectAttached;
    bool m_isMarkMagicWandFlagged = false;
};
