#include "level/board/Tile.h"

#include <fmt/format.h>

std::string Tile::ObjectName() const
{
    return fmt::format("[{}-{}]({},{},{})", Index, Face, CellX, CellY, CellZ);
}

void Tile::AssignTileFaceObject(const std::string& srcFace, TileType type, const engine::NodeRef& srcTileObject,
                                const engine::NodeRef& effectAttached)
{
    Face = srcFace;
    Type = type;
    m_tileObject = srcTileObject;
    m_effectAttached = effectAttached;
}

void Tile::TakeMagicWandMarkFrom(Tile& another)
{
    another.m_isMarkMagicWandFlagged = false;
    m_isMarkMagicWandFlagged = true;
}

void Tile::SwitchWith(Tile& another)
{
    std::swap(CellX, another.CellX);
    std::swap(CellY, another.CellY);
    std::swap(CellZ, another.CellZ);
}
