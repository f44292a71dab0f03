/*
 * Keeps one number per cell in a flat array and answers from it whether a tile can be taken. Init
 * sets the size and empties the grid, after which tiles are written and erased as blocks of 2 x 2
 * cells. Reads are checked against the bounds, but writes are not, so the size must leave room for
 * the whole of each tile.
 */
#include "level/rules/LevelCellMap.h"

#include "framework/Log.h"
#include "level/board/Tile.h"

#include <fmt/format.h>

#include <algorithm>

void LevelCellMap::Init(int sizeX, int sizeY, int sizeZ)
{
    GameUtils::Log(fmt::format("Init cell map: {},{},{}", sizeX, sizeY, sizeZ));
    m_sizeX = sizeX;
    m_sizeY = sizeY;
    m_sizeZ = sizeZ;
    m_mapCells.assign(static_cast<std::size_t>(sizeX) * sizeY * sizeZ, 0);
}

int LevelCellMap::GetCellData(int cx, int cy, int cz) const
{
    const bool isInside = cx >= 0 && cx < m_sizeX && cy >= 0 && cy < m_sizeY && cz >= 0 && cz < m_sizeZ;
    return isInside ? m_mapCells[Offset(cx, cy, cz)] : 0;
}

void LevelCellMap::AddTileToMap(const Tile& tile)
{
    // The + 1 keeps the tile with index 0 apart from an empty cell.
    FillCells(tile, tile.Index + 1);
}

void LevelCellMap::RemoveTileFromMap(const Tile& tile)
{
    FillCells(tile, 0);
}

void LevelCellMap::ReInitCellsWithTiles(const TileList& tiles)
{
    std::fill(m_mapCells.begin(), m_mapCells.end(), 0);
    for (const Tile* tile : tiles)
    {
        if (!tile->IsRemoved)
            AddTileToMap(*tile);
    }
}

bool LevelCellMap::IsTileFree(Tile& tile) const
{
    const int x = tile.CellX;
    const int y = tile.CellY;
    const int z = tile.CellZ;
    if (!IsColumnEmpty(x, y, z + 1) || !IsColumnEmpty(x + 1, y, z + 1))
        return false;

    // A tile at x = 4 covers columns 4 and 5, so its neighbours are looked for in 3 and 6. Beyond
    // the edge cells read as empty, which leaves that side open.
    tile.IsLeftFree = IsColumnEmpty(x - 1, y, z);
    tile.IsRightFree = IsColumnEmpty(x + 2, y, z);
    return tile.IsLeftFree || tile.IsRightFree;
}

// A column is one tile high: the cell and the one below it.
bool LevelCellMap::IsColumnEmpty(int cx, int cy, int cz) const
{
    return GetCellData(cx, cy, cz) == 0 && GetCellData(cx, cy + 1, cz) == 0;
}

void LevelCellMap::FillCells(const Tile& tile, int value)
{
    for (const int y : {tile.CellY, tile.CellY + 1})
    {
        for (const int x : {tile.CellX, tile.CellX + 1})
            m_mapCells[Offset(x, y, tile.CellZ)] = value;
    }
}
