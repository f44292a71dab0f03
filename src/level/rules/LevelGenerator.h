#pragma once

#include "engine/core/Services.h"
#include "level/board/Tile.h"
#include "level/rules/LevelCellMap.h"

#include <string>
#include <vector>

// Deals the faces of a board's live tiles anew. A share of them is dealt by playing the board: two tiles that are free
// together get equal faces and leave, so those pairs can always be taken. The rest get their faces at random.
// Every choice is a draw from the seeded generator, and replays depend on the number and order of the draws.
class LevelGenerator : public engine::Service<LevelGenerator>
{
public:
    // A level's row of the level table. A difficulty is the percentage of the tiles that is dealt at random.
    struct Difficulty
    {
        int FirstDeal = 0;
        int Reshuffle = 0;
        int BackupPairs = 0; // at least so many pairs are dealt solvably, whatever the difficulty
    };

    void Init(int levelIndex, int cellNumX, int cellNumY, int cellNumZ);
    void Init(const Difficulty& difficulty, int cellNumX, int cellNumY, int cellNumZ);

    // `magicFlagTile` is the tile whose twin the wand has taken, if there is one.
    void Generate(const TileList& tiles, Tile* magicFlagTile);

    // The tile that got the flagged face in the last deal.
    Tile* NewMagicFlagTile() const { return m_newMagicFlagTile; }
    void SetNewMagicFlagTile(Tile* tile) { m_newMagicFlagTile = tile; }

private:
    // A face waiting to be handed out, with the display object that shows it.
    struct FaceTile
    {
        static int SortFunc(const FaceTile* a, const FaceTile* b);

        std::string Face;
        TileType Type = TileType::Normal;
        engine::Handle<engine::Node> TileObject;
        engine::Handle<engine::Node> EffectAttached;
        bool IsMagicFlagged = false;
    };

    int CountTilesToProcess(int aliveCount);
    void CollectFaces(const TileList& liveTiles);
    void ReInitFreeList(const TileList& tiles);
    void DealSolvably(int processCount);
    void DealAtRandom(const TileList& liveTiles);
    std::pair<Tile*, Tile*> FindPairFromFreeList() const;
    void RemoveOnePair(Tile& tile1, Tile& tile2);
    void RemoveAsMagicFlag();
    void AssignFaceTileToTile(Tile& tile, int indexInFaceList);
    void RemoveTile(Tile& tile);
    void UpdateFreeListWhenRemoveTile(Tile& tile);
    void FreeTileAtPos(int x, int y, int z);
    void AddIfFree(Tile& tile);

    LevelCellMap m_cellMap;
    float m_processPercent = 1;
    float m_processPercentReshuffle = 1;
    int m_reshuffle_backup_count = 0;
    TileList m_tiles;
    std::vector<FaceTile> m_faces;
    std::vector<const FaceTile*> m_faceTiles; // those of m_faces still to hand out, sorted
    TileList m_freeList;
    Tile* m_oldMagicFlagTile = nullptr;
    Tile* m_newMagicFlagTile = nullptr;
    int m_generateCount = 0;
};
