#pragma once

#include "level/TileType.h"
#include "level/rules/LevelCellMap.h"

#include <cstdint>

// How many tiles turn into award and friend tiles, when, and which.
namespace SpecialTiles
{

int AwardPairCount(TileType awardType, int tileCount);

// Friend tiles appear late in a level that is large enough.
bool IsFriendDue(std::int64_t totalPairs, std::int64_t removedPairs);

// Up to that many pairs of the live normal tiles, picked with the seeded generator.
TileList Choose(const TileList& tiles, int pairCount);

} // namespace SpecialTiles
