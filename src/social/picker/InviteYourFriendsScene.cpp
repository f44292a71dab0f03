/*
 * Runs the invitation picker together with the award for friends who have joined. PreEnter draws
 * the header and offers the invitable friends; once the scene is in, DidIn claims the award if
 * enough have joined. The server's reply updates the player's data, a message tells the gain, and
 * confirming it draws the header again from the new state.
 */
#include "social/picker/InviteYourFriendsScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "engine/formats/Strings.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"

#include <fmt/format.h>

using namespace Vantrel;
using engine::Label;

namespace
{

constexpr std::size_t kFriendsForAward = 3;

const InviteData& Invitations()
{
    return PlayerData::Instance().mInviteData();
}

bool IsAwardOnOffer()
{
    return Invitations().IsActive && !Invitations().IsFinish;
}

void TakeAward(const engine::Json& player, engine::Action onConfirmed)
{
    // Read before the reply overwrites the account, as the message shows the difference: 200 coins
    // before and 700 after are reported as 500.
    const std::int64_t coinsBefore = CurrentAccount().mPlayerBaseInfo().Coins();
    PlayerData::Instance().UpdateAll(player);
    CurrentAccount().FromJson(player);
    CurrentAccount().Save(CurrentAccount().MergedRecords());
    UIUtils::ShowMessageBox(Text("invite_reward_tip", CurrentAccount().mPlayerBaseInfo().Coins() - coinsBefore),
                            Text("ok"), std::move(onConfirmed));
}

} // namespace

void InviteYourFriendsScene::PreEnter(const SceneData&)
{
    RefreshPan();
    ShowLabels("invite_your_friends", "invite");
    // Only the first list is filled here, so the button to the other tab is hidden.
    Require("btn_tessorin_friends")->SetActive(false);
    m_selectableAllFriendList = FacebookManager::Instance().GetInvitableFriendList();
}

void InviteYourFriendsScene::DidIn()
{
    const std::vector<std::string>& joined = Invitations().FacebookIdList;
    // The size check also guards the range below, which takes exactly three ids from the front.
    // With five joined, the first three are sent.
    if (!IsAwardOnOffer() || joined.size() < kFriendsForAward || !HttpClient::IsReachable())
        return;

    const engine::Action refresh = Guard([this] { RefreshPan(); });
    HttpClient::GetInviteAward(
        engine::Join({joined.begin(), joined.begin() + kFriendsForAward}, ","),
        [refresh](const engine::Json& player) { TakeAward(player, refresh); }, {}, true);
}

void InviteYourFriendsScene::OnDone(const std::vector<std::string>& friendIds)
{
    Friends::Invite(friendIds, CloseIfOpen());
}

void InviteYourFriendsScene::RefreshPan()
{
    // The two panels exclude each other, and both follow the same test, so RefreshPan can be
    // called again whenever the invitation state changes.
    Require("pan_ask_for_sth")->SetActive(!IsAwardOnOffer());
    Require("pan_ask_friends_activity")->SetActive(IsAwardOnOffer());
    if (IsAwardOnOffer())
        ShowAwardProgress();
    else
        ShowHeader("img_friend", "invite_free_gifts");
}

void InviteYourFriendsScene::ShowAwardProgress()
{
    const std::vector<std::string>& joined = Invitations().FacebookIdList;
    for (std::size_t i = 0; i < kFriendsForAward; ++i)
    {
        const auto head = Require<engine::Image>(fmt::format("img_friend_head_{}", i));
        // With two joined, heads 0 and 1 look up their friends and head 2 gets null. A head
        // without a friend is switched off, which also covers an id that yields no friend.
        const FacebookFriendPtr newcomer =
            i < joined.size() ? FacebookManager::Instance().GetFriendById(joined[i]) : nullptr;
        head->SetEnabled(newcomer != nullptr);
        if (newcomer)
            Friends::ShowPicture(head, newcomer->Url);
    }

    const int coins = DataMgr::Instance().GameConfig().inviteRewardCoins;
    Require<Label>("txt_reward_coins")->SetText(std::to_string(coins));
    Require<Label>("txt_reward_desc")->SetText(Text("invite_reward_desc", coins));
    Require<Label>("txt_reward_request")->SetText(Text("invite_reward_request"));
}
