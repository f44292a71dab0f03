#pragma once

#include "framework/scenes/Pan.h"
#include "social/ranking/RankingCellData.h"

// One row of a leaderboard: the player, a friend who can be sent a life, or a friend who can be invited.
class RankingCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/ChooseLevelAndLevelWin/ranking_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const RankingCellData& data, bool hideButton);
    const RankingCellData& mRankingCellData() const { return m_data; }

    // Changes what the row shows, not its record. Only the player's own row takes the score.
    void UpdateRankingAndScore(int ranking, int score);
    void MoveTo(float y, float time);
    void PlayerOutAnimation();

private:
    void ShowSelf();
    void ShowPlayer(bool hideButton);
    void ShowInvitation();
    void ShowRank(int rank);
    void ShowOwnScore(float score);
    void OnSendLife();
    void OnInvite() const;

    RankingCellData m_data{RankingCellData::CellType::Self, {}, 0, 0};
};
