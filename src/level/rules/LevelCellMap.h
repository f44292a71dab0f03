#pragma once

#include <vector>

class Tile;
using TileList = std::vector<Tile*>;

// Which tile stands on which cell, and the rule of what is free. A tile covers 2 x 2 cells of its layer.
class LevelCellMap
{
public:
    void Init(int sizeX, int sizeY, int sizeZ);

    int MapSizeX() const { return m_sizeX; }
    int MapSizeY() const { return m_sizeY; }
    int MapSizeZ() const { return m_sizeZ; }

    // The board index of the tile on the cell plus 1; 0 for an empty cell and for one outside the grid.
    int GetCellData(int cx, int cy, int cz) const;

    void AddTileToMap(const Tile& tile);
    void RemoveTileFromMap(const Tile& tile);
    void ReInitCellsWithTiles(const TileList& tiles);

    // Nothing lies on the tile and one of its sides is open. An uncovered tile has its side flags brought up to date.
    bool IsTileFree(Tile& tile) const;

    // Calls `visit(x, y, z)` for the cells whose tiles this one can block: left, right, below. The order in which
    // tiles become free follows from this order, and with it every deal.
    template <class Visit>
    static void ForEachCellBlockedFrom(int x, int y, int z, Visit visit)
    {
        visit(x - 1, y, z);
        visit(x - 1, y + 1, z);
        visit(x + 2, y, z);
        visit(x + 2, y + 1, z);
        visit(x, y, z - 1);
        visit(x, y + 1, z - 1);
        visit(x + 1, y, z - 1);
        visit(x + 1, y + 1, z - 1);
    }

private:
    int Offset(int cx, int cy, int cz) const { return (cz * m_sizeY + cy) * m_sizeX + cx; }
    bool IsColumnEmpty(int cx, int cy, int cz) const;
    void FillCells(const Tile& tile, int value);

    int m_sizeX = 0;
    int m_sizeY = 0;
    int m_sizeZ = 0;
    std::vector<int> m_mapCells;
};
