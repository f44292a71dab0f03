/*
 * Orders a leaderboard and mixes invitations into it. Scores are sorted and numbered first, so the
 * invitations inserted afterwards shift places in the list but not the ranks in Index.
 */
#include "social/ranking/Ranking.h"

#include "framework/random/GameRandom.h"

#include <algorithm>

using CellType = RankingCellData::CellType;

namespace
{

constexpr int kScoresPerInvitation = 3;
constexpr int kRowsAbovePlayer = 3;

} // namespace

Ranking::Ranking(std::vector<RankingCellData> scores, const FacebookFriendList& invitable) : m_rows(std::move(scores))
{
    Sort();
    for (int rank = 0; rank < Count(); ++rank)
        m_rows[rank].Index = rank;
    AddInvitations(invitable);
}

int Ranking::CurrentRank() const
{
    const auto isOwn = [](const RankingCellData& row) { return row.mCellType == CellType::Self; };
    // Without a row of the player's own this returns Count(), and SetOwnScore then throws from
    // at().
    return static_cast<int>(std::find_if(m_rows.begin(), m_rows.end(), isOwn) - m_rows.begin());
}

float Ranking::ScrollPosition() const
{
    // With 12 rows and the player at 5, 12 - 6 - (5 - 3) = 4 rows lie below the view, giving 4 /
    // 6, about 0.67. The clamp holds players near either end.
    const int rowsBelowView = Count() - kDefaultCount - (CurrentRank() - kRowsAbovePlayer);
    return std::clamp(static_cast<float>(rowsBelowView) / static_cast<float>(Count() - kDefaultCount), 0.f, 1.f);
}

void Ranking::SetOwnScore(int score, std::int64_t time)
{
    RankingCellData& own = m_rows.at(CurrentRank());
    own.Score = score;
    own.UpdateTime = time;
    Sort();
}

void Ranking::Sort()
{
    std::stable_sort(m_rows.begin(), m_rows.end(), RankingCellData::Sort);
}

void Ranking::AddInvitations(const FacebookFriendList& invitable)
{
    const bool isShort = Count() < kDefaultCount;
    // Four rows get 2 invitations at the end. Ten rows get 9 / 3 = 3, at places 3, 7 and 11, and a
    // score still follows the last.
    const int wanted = isShort ? kDefaultCount - Count() : (Count() - 1) / kScoresPerInvitation;
    int position = kScoresPerInvitation;
    for (const FacebookFriendPtr& friendData : GameUtils::GetRandomListFromList(invitable, wanted))
    {
        RankingCellData invitation(CellType::Friend, friendData, 0, 0);
        invitation.Index = RankingCellData::kUnranked;
        m_rows.insert(isShort ? m_rows.end() : m_rows.begin() + position, invitation);
        position += kScoresPerInvitation + 1;
    }
}
