/*
 * Sends a free gift in two steps, each answered later: the game server says who may still have
 * one, then Facebook is asked to deliver it to those. Once that has succeeded, the send times are
 * noted, the gifts reported and, if wanted, the achievements advanced. The options travel along in
 * the lambdas by value, because the caller may be gone by then.
 */
#include "social/gifts/GiftSending.h"

#include "data/records/FriendLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "engine/formats/Strings.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/facebook/FacebookManager.h"
#include "online/net/Callbacks.h"
#include "online/server/FriendReporting.h"
#include "online/server/HttpClient.h"

#include <algorithm>

using namespace Vantrel;
using engine::Json;

namespace
{

using Ids = std::vector<std::string>;

// A gift that the server has not heard of yet counts as sent all the same.
Ids AllowedIds(const Json& reply)
{
    // If the reply lists a, b and c while the gift to b is still unanswered, a and c remain. A
    // reply without the list gives nobody, which SendGiftTo treats as nobody left.
    const Ids unanswered = CurrentAccount().mFriendLevelInfo().Unanswered().GiftedToday();
    Ids ids;
    if (const Json* allowed = reply.Find("tokenNoSentList"); allowed && allowed->IsArray())
        for (const Json& id : allowed->Items())
            if (id.IsString() && std::ranges::count(unanswered, id.AsString()) == 0)
                ids.push_back(id.AsString());
    return ids;
}

std::string MessageOf(const Gift& gift, const GiftOptions& options)
{
    if (!options.messageKey.empty())
        return Text(options.messageKey);
    return Text(gift.IsLife() ? "send_gift_life_desc" : "send_gift_gift_desc");
}

void RecordSent(const Ids& ids, const Gift& gift, bool isCounted)
{
    // The times are set before the event is triggered, so its listeners already find these friends
    // as gifted.
    for (const std::string& id : ids)
        PlayerData::Instance().mFriendGiftInfo().SetSendTime(id);
    GameUtils::ReportGiftsSent(ids);
    EventSystem::Instance().TriggerEvent(Events::UpdateFriendIcon);
    if (!isCounted)
        return;

    // Counts friends, not sendings: one gift to three friends advances the achievement by 3.
    gift.CountForAchievements(static_cast<int>(ids.size()));
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAchievements);
}

void Send(const Ids& ids, const Gift& gift, const GiftOptions& options)
{
    const auto onSent = [ids, gift, options] {
        RecordSent(ids, gift, options.isCounted);
        CallIfSet(options.onSent);
    };
    FacebookManager::Instance().SendGift(MessageOf(gift, options), DataMgr::Instance().GiftObjectId(gift.key), ids, {},
                                         Text("send_gift_title"), onSent, options.onFailed);
}

} // namespace

void SendGiftTo(const Ids& friendIds, GiftKind kind, GiftOptions options)
{
    const auto onChecked = [kind, options = std::move(options)](const Json& reply) {
        if (const Ids allowed = AllowedIds(reply); allowed.empty())
            CallIfSet(options.onNobodyLeft);
        else
            Send(allowed, Gift::Of(kind), options);
        // Comes after either branch, so it also runs when nobody was left, and it does not wait
        // for the outcome of the sending.
        CallIfSet(options.onChecked);
    };
    HttpClient::CheckGiftSent(engine::Join(friendIds, ","), onChecked, {}, true);
}

void ShowDataError()
{
    UIUtils::ShowMessageBox(Text("game_data_error"));
}
