#pragma once

#include "online/facebook/FacebookFriendData.h"

#include <cstdint>

// One row of a level's leaderboard.
struct RankingCellData
{
    enum class CellType
    {
        Self,
        Player, // a friend with a score
        Friend  // a friend who can be invited
    };

    static constexpr int kUnranked = -1;

    RankingCellData(CellType cellType, FacebookFriendPtr friendData, int score, std::int64_t updateTime)
        : mCellType(cellType), mFacebookFriendData(std::move(friendData)), Score(score), UpdateTime(updateTime)
    {}

    // Whether a stands above b. Of equal scores, the one reached first does.
    static bool Sort(const RankingCellData& a, const RankingCellData& b)
    {
        return a.Score != b.Score ? a.Score > b.Score : a.UpdateTime < b.UpdateTime;
    }

    CellType mCellType;
    FacebookFriendPtr mFacebookFriendData; // null in the player's own row
    int Score;
    std::int64_t UpdateTime;
    int Index = 0; // the rank, from 0; invitations have none and do not count
};
