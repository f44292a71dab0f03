/*
 * Fills one leaderboard row from a RankingCellData and answers its buttons. RefreshData keeps a
 * copy of the record, switches on the one sub-panel that fits its type and hands over to ShowSelf,
 * ShowPlayer or ShowInvitation, which set the texts, the picture and the button. Later changes go
 * straight to the labels and leave the copy alone. The player's own row also listens for the
 * score's count-up.
 */
#include "social/ranking/RankingCellPan.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"
#include "social/gifts/GiftSending.h"
#include "social/ranking/RankingCellUpdate.h"

using namespace Vantrel;
using CellType = RankingCellData::CellType;
using engine::Image;
using engine::Label;

engine::NodeRef RankingCellPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    return Instantiate(scene, parent, kMould);
}

void RankingCellPan::RefreshData(const RankingCellData& data, bool hideButton)
{
    // The button actions read this copy when they are tapped, long after the caller's record may
    // have gone.
    m_data = data;
    Require("pan_self_rank")->SetActive(data.mCellType == CellType::Self);
    Require("pan_player_rank")->SetActive(data.mCellType == CellType::Player);
    Require("pan_friend_rank")->SetActive(data.mCellType == CellType::Friend);
    Require("txt_rank_number")->SetActive(data.mCellType != CellType::Friend);
    ShowRank(data.Index);

    if (data.mCellType == CellType::Self)
        ShowSelf();
    else if (data.mCellType == CellType::Player)
        ShowPlayer(hideButton);
    else
        ShowInvitation();
}

// m_data.Index keeps the place the row was laid out at. RankingPan::RowsThatMove compares it with
// the new rank twice, before and during the animation, and would pick other rows if it changed
// here.
void RankingCellPan::UpdateRankingAndScore(int ranking, int score)
{
    if (m_data.mCellType == CellType::Self)
        Require<Label>("txt_score_self")->SetText(std::to_string(score));
    ShowRank(ranking);
}

void RankingCellPan::MoveTo(float y, float time)
{
    ObjectInstance()->GetComponent<RankingCellUpdate>()->MoveTo({ObjectInstance()->LocalPosition().x, y}, time);
}

void RankingCellPan::PlayerOutAnimation()
{
    Require<engine::Animator>("ranking_cell_animator")->Play("out");
}

void RankingCellPan::ShowSelf()
{
    Require<Label>("txt_name_self")->SetText(CurrentAccount().mAccountBaseInfo().FirstName());
    Require<Label>("txt_score_self")->SetText(std::to_string(m_data.Score));
    Friends::ShowOwnPicture(Require<Image>("img_head_self"));

    // Only the newest row of the player's follows the count-up.
    EventSystem::Instance().RemoveAllEventListener(Events::UpdateSelfScore);
    EventSystem::Instance().AddEventListener(Events::UpdateSelfScore, this, &RankingCellPan::ShowOwnScore);
}

void RankingCellPan::ShowPlayer(bool hideButton)
{
    // The record must carry a friend here and in ShowInvitation; just the Self row may have null.
    const FacebookFriendData& player = *m_data.mFacebookFriendData;
    Require<Label>("txt_name")->SetText(player.FirstName);
    Require<Label>("txt_score_player")->SetText(std::to_string(m_data.Score));
    Friends::ShowPicture(Require<Image>("img_head_player"), player.Url);
    Require("btn_add_hp")->SetActive(!hideButton && Friends::IsGiftableToday(player));
    Scene::AddButtonAction(ObjectInstance(), "btn_add_hp", [this] { OnSendLife(); });
}

void RankingCellPan::ShowInvitation()
{
    Require<Label>("txt_name_friend")->SetText(m_data.mFacebookFriendData->FirstName);
    Friends::ShowPicture(Require<Image>("img_head_friend"), m_data.mFacebookFriendData->Url);
    Scene::AddButtonAction(ObjectInstance(), "btn_invite", [this] { OnInvite(); });
}

// Ranks count from 0 and are shown from 1: rank 0 reads "1" and gets the medal, rank 1 reads "2"
// without it.
void RankingCellPan::ShowRank(int rank)
{
    Require("img_medal_icon")->SetActive(rank == 0);
    Require<Label>("txt_rank_number")->SetText(std::to_string(rank + 1));
}

void RankingCellPan::ShowOwnScore(float score)
{
    // The count-up passes fractions, which are cut off and not rounded: 1234.7 is shown as 1234.
    Require<Label>("txt_score_self")->SetText(std::to_string(static_cast<int>(score)));
}

void RankingCellPan::OnSendLife()
{
    // The button goes when the gift has been sent, not at the tap, so that a failed attempt can be
    // repeated.
    if (HttpClient::IsReachable())
        SendGiftTo({m_data.mFacebookFriendData->Id}, GiftKind::Life,
                   {.onSent = Guard([this] { Require("btn_add_hp")->SetActive(false); })});
}

void RankingCellPan::OnInvite() const
{
    if (HttpClient::IsReachable())
        Friends::Invite({m_data.mFacebookFriendData->Id});
}
