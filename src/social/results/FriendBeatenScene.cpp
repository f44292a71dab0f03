/*
 * Shows the first of the overtaken friends next to the player, with the level's whole leaderboard
 * in a RankingPan. Create builds that pan once, Enter fills it and the two single rows from the
 * scene data, and DidOut unloads it. The challenge goes to the whole list of friends, and its
 * callback closes the popup.
 */
#include "social/results/FriendBeatenScene.h"

#include "data/tables/PlaceNames.h"
#include "engine/ui/Label.h"
#include "framework/text/TextData.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"
#include "social/ranking/RankingCellPan.h"

using namespace Vantrel;
using CellType = RankingCellData::CellType;

FriendBeatenScene::FriendBeatenScene()
    : AfterLevelPopup("friend_beaten", "UI/ChallengeSendAndReceivedMenu/friend_beaten")
{}

void FriendBeatenScene::Create()
{
    AfterLevelPopup::Create();
    m_rankingPan = engine::MakeOwned<RankingPan>();
    m_rankingPan->Create(*this, RootObject());
}

void FriendBeatenScene::Enter(const SceneData& data)
{
    AfterLevelPopup::Enter(data);
    const int level = data.Get<int>("level");
    const int selfRank = data.Get<int>("selfRank");
    const FacebookFriendList& friends = data.Get<FacebookFriendList>("list");
    // The list must not be empty, or at() throws.
    const FacebookFriendPtr& beaten = friends.at(0);

    Require("btn_invite_friends")->SetActive(false);
    // Levels count from 0, so level 4 is written as 5.
    Require<engine::Label>("txt_beaten_high_score")
        ->SetText(Text("beaten_high_score", Friends::ShortName(beaten->Name), level + 1, PlaceNames::OfLevel(level)));
    ShowRow("holder_player_rank", {CellType::Player, beaten, data.Get<int>("playerScore"), 0}, selfRank + 1);
    ShowRow("holder_self_rank", {CellType::Self, nullptr, data.Get<int>("selfScore"), 0}, selfRank);
    m_rankingPan->RefreshData(level, RankingPan::kStoredScore);
    // The lambda holds its own copy of the list, since the reference points into data that belongs
    // to the caller of Enter.
    AddButtonAction("btn_send_challenge", [this, friends, level] { OnSendChallenge(friends, level); });
}

void FriendBeatenScene::DidOut()
{
    m_rankingPan->UnloadList();
    AfterLevelPopup::DidOut();
}

// The row is taken by value so that its Index can be set here; no Ranking has numbered it. A
// friend's row hides its life button.
void FriendBeatenScene::ShowRow(std::string_view holderName, RankingCellData row, int rank)
{
    const engine::NodeRef holder = Require(holderName);
    // Without this, entering again would stack a second row on the first.
    RemoveAllChildren(holder);
    row.Index = rank;
    CreatePan<RankingCellPan>(*this, holder)->RefreshData(row, row.mCellType == CellType::Player);
}

void FriendBeatenScene::OnSendChallenge(const FacebookFriendList& friends, int level)
{
    if (HttpClient::IsReachable())
        FacebookManager::Instance().Challenge(Text("friend_beaten_desc"), Friends::IdsOf(friends),
                                              std::to_string(level), Text("send_challenge_title"),
                                              Guard([this] { CloseAndGoOn(); }));
}
