#pragma once

#include "social/ranking/RankingCellData.h"

// The rows of a level's leaderboard, in their order.
class Ranking
{
public:
    // The rows that the panel has room for.
    static constexpr int kDefaultCount = 6;

    Ranking() = default;
    // `scores` are the friends' rows and the player's own. Friends drawn from `invitable` fill a short list up, and
    // take every fourth place of a long one.
    Ranking(std::vector<RankingCellData> scores, const FacebookFriendList& invitable);

    const std::vector<RankingCellData>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // Where the player's row stands in the list, counting the invitations above it.
    int CurrentRank() const;
    // The vertical scroll position that shows the player's row fourth from the top. For more rows than fit.
    float ScrollPosition() const;

    // Sorts again, which sends the invitations to the end. Each row keeps its Index.
    void SetOwnScore(int score, std::int64_t time);

private:
    void Sort();
    void AddInvitations(const FacebookFriendList& invitable);

    std::vector<RankingCellData> m_rows;
};
