/*
 * Shows a friend's picture and, at the tap of a button, sends that friend one item drawn at random
 * from Gift::kItemKinds. The popup closes from the gift's onChecked callback, so a tap while
 * offline leaves it open to try again.
 */
#include "social/results/FriendBonusScene.h"

#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"
#include "social/gifts/GiftSending.h"

using namespace Vantrel;

FriendBonusScene::FriendBonusScene() : AfterLevelPopup("friend_bonus", "UI/FriendBonusMenu/friend_bonus_menu") {}

void FriendBonusScene::Enter(const SceneData& data)
{
    AfterLevelPopup::Enter(data);
    const FacebookFriendData& tileFriend = *data.Get<FacebookFriendPtr>("facebookFriendData");
    Friends::ShowPicture(Require<engine::Image>("img_friend"), tileFriend.Url);
    // The id is copied into the action, which runs after Enter has returned.
    AddButtonAction("btn_send_gift", [this, id = tileFriend.Id] { OnSendGift(id); });
}

void FriendBonusScene::OnSendGift(const std::string& friendId)
{
    if (!HttpClient::IsReachable())
        return;

    const int drawn = engine::Random::Instance().Range(0, static_cast<int>(Gift::kItemKinds.size()));
    SendGiftTo({friendId}, Gift::kItemKinds[drawn], {.onChecked = Guard([this] { CloseAndGoOn(); })});
}
