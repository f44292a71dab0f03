#pragma once

#include "engine/Forward.h"
#include "social/ranking/Ranking.h"

class RankingCellPan;

namespace engine
{
class Json;
}

namespace Vantrel
{
class Scene;
}

// How the player's best score on a level ranks among their friends. A popup owns one on its own root. After a win it
// follows the count-up: it ranks the player anew, reports who was overtaken and moves the rows.
class RankingPan final : public engine::Object
{
public:
    // For RefreshData.
    static constexpr int kStoredScore = -1;

    // The root has "scroll_view", with the script ScrollViewUpdate, and "str_no_friend".
    void Create(Vantrel::Scene& scene, const engine::NodeRef& root);
    void RefreshData(int level, int selfScore);
    // When the popup has left. Cancels every picture download of the game.
    void UnloadList();

private:
    using RowRef = engine::Handle<RankingCellPan>;

    void GetLevelRankingCallback(const engine::Json& reply, int selfScore);
    void LayOutRows();
    RowRef CreateRaningCell(const engine::NodeRef& parent, const RankingCellData& data, float x, float y);
    void ForgetRows();
    int StoredScore() const;
    void CheckFirstTop() const;
    void ScrollToPlayer();

    void OnNewScore(float shownScore);
    void ReportOvertaken(const FacebookFriendList& friends) const;
    void OnRankingChangeAnimation();
    // The rows that the player has risen past, from the highest friend down, and last the player's own.
    std::vector<RowRef> RowsThatMove() const;

    engine::Handle<Vantrel::Scene> m_scene;
    engine::ScrollViewRef m_scrollView;
    engine::NodeRef m_noFriend;
    std::vector<RowRef> m_rankingCellPanList; // as first laid out, whatever has been sorted since
    Ranking m_ranking;
    int m_level = -1;
    int m_rankListCount = 0; // friends or not
    float m_rowHeight = 0;
};
