/*
 * Asks the server for a level's scores, ranks the player among the friends found there and lays
 * the result out as rows in a scroll view. RefreshData sends the request; GetLevelRankingCallback
 * builds the ranking and starts to listen for a new score. Two events then carry a win through in
 * order: OnNewScore ranks the player again, relabels the rows and adds the second listener, and
 * OnRankingChangeAnimation slides the rows. Both pick their rows with RowsThatMove, which compares
 * the new rank with the Index that the rows were laid out with.
 */
#include "social/ranking/RankingPan.h"

#include "data/records/LevelRankInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/mould/Mould.h"
#include "engine/platform/Clock.h"
#include "engine/ui/ScrollView.h"
#include "framework/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/MouldManager.h"
#include "framework/time/Watch.h"
#include "framework/ui/ScrollViewUpdate.h"
#include "level/LevelFinishStateMachine.h"
#include "online/facebook/FacebookManager.h"
#include "online/facebook/FacebookPictureLoader.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"
#include "social/ranking/RankingCellPan.h"

#include <fmt/format.h>

using namespace Vantrel;
using CellType = RankingCellData::CellType;
using engine::Json;

namespace
{

constexpr float kMoveSeconds = 0.5f;

// Entries whose player is not found among the friends, or that have no score, are left out, so the
// result can be shorter than the list. An entry without "ts" gets 0, which RankingCellData::Sort
// places above an equal score with a later time.
std::vector<RankingCellData> ScoresOfFriends(const Json& rankList)
{
    std::vector<RankingCellData> rows;
    for (const Json& entry : rankList.Items())
    {
        const FacebookFriendPtr player =
            FacebookManager::Instance().GetFriendById(entry.TryString("sdkId").value_or(""));
        if (const std::optional<int> score = entry.TryInt("score"); player && score)
            rows.emplace_back(CellType::Player, player, *score, entry.TryLong("ts").value_or(0));
    }
    return rows;
}

} // namespace

void RankingPan::Create(Scene& scene, const engine::NodeRef& root)
{
    m_scene = &scene;
    m_scrollView = root->Require<engine::ScrollView>("scroll_view");
    m_noFriend = root->Require("str_no_friend");
}

void RankingPan::RefreshData(int level, int selfScore)
{
    const bool canAsk = StartAndLoginManager::Instance().IsOnline() && FacebookManager::Instance().IsLoggedIn();
    m_noFriend->SetActive(!canAsk);
    if (!canAsk)
        return;

    Scene::RemoveAllChildren(m_scrollView->Content());
    ForgetRows();
    // Set before the request goes out, because the reply is checked against it.
    m_level = level;
    HttpClient::GetLevelRanking(
        level, Guard([this, selfScore](const Json& reply) { GetLevelRankingCallback(reply, selfScore); }), {}, false);
}

void RankingPan::UnloadList()
{
    FacebookPictureLoader::Instance().CancelAllLoad();
    ForgetRows();
}

void RankingPan::GetLevelRankingCallback(const Json& reply, int selfScore)
{
    // The pan may have been refreshed for another level since the request: with m_level at 7, a
    // reply for level 6 is dropped, and so is one that names no level.
    if (!m_scrollView || reply.TryInt("levelId") != m_level)
        return;
    const Json* rankList = reply.Find("rankList");
    if (!rankList || !rankList->IsArray())
        return GameUtils::LogError("getLevelRanking: the reply has no rankList");

    std::vector<RankingCellData> scores = ScoresOfFriends(*rankList);
    // A negative selfScore, such as kStoredScore, stands for the best score in the account; 0 is
    // taken as a real score.
    scores.emplace_back(CellType::Self, nullptr, selfScore < 0 ? StoredScore() : selfScore,
                        reply.TryLong("myTs").value_or(0));
    m_ranking = Ranking(std::move(scores), FacebookManager::Instance().GetInvitableFriendList());
    m_rankListCount = static_cast<int>(rankList->Size());

    // The rows come before the listener below, since LayOutRows calls ForgetRows, which would take
    // that listener away again.
    LayOutRows();
    CheckFirstTop();
    ScrollToPlayer();
    // Listeners of other objects go too, so the latest list to arrive is the one that answers the
    // new score.
    EventSystem::Instance().RemoveAllEventListener(Events::UpdateRankingCellData);
    EventSystem::Instance().AddEventListener(Events::UpdateRankingCellData, this, &RankingPan::OnNewScore);
}

void RankingPan::LayOutRows()
{
    // Two refreshes for one level bring two replies.
    const engine::NodeRef content = m_scrollView->Content();
    Scene::RemoveAllChildren(content);
    ForgetRows();

    m_rowHeight = MouldManager::Instance().GetMould(RankingCellPan::kMould, m_scene->CacheGroupName())->Size().y;
    float height = 0;
    for (const RankingCellData& row : m_ranking.Rows())
    {
        // Rows hang downwards from 0: with a row height of 100, three rows stand at 0, -100 and
        // -200, and the content becomes 300 high.
        m_rankingCellPanList.push_back(CreateRaningCell(content, row, 0, -height));
        height += m_rowHeight;
    }
    content->SetSize({content->Size().x, height});
    m_scrollView->SetVerticalNormalizedPosition(1);
}

RankingPan::RowRef RankingPan::CreateRaningCell(const engine::NodeRef& parent, const RankingCellData& data, float x,
                                                float y)
{
    const RowRef row = CreatePan<RankingCellPan>(*m_scene, parent);
    row->ObjectInstance()->SetAnchoredPosition({x, y});
    row->RefreshData(data, false);
    return row;
}

// Without rows, a late event of the count-up has nothing to change.
void RankingPan::ForgetRows()
{
    // This drops the handles and leaves the nodes, which the callers that lay out anew remove
    // themselves. The listeners are removed for this object alone, so that another list keeps its
    // own.
    m_rankingCellPanList.clear();
    EventSystem& events = EventSystem::Instance();
    events.RemoveEventListener(Events::UpdateRankingCellData, this, &RankingPan::OnNewScore);
    events.RemoveEventListener(Events::DoRankingChangeAnimation, this, &RankingPan::OnRankingChangeAnimation);
}

int RankingPan::StoredScore() const
{
    return CurrentAccount().mPlayerLevelInfo().BestScore(m_level);
}

// Runs after the reply and again after a new score. The mark kept for each level stops a second
// first place there from adding to the achievements again.
void RankingPan::CheckFirstTop() const
{
    LocalAccount& account = CurrentAccount();
    if (m_ranking.CurrentRank() != 0 || account.mLevelRankInfo().HasRankedFirst(m_level))
        return;

    account.mLevelRankInfo().SetRankedFirst(m_level);
    account.mPlayerAchievements().AddAchievementProgressByType(AchievementType::TopRankInLayouts, 1);
    account.mPlayerAchievements().SetAchievementProgressByType(AchievementType::TopRankAmongFriends, m_rankListCount);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::LevelRankInfo | SaveMask::PlayerAchievements);
}

void RankingPan::ScrollToPlayer()
{
    if (m_ranking.Count() > Ranking::kDefaultCount)
        m_scrollView->GetNode().GetComponent<ScrollViewUpdate>()->ScrollTo({0, m_ranking.ScrollPosition()},
                                                                           kMoveSeconds);
}

// The new best must already be in the account, because the ranking takes StoredScore. The
// shownScore of the count-up is just logged and put on the player's row.
void RankingPan::OnNewScore(float shownScore)
{
    EventSystem& events = EventSystem::Instance();
    events.RemoveAllEventListener(Events::UpdateRankingCellData);
    if (!m_scrollView)
        return;

    m_ranking.SetOwnScore(StoredScore(), Watch::DateTimeToLong(engine::Clock::Instance().Now()));
    GameUtils::Log(fmt::format("EventDoRankingChangeAnimation param {}", shownScore));
    GameUtils::Log(fmt::format("EventDoRankingChangeAnimation m_level {}", m_level));
    GameUtils::Log(fmt::format("EventDoRankingChangeAnimation score {}", StoredScore()));
    GameUtils::Log(fmt::format("EventDoRankingChangeAnimation currentRank {}", m_ranking.CurrentRank()));
    CheckFirstTop();

    FacebookFriendList overtaken;
    // The new rank is set by now, while the rows still have their old Index; the difference
    // between the two tells who was overtaken.
    for (const RowRef& row : RowsThatMove())
    {
        const RankingCellData& data = row->mRankingCellData();
        if (data.mCellType == CellType::Self)
            row->UpdateRankingAndScore(m_ranking.CurrentRank(), static_cast<int>(shownScore));
        else if (data.mCellType == CellType::Player)
        {
            overtaken.push_back(data.mFacebookFriendData);
            // An overtaken friend drops one place: laid out with Index 1, the row now gets rank 2
            // and reads "3". The 0 is not shown, as this row does not take a score.
            row->UpdateRankingAndScore(data.Index + 1, 0);
        }
    }
    if (!overtaken.empty())
        ReportOvertaken(overtaken);

    events.RemoveAllEventListener(Events::DoRankingChangeAnimation);
    GameUtils::Log("AddEventListener EventDoRankingChangeAnimation");
    events.AddEventListener(Events::DoRankingChangeAnimation, this, &RankingPan::OnRankingChangeAnimation);
}

// Needs at least one overtaken friend. The row at rank + 1 is then sure to exist, where at() would
// otherwise throw.
void RankingPan::ReportOvertaken(const FacebookFriendList& friends) const
{
    const int rank = m_ranking.CurrentRank();
    LevelFinishStateMachine::Instance().SetFriendBeatenData(m_level, friends, rank, m_ranking.Rows().at(rank).Score,
                                                            m_ranking.Rows().at(rank + 1).Score);
}

void RankingPan::OnRankingChangeAnimation()
{
    GameUtils::Log("RemoveAllEventListener EventDoRankingChangeAnimation");
    EventSystem::Instance().RemoveAllEventListener(Events::DoRankingChangeAnimation);
    if (!m_scrollView)
        return;

    std::vector<RowRef> rows = RowsThatMove();
    // RowsThatMove puts the player's row last. If nothing else is left after it is taken off, no
    // place was gained and no row moves.
    const RowRef own = rows.back();
    rows.pop_back();
    if (!rows.empty())
    {
        // With rows 100 high, friends at -100 and -200 and the player at -300, the player goes to
        // -100 and the friends to -200 and -300.
        own->MoveTo(rows.front()->ObjectInstance()->LocalPosition().y, kMoveSeconds);
        own->PlayerOutAnimation();
    }
    for (const RowRef& row : rows)
        row->MoveTo(row->ObjectInstance()->LocalPosition().y - m_rowHeight, kMoveSeconds);
    ScrollToPlayer();
}

// Walks the rows from the top, starts at the first whose old Index has reached the new rank and
// stops at the player's own. If the player rises from 3 to 1, that gives the rows with Index 1 and
// 2 and then the player's; if the rank stays 3, just the player's.
std::vector<RankingPan::RowRef> RankingPan::RowsThatMove() const
{
    const int rank = m_ranking.CurrentRank();
    std::vector<RowRef> rows;
    for (const RowRef& row : m_rankingCellPanList)
    {
        const RankingCellData& data = row->mRankingCellData();
        const bool isOwn = data.mCellType == CellType::Self;
        // Once a row has been taken, those after it follow whatever their Index, so that no gap
        // opens between the rows that move.
        if (isOwn || !rows.empty() || data.Index >= rank)
            rows.push_back(row);
        if (isOwn)
            break;
    }
    return rows;
}
