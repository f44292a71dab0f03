#pragma once

#include "level/board/Tile.h"
#include "level/rules/FaceGroups.h"
#include "level/rules/LevelCellMap.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct LevelLayout;

// The rules of a board, with nothing to see or hear: its tiles, the grid, which tiles are free, and what can be played.
// Level builds the playable board on it; a simulation can use it as it is.
class Board
{
public:
    using TilePair = std::pair<Tile*, Tile*>;

    Board() = default;
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Makes the tiles. The grid and the free lists stay empty until the first Deal.
    void PlaceTiles(const LevelLayout& layout, bool useExplicitTypes = false);

    // Deals the live tiles anew (LevelGenerator must be initialised for this board) and sees to it that a move or two
    // are open. With `keepFaces` only the latter.
    void Deal(bool keepFaces = false);

    void TakeOff(Tile& tile);
    void PutBack(Tile& tile);

    const TileList& Tiles() const { return m_tiles; }
    const FaceGroups& FreeTiles() const { return m_freeTiles; }
    const LevelCellMap& CellMap() const { return m_cellMap; }

    // The tile whose twin the magic wand has taken: it leaves alone.
    Tile* MagicFlagTile() const { return m_magicFlagTile; }

    int GetFreeTileCount() const;
    int GetFreePairCount() const;
    bool HasFreePair() const;

    // A single tile is free and cannot leave alone: no reshuffle can help.
    bool IsNoMove() const;

    // The free pair that lies highest; two nulls when there is none.
    TilePair FindHintPair() const;
    static TilePair FindTwoMaxZ(const TileList& tiles);

    // An even number of tiles of the face with the most free ones; nothing when only magnets are free.
    std::optional<TileList> FindTilesNeedRemoveByMagnet() const;

    // The live tile of that face that is nearest by board index.
    Tile* GetTileHasTheSameType(const Tile& tileA) const;

protected:
    virtual void OnTileFreed(Tile&) {}
    virtual void OnTileBlockedAgain(Tile&) {}
    virtual void OnFreeListsChanged() {}

    void ClearTiles();
    void SetMagicFlagTile(Tile* tile) { m_magicFlagTile = tile; }
    void ReInitFreeTilesList();

private:
    void AddToFreeList(Tile& tile);
    void RemoveFromFreeList(Tile& tile);
    void UpdateFreeListWhenRemoveTile(Tile& tile);
    void UpdateFreeListWhenUndoRemoveTile(Tile& tile);
    void FreeTileAtPos(int x, int y, int z);
    void UndoFreeTileAtPos(int x, int y, int z);
    void MakeFreePairs(int pairCount);
    void MakeOneFreePair();
    Tile* TileAt(int x, int y, int z) const;

    std::vector<std::unique_ptr<Tile>> m_ownedTiles;
    TileList m_tiles; // in board order, removed tiles too
    FaceGroups m_freeTiles;
    int m_freeTileTypesCount = 0; // faces that have a free tile
    LevelCellMap m_cellMap;
    Tile* m_magicFlagTile = nullptr;
};
