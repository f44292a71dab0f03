#pragma once

#include "social/ranking/RankingPan.h"
#include "social/results/AfterLevelPopup.h"

// The player has overtaken friends on a level's leaderboard, and may challenge them to win their places back.
class FriendBeatenScene final : public AfterLevelPopup
{
public:
    FriendBeatenScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void ShowRow(std::string_view holderName, RankingCellData row, int rank);
    void OnSendChallenge(const FacebookFriendList& friends, int level);

    engine::Owned<RankingPan> m_rankingPan;
};
