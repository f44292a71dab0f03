/*
 * Turns the friend picker into a gift sender. Each scene sets its header and calls Offer, which
 * stores the kind and fills both tabs with friends who can still be given something today; OnDone
 * later sends that stored kind.
 */
#include "social/picker/GiftPickers.h"

#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "framework/ui/Sprites.h"
#include "online/facebook/FacebookManager.h"
#include "social/Friends.h"
#include "social/gifts/GiftSending.h"

#include <fmt/format.h>

using namespace Vantrel;

void GiftPicker::Offer(GiftKind kind)
{
    m_kind = kind;
    ShowLabels(fmt::format("send_free_{}_gift", Gift::Of(kind).key), "send");
    m_selectableAllFriendList = Friends::GiftableToday(FacebookManager::Instance().GetAllFriendList());
    m_selectableGameFriendList = Friends::GiftableToday(FacebookManager::Instance().GetGameFriendList());
}

void GiftPicker::OnDone(const std::vector<std::string>& friendIds)
{
    // Sent and failed both close the picker, while finding nobody left to send to reports an error
    // instead.
    SendGiftTo(friendIds, m_kind, {.onSent = CloseIfOpen(), .onFailed = CloseIfOpen(), .onNobodyLeft = ShowDataError});
}

void AskForLifeFriendScene::PreEnter(const SceneData&)
{
    ShowHeader("img_heart", "playing_once_more");
    Offer(GiftKind::Life);
}

void SendGiftScene::PreEnter(const SceneData& data)
{
    const std::string& itemId = data.Get<std::string>("type");
    const Gift* gift = Gift::FindByItem(itemId);
    // An unknown item is logged and left before Offer, so this call fills no friend list and sets
    // no kind.
    if (!gift)
        return GameUtils::LogError(fmt::format("the item {} cannot be given to friends", itemId));

    Require<engine::Image>("img_gift")->SetSprite(UIUtils::GetButtonSprite(gift->buttonSprite, CacheGroupName()));
    ShowHeader("img_gift", fmt::format("send_free_{}_gift_desc", gift->key));
    Offer(gift->kind);
}
