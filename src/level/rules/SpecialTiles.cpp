/*
 * Works out how many pairs turn special and picks their tiles. Choose groups the live normal tiles
 * by face, lets the faces give pairs in turn, starting with those that have the most, and then
 * picks random tiles within each face that gave. The order of the faces after sorting thus decides
 * the order of the draws.
 */
#include "level/rules/SpecialTiles.h"

#include "framework/random/GameRandom.h"
#include "level/board/Tile.h"
#include "level/rules/FaceGroups.h"
#include "level/rules/ListSort.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kStarShare = 0.15f;
constexpr float kOtherAwardShare = 0.10f;
constexpr int kLeastPairsForFriend = 12;
constexpr float kFriendAfterShare = 0.6f;

// A face with two pairs keeps them for as long as other faces can give.
constexpr int kPairsToKeep = 2;

struct FaceInfo
{
    static int SortFunc(const FaceInfo& a, const FaceInfo& b) { return b.pairCount - a.pairCount; }

    std::string face;
    int pairCount = 0; // still available
    int specialPairCount = 0;
    bool isLocked = false;
};

// Faces give one pair each in turn, until enough are taken or none may give.
int TakeInTurn(int maxPairCount, std::vector<FaceInfo>& faces, bool respectLocks)
{
    int taken = 0;
    for (int takenBefore = -1; taken > takenBefore;)
    {
        takenBefore = taken;
        for (FaceInfo& info : faces)
        {
            if (taken == maxPairCount)
                return taken;
            if (info.pairCount == 0 || (respectLocks && info.isLocked))
                continue;
            --info.pairCount;
            ++info.specialPairCount;
            // A face of three pairs gives one and is locked at two. Once locks are ignored it can
            // give again, down to none.
            info.isLocked = info.pairCount == kPairsToKeep;
            ++taken;
        }
    }
    return taken;
}

// Locks yield only when the first round falls short. For 4 pairs from faces with 4, 2 and 1, the
// first call takes 2, 0 and 1; the second takes one more from the first face.
int TakePairFromFaceInfoList(int maxPairCount, std::vector<FaceInfo>& faces)
{
    const int taken = TakeInTurn(maxPairCount, faces, true);
    return taken + TakeInTurn(maxPairCount - taken, faces, false);
}

} // namespace

int SpecialTiles::AwardPairCount(TileType awardType, int tileCount)
{
    const float share = awardType == TileType::Star ? kStarShare : kOtherAwardShare;
    // 144 tiles are 72 pairs: 10.8 rounds up to 11 for stars, 7.2 to 8 for other awards.
    return std::max(1, static_cast<int>(std::ceil(share * (static_cast<float>(tileCount) * 0.5f))));
}

bool SpecialTiles::IsFriendDue(std::int64_t totalPairs, std::int64_t removedPairs)
{
    // The product is cut to a whole number: 24 pairs give 14, so the 15th removed pair makes the
    // friend due.
    return totalPairs >= kLeastPairsForFriend &&
           removedPairs > static_cast<std::int64_t>(static_cast<float>(totalPairs) * kFriendAfterShare);
}

TileList SpecialTiles::Choose(const TileList& tiles, int pairCount)
{
    FaceGroups groups;
    for (Tile* tile : tiles)
    {
        if (!tile->IsRemoved && tile->Type == TileType::Normal)
            groups[tile->Face].push_back(tile);
    }

    std::vector<FaceInfo> faces;
    for (const auto& [face, group] : groups)
    {
        // An odd tile left over counts for no pair.
        const int pairs = static_cast<int>(group.size()) / 2;
        faces.push_back({.face = face, .pairCount = pairs, .isLocked = pairs == kPairsToKeep});
    }
    ListSort(faces, FaceInfo::SortFunc);
    TakePairFromFaceInfoList(pairCount, faces);

    TileList chosen;
    for (const FaceInfo& info : faces)
    {
        if (info.specialPairCount == 0)
            continue;
        const TileList& group = groups[info.face];
        const std::vector<int> sequence = GameUtils::GetRandomSequence(static_cast<int>(group.size()));
        // A face gives at most half its group, so the index stays within it.
        for (int i = 0; i < 2 * info.specialPairCount; ++i)
            chosen.push_back(group[sequence[i]]);
    }
    return chosen;
}
