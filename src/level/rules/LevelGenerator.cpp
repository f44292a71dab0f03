/*
 * Deals the faces of the live tiles out again by playing the board: it takes free tiles off two at
 * a time, gives each two a matching pair of faces, and goes on with the tiles this frees. The
 * order of removal is thus a way to clear that part of the board. Once enough tiles are dealt, or
 * fewer than two are free, the rest get the remaining faces at random. Init must come before
 * Generate, as it sizes the generator's own grid and sets the shares.
 */
#include "level/rules/LevelGenerator.h"

#include "data/tables/DataMgr.h"
#include "framework/Log.h"
#include "framework/random/GameRandom.h"
#include "level/rules/ListSort.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

// A difficulty of 30 gives 0.7; 100 or more gives 0, and 0 or less gives 1.
float SolvableShare(int difficulty)
{
    return std::clamp((100.0f - static_cast<float>(difficulty)) / 100.0f, 0.0f, 1.0f);
}

template <class T>
int Count(const std::vector<T>& list)
{
    return static_cast<int>(list.size());
}

} // namespace

// The flagged face has no twin, so anywhere but last it would shift the pairs behind it out of
// step.
int LevelGenerator::FaceTile::SortFunc(const FaceTile* a, const FaceTile* b)
{
    if (a->IsMagicFlagged)
        return 1;
    if (b->IsMagicFlagged)
        return -1;
    return a->Face.compare(b->Face);
}

void LevelGenerator::Init(int levelIndex, int cellNumX, int cellNumY, int cellNumZ)
{
    const LevelRow& row = DataMgr::Instance().Level(levelIndex);
    GameUtils::Log(fmt::format("level index:{} difficulty:{} reshuffle_difficulty:{}", levelIndex, row.difficulty,
                               row.reshuffleDifficulty));
    Init(Difficulty{row.difficulty, row.reshuffleDifficulty, row.reshuffleBackup}, cellNumX, cellNumY, cellNumZ);
}

void LevelGenerator::Init(const Difficulty& difficulty, int cellNumX, int cellNumY, int cellNumZ)
{
    m_processPercent = SolvableShare(difficulty.FirstDeal);
    m_processPercentReshuffle = SolvableShare(difficulty.Reshuffle);
    m_reshuffle_backup_count = 2 * difficulty.BackupPairs;
    m_cellMap.Init(cellNumX, cellNumY, cellNumZ);
    // The next Generate counts as a first deal again and uses the first share.
    m_generateCount = 0;
}

void LevelGenerator::Generate(const TileList& tiles, Tile* magicFlagTile)
{
    TileList liveTiles = tiles;
    std::erase_if(liveTiles, [](const Tile* tile) { return tile->IsRemoved; });
    const int processCount = CountTilesToProcess(Count(liveTiles));

    // Removed tiles are kept here too, because the grid's numbers are indices into the full board.
    m_tiles = tiles;
    m_oldMagicFlagTile = magicFlagTile;
    m_newMagicFlagTile = nullptr;
    // The faces are copied before any tile is given a new one, since dealing overwrites them in
    // place.
    CollectFaces(liveTiles);
    m_cellMap.ReInitCellsWithTiles(tiles);
    ReInitFreeList(tiles);

    DealSolvably(processCount);
    DealAtRandom(liveTiles);

    // The deal played on the tiles' own flags.
    for (Tile* tile : liveTiles)
    {
        // Tiles that were off the board before the deal are not in this list and stay removed.
        tile->IsRemoved = false;
        tile->IsInFreeList = false;
    }
}

int LevelGenerator::CountTilesToProcess(int aliveCount)
{
    const float share = m_generateCount == 0 ? m_processPercent : m_processPercentReshuffle;
    ++m_generateCount;
    // With 100 live tiles, a share of 0.3 and 3 backup pairs, this is max(30, 6) = 30; with a
    // share of 0 it is 6. The backup never asks for more tiles than are alive.
    const int processCount = std::max(static_cast<int>(share * static_cast<float>(aliveCount)),
                                      std::min(aliveCount, m_reshuffle_backup_count));
    GameUtils::Log(fmt::format("generate count:{} alive tiles count:{} process tiles count:{}", m_generateCount,
                               aliveCount, processCount));
    return processCount;
}

// Afterwards equal faces stand side by side, so positions 2k and 2k + 1 are a pair; the flagged face is last.
void LevelGenerator::CollectFaces(const TileList& liveTiles)
{
    m_faces.clear();
    for (const Tile* tile : liveTiles)
        m_faces.push_back(
            {tile->Face, tile->Type, tile->TileObject(), tile->EffectAttached(), tile == m_oldMagicFlagTile});

    // Pointers are taken only once m_faces is full, as adding to it could move its entries.
    m_faceTiles.clear();
    for (const FaceTile& face : m_faces)
        m_faceTiles.push_back(&face);
    ListSort(m_faceTiles, FaceTile::SortFunc);
}

void LevelGenerator::ReInitFreeList(const TileList& tiles)
{
    m_freeList.clear();
    for (Tile* tile : tiles)
    {
        tile->IsInFreeList = false;
        AddIfFree(*tile);
    }
}

// The target is tested after each step, so pairs can pass it by one: for 5 tiles the count runs 2,
// 4, 6. At least one step is made whenever two tiles are free.
void LevelGenerator::DealSolvably(int processCount)
{
    int done = 0;
    while (m_freeList.size() >= 2)
    {
        // The flagged tile leaves alone, so it is dealt when the free tiles are odd in number, and
        // at most once. If that never happens here, its face is left for DealAtRandom.
        if (m_oldMagicFlagTile && !m_newMagicFlagTile && m_freeList.size() % 2 == 1)
        {
            RemoveAsMagicFlag();
            done += 1;
        }
        else
        {
            const auto [tile1, tile2] = FindPairFromFreeList();
            RemoveOnePair(*tile1, *tile2);
            done += 2;
        }
        if (done >= processCount)
            break;
    }
    GameUtils::Log(fmt::format("free count left={}", m_freeList.size()));
}

// Draws single faces, which breaks up the pairs in the list, so it must follow the solvable part.
// There is one face for each live tile, so the list cannot run out early.
void LevelGenerator::DealAtRandom(const TileList& liveTiles)
{
    for (Tile* tile : liveTiles)
    {
        if (tile->IsRemoved)
            continue;
        if (GameUtils::EnableLog())
            GameUtils::Log("left unprocess tile:" + tile->ObjectName());
        AssignFaceTileToTile(*tile, GameUtils::RandomRange(0, Count(m_faceTiles)));
    }
    GameUtils::Log(fmt::format("left face count={}", m_faceTiles.size()));
}

// Needs at least two free tiles, which the loop in DealSolvably ensures.
std::pair<Tile*, Tile*> LevelGenerator::FindPairFromFreeList() const
{
    const std::vector<int> sequence = GameUtils::GetRandomSequence(Count(m_freeList));
    return {m_freeList[sequence[0]], m_freeList[sequence[1]]};
}

void LevelGenerator::RemoveOnePair(Tile& tile1, Tile& tile2)
{
    // With 7 faces left, pair is 0 to 2 and reaches positions 0 to 5, never the flagged face at 6.
    const int pair = GameUtils::RandomRange(0, Count(m_faceTiles) / 2);
    // The higher position goes first, because erasing 2k would shift its twin down from 2k + 1.
    AssignFaceTileToTile(tile2, 2 * pair + 1);
    AssignFaceTileToTile(tile1, 2 * pair);
    RemoveTile(tile1);
    RemoveTile(tile2);
}

void LevelGenerator::RemoveAsMagicFlag()
{
    GameUtils::Log("remove as maigc flag");
    Tile& tile = *m_freeList[GameUtils::RandomRange(0, Count(m_freeList))];
    // The last position holds the flagged face only while it is still undealt, which the caller
    // checks.
    AssignFaceTileToTile(tile, Count(m_faceTiles) - 1);
    RemoveTile(tile);
}

void LevelGenerator::AssignFaceTileToTile(Tile& tile, int indexInFaceList)
{
    const FaceTile& face = *m_faceTiles[indexInFaceList];
    tile.AssignTileFaceObject(face.Face, face.Type, face.TileObject, face.EffectAttached);
    if (face.IsMagicFlagged)
    {
        m_newMagicFlagTile = &tile;
        tile.TakeMagicWandMarkFrom(*m_oldMagicFlagTile);
        GameUtils::Log("set new magic flag tile: " + tile.ObjectName());
    }
    m_faceTiles.erase(m_faceTiles.begin() + indexInFaceList);
}

void LevelGenerator::RemoveTile(Tile& tile)
{
    tile.IsRemoved = true;
    m_cellMap.RemoveTileFromMap(tile);
    UpdateFreeListWhenRemoveTile(tile);
}

void LevelGenerator::UpdateFreeListWhenRemoveTile(Tile& tile)
{
    std::erase(m_freeList, &tile);
    tile.IsInFreeList = false;
    LevelCellMap::ForEachCellBlockedFrom(tile.CellX, tile.CellY, tile.CellZ,
                                         [this](int x, int y, int z) { FreeTileAtPos(x, y, z); });
}

void LevelGenerator::FreeTileAtPos(int x, int y, int z)
{
    if (const int cell = m_cellMap.GetCellData(x, y, z))
        AddIfFree(*m_tiles[cell - 1]);
}

// The list flag also guards against duplicates: a tile below can lie under several of the visited
// cells and would otherwise be added once for each.
void LevelGenerator::AddIfFree(Tile& tile)
{
    if (tile.IsRemoved || tile.IsInFreeList || !m_cellMap.IsTileFree(tile))
        return;
    tile.IsInFreeList = true;
    m_freeList.push_back(&tile);
}
