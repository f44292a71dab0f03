/*
 * Turns a layout into tiles, deals them, and keeps the grid and the lists of free tiles in step
 * with what is on the board. PlaceTiles comes first, then Deal, which has LevelGenerator hand out
 * the faces unless they are kept, rebuilds the grid from the live tiles, and then the free lists
 * from the grid. After that, TakeOff and PutBack update both just around the tile concerned. The
 * pair counts, the hint and the magnet read the free lists, so their answers are as current as
 * those lists.
 */
#include "level/rules/Board.h"

#include "framework/Log.h"
#include "level/rules/LevelGenerator.h"
#include "level/rules/LevelLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

// A deal leaves two pairs open once this many tiles are free, else one.
constexpr int kFreeTilesForTwoPairs = 5;

} // namespace

void Board::PlaceTiles(const LevelLayout& layout, bool useExplicitTypes)
{
    ClearTiles();
    for (const LevelLayout::Place& place : useExplicitTypes ? layout.ExplicitPlaces : layout.Places)
    {
        // The index is the tile's position in m_tiles. The grid stores it plus 1, and TileAt
        // relies on the match.
        auto tile = std::make_unique<Tile>(static_cast<int>(m_tiles.size()), place.x, place.y, place.z);
        tile->Face = place.face;
        m_tiles.push_back(tile.get());
        m_ownedTiles.push_back(std::move(tile));
    }
    GameUtils::Log(fmt::format("TileMapBounds:0,0 - {},{}, maxZ={}", layout.MaxX, layout.MaxY, layout.MaxZ));
    // A tile at x = 10 covers columns 10 and 11, so a MaxX of 10 needs a width of 12. A tile is
    // one layer thick, hence only + 1 for z.
    m_cellMap.Init(layout.MaxX + 2, layout.MaxY + 2, layout.MaxZ + 1);
}

void Board::ClearTiles()
{
    m_magicFlagTile = nullptr;
    m_freeTiles.Clear();
    m_freeTileTypesCount = 0;
    m_cellMap = {};
    m_tiles.clear();
    // The owners go last, since the flag, the free lists and m_tiles hold plain pointers to these
    // tiles.
    m_ownedTiles.clear();
}

void Board::Deal(bool keepFaces)
{
    if (!keepFaces)
    {
        LevelGenerator& generator = LevelGenerator::Instance();
        generator.Generate(m_tiles, m_magicFlagTile);
        // The flag travels with its face, so a different tile may bear it after the deal.
        m_magicFlagTile = generator.NewMagicFlagTile();
    }
    m_cellMap.ReInitCellsWithTiles(m_tiles);
    ReInitFreeTilesList();

    // With 6 free tiles and one open pair, 2 - 1 = 1 pair is missing; with 4 free tiles and one
    // pair, none is.
    const int missingPairs = (GetFreeTileCount() < kFreeTilesForTwoPairs ? 1 : 2) - GetFreePairCount();
    if (missingPairs > 0)
        MakeFreePairs(missingPairs);
}

void Board::MakeFreePairs(int pairCount)
{
    GameUtils::Log(fmt::format("Need make free pairs count={}", pairCount));
    for (int pair = 0; pair < pairCount; ++pair)
        MakeOneFreePair();
}

// Of two free tiles that have no free twin, the second gives its place to a blocked twin of the first.
void Board::MakeOneFreePair()
{
    TileList singles;
    for (const auto& [face, tiles] : m_freeTiles)
    {
        if (tiles.size() == 1)
            singles.push_back(tiles.front());
    }
    if (singles.size() < 2)
        return;

    const Tile& lonely = *singles[0];
    Tile& displaced = *singles[1];
    GameUtils::Log(fmt::format("MakeOneFreePair: tile1={} tile2={}", lonely.Face, displaced.Face));
    const auto found = std::ranges::find_if(m_tiles, [&](const Tile* tile) {
        return !tile->IsRemoved && !tile->IsInFreeList && tile->Face == lonely.Face;
    });
    if (found == m_tiles.end())
        return;

    Tile& twin = **found;
    displaced.SwitchWith(twin);
    // The two have traded places, so writing both replaces the old indices without clearing first.
    // The same cells stay occupied, so no third tile becomes free or blocked.
    m_cellMap.AddTileToMap(twin);
    m_cellMap.AddTileToMap(displaced);
    AddToFreeList(twin);
    RemoveFromFreeList(displaced);
}

void Board::TakeOff(Tile& tile)
{
    // The flag and the grid change first: the free list update tests the neighbours against the
    // grid, where this tile must no longer stand.
    tile.IsRemoved = true;
    m_cellMap.RemoveTileFromMap(tile);
    UpdateFreeListWhenRemoveTile(tile);
}

void Board::PutBack(Tile& tile)
{
    tile.IsRemoved = false;
    m_cellMap.AddTileToMap(tile);
    UpdateFreeListWhenUndoRemoveTile(tile);
}

void Board::ReInitFreeTilesList()
{
    m_freeTiles.Clear();
    m_freeTileTypesCount = 0;
    for (Tile* tile : m_tiles)
    {
        // AddToFreeList skips a tile whose flag is set, so a stale flag would keep it off the new
        // list.
        tile->IsInFreeList = false;
        if (!tile->IsRemoved && m_cellMap.IsTileFree(*tile))
            AddToFreeList(*tile);
    }
    OnFreeListsChanged();
}

void Board::AddToFreeList(Tile& tile)
{
    if (tile.IsInFreeList)
        return;

    TileList& freeTiles = m_freeTiles[tile.Face];
    if (freeTiles.empty())
        ++m_freeTileTypesCount;
    tile.IsInFreeList = true;
    freeTiles.push_back(&tile);
    // The hook runs last, when the flag, the list and the count already agree.
    OnTileFreed(tile);
}

void Board::RemoveFromFreeList(Tile& tile)
{
    if (!tile.IsInFreeList)
        return;

    TileList& freeTiles = m_freeTiles[tile.Face];
    std::erase(freeTiles, &tile);
    tile.IsInFreeList = false;
    // The empty group itself stays, so the face keeps its rank for ties if one of its tiles is
    // freed again.
    if (freeTiles.empty())
        --m_freeTileTypesCount;
}

void Board::UpdateFreeListWhenRemoveTile(Tile& tile)
{
    RemoveFromFreeList(tile);
    LevelCellMap::ForEachCellBlockedFrom(tile.CellX, tile.CellY, tile.CellZ,
                                         [this](int x, int y, int z) { FreeTileAtPos(x, y, z); });
    GameUtils::Log(fmt::format("m_freeTileTypesCount={}", m_freeTileTypesCount));
    OnFreeListsChanged();
}

void Board::UpdateFreeListWhenUndoRemoveTile(Tile& tile)
{
    AddToFreeList(tile);
    LevelCellMap::ForEachCellBlockedFrom(tile.CellX, tile.CellY, tile.CellZ,
                                         [this](int x, int y, int z) { UndoFreeTileAtPos(x, y, z); });
    GameUtils::Log(fmt::format("m_freeTileTypesCount={}", m_freeTileTypesCount));
    OnFreeListsChanged();
}

void Board::FreeTileAtPos(int x, int y, int z)
{
    Tile* tile = TileAt(x, y, z);
    if (tile && !tile->IsInFreeList && m_cellMap.IsTileFree(*tile))
        AddToFreeList(*tile);
}

// A listed tile that is blocked on one side but still open on the other keeps its place; it leaves
// the list only when the grid no longer calls it free.
void Board::UndoFreeTileAtPos(int x, int y, int z)
{
    Tile* tile = TileAt(x, y, z);
    if (!tile || !tile->IsInFreeList || m_cellMap.IsTileFree(*tile))
        return;
    RemoveFromFreeList(*tile);
    OnTileBlockedAgain(*tile);
}

Tile* Board::TileAt(int x, int y, int z) const
{
    const int cell = m_cellMap.GetCellData(x, y, z);
    return cell > 0 ? m_tiles[cell - 1] : nullptr;
}

int Board::GetFreeTileCount() const
{
    int count = 0;
    for (const auto& [face, tiles] : m_freeTiles)
        count += static_cast<int>(tiles.size());
    return count;
}

// Each face counts by itself: 5 free tiles of one face and 1 of another make 2 pairs.
int Board::GetFreePairCount() const
{
    int count = 0;
    for (const auto& [face, tiles] : m_freeTiles)
        count += static_cast<int>(tiles.size()) / 2;
    return count;
}

bool Board::HasFreePair() const
{
    return GetFreePairCount() > 0 || (m_magicFlagTile && m_magicFlagTile->IsInFreeList);
}

// One free tile never makes a pair, so here HasFreePair comes down to whether that tile is the
// flagged one.
bool Board::IsNoMove() const
{
    return GetFreeTileCount() == 1 && !HasFreePair();
}

Board::TilePair Board::FindHintPair() const
{
    TilePair best;
    for (const auto& [face, tiles] : m_freeTiles)
    {
        const TilePair pair = FindTwoMaxZ(tiles);
        // Pairs are compared by their lower tile: layers 2 and 2 beat layers 3 and 1. On a tie the
        // face that came first stays.
        if (pair.second && (!best.second || pair.second->CellZ > best.second->CellZ))
            best = pair;
    }
    return best;
}

// Keeps the two highest in one pass, the higher one first. Layers 1, 3, 2 give 3 and 2; among
// equals the earlier tile stays ahead.
Board::TilePair Board::FindTwoMaxZ(const TileList& tiles)
{
    if (tiles.size() < 2)
        return {};

    Tile* highest = tiles[0];
    Tile* second = nullptr;
    for (auto tile = tiles.begin() + 1; tile != tiles.end(); ++tile)
    {
        if ((*tile)->CellZ > highest->CellZ)
            second = std::exchange(highest, *tile);
        else if (!second || (*tile)->CellZ > second->CellZ)
            second = *tile;
    }
    return {highest, second};
}

std::optional<TileList> Board::FindTilesNeedRemoveByMagnet() const
{
    const TileList* longest = nullptr;
    for (const auto& [face, tiles] : m_freeTiles)
    {
        // The size test must come first: it turns away empty groups, on which front() would be
        // invalid.
        if (tiles.size() > (longest ? longest->size() : 0) && tiles.front()->Type != TileType::Magnet)
            longest = &tiles;
    }
    if (!longest)
        return std::nullopt;
    // Of 5 tiles the first 4 are returned. If the longest group has a single tile, the result is
    // an empty list, not nullopt.
    return TileList(longest->begin(), longest->end() - (longest->size() % 2 == 1 ? 1 : 0));
}

// Searches outwards on both sides: from index 5 it tries 4, 6, 3, 7 and so on, so the lower index
// wins a tie. The tile found may be blocked.
Tile* Board::GetTileHasTheSameType(const Tile& tileA) const
{
    const int count = static_cast<int>(m_tiles.size());
    for (int distance = 1; distance < count; ++distance)
    {
        for (const int index : {tileA.Index - distance, tileA.Index + distance})
        {
            if (index >= 0 && index < count && !m_tiles[index]->IsRemoved && m_tiles[index]->Face == tileA.Face)
                return m_tiles[index];
        }
    }
    return nullptr;
}
