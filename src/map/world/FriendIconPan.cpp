/*
 * Gathers the friends at one level under a single button and sends them lives. The ids only add
 * up, and the count, the frames behind the picture and the badge all follow from that list. Who
 * may still get a gift is worked out anew from the gift records for each badge update and each
 * tap.
 */
#include "map/world/FriendIconPan.h"

#include "data/social/PlayerData.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Sprites.h"
#include "online/facebook/FacebookPictureLoader.h"
#include "online/server/HttpClient.h"
#include "social/gifts/GiftSending.h"

#include <algorithm>

using namespace Vantrel;

engine::NodeRef FriendIconPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    const engine::NodeRef root = Instantiate(scene, parent, "UI/MainScene/friend_icon");
    m_btnBase = root->GetComponent<engine::Button>();
    Scene::AddButtonAction(m_btnBase, [this] { OnSendLife(); });
    return root;
}

void FriendIconPan::RefreshData(const FacebookFriendPtr& friendData)
{
    // Only the picture needs the network; the friend is counted either way.
    if (HttpClient::IsReachable())
        FacebookPictureLoader::Instance().LoadPictureInto(Require<engine::Image>("img_friend_head"), friendData->Url);
    AddFriend(friendData);
}

void FriendIconPan::AddFriends(const FacebookFriendList& friends)
{
    std::vector<std::string>& ids = m_facebookFriendIdList;
    const std::size_t countBefore = ids.size();
    for (const FacebookFriendPtr& friendData : friends)
        if (std::find(ids.begin(), ids.end(), friendData->Id) == ids.end())
            ids.push_back(friendData->Id);
    // With no new id the label, frames and badge stay as they are, so the map may pass a whole
    // group again.
    if (ids.size() == countBefore)
        return;

    Require<engine::Label>("txt_num")->SetText(std::to_string(ids.size()));
    // Two friends show the second frame, three or more the third as well.
    Require("img_friend_head_bg2")->SetActive(ids.size() > 1);
    Require("img_friend_head_bg3")->SetActive(ids.size() > 2);
    UpdateAddHpIcon();
}

std::vector<std::string> FriendIconPan::GiftableFriendIds() const
{
    std::vector<std::string> giftable;
    for (const std::string& id : m_facebookFriendIdList)
        if (PlayerData::Instance().mFriendGiftInfo().IsGiftable(id))
            giftable.push_back(id);
    return giftable;
}

void FriendIconPan::UpdateAddHpIcon()
{
    ShowCanSend(!GiftableFriendIds().empty());
}

void FriendIconPan::ShowCanSend(bool canSend)
{
    const std::string_view badge = canSend ? "icon_add_hp" : "icon_add_hp_succeed";
    Require<engine::Image>("img_add_hp")->SetSprite(UIUtils::GetIconSprite(badge, OwnerScene().CacheGroupName()));
    m_btnBase->SetEnabled(canSend);
}

void FriendIconPan::OnSendLife()
{
    if (!HttpClient::IsReachable())
        return;

    // Once sent, the badge changes and the button is disabled without counting again who can have
    // a gift.
    SendGiftTo(GiftableFriendIds(), GiftKind::Life,
               {.onSent = Guard([this] { ShowCanSend(false); }), .onNobodyLeft = ShowDataError});
}
