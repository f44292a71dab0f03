#include "social/gifts/GiftSending.h"

#include "data/records/PlayerAchievements.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"

#include <fmt/format.h>

using namespace Vantrel;
using engine::Json;

namespace
{

using FriendIds = std::vector<std::string>;

std::string Tokens(const FriendIds& ids)
{
    return fmt::format("{}", fmt::join(ids, ","));
}

FriendIds AllowedIds(const Json& reply)
{
    FriendIds ids;
    if (const Json* list = reply.Find("tokenNoSentList"); list && list->IsArray())
        for (const Json& id : list->Items())
            if (id.IsString())
                ids.push_back(id.AsString());
    return ids;
}

void RecordGift(const FriendIds& ids)
{
    for (const std::string& id : ids)
        PlayerData::Instance().mFriendGiftInfo().SetSendTime(id);
    HttpClient::SaveGiftSent(Tokens(ids), {}, {}, false);
    EventSystem::Instance().TriggerEvent(Events::UpdateFriendIcon);

    CurrentAccount().mPlayerAchievements().AddAchievementProgressByType(AchievementType::SendLives,
                                                                        static_cast<int>(ids.size()));
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAchievements);
}

} // namespace

void SendGiftTo(const FriendIds& friendIds, GiftKind, GiftOutcomes outcomes)
{
    const auto onChecked = [outcomes = std::move(outcomes)](const Json& reply) {
        const FriendIds ids = AllowedIds(reply);
        if (ids.empty())
        {
            if (outcomes.onNobodyLeft)
                outcomes.onNobodyLeft();
            return;
        }

        const auto onSent = [ids, then = outcomes.onSent] {
            RecordGift(ids);
            if (then)
                then();
        };
        FacebookManager::Instance().SendGift(Text("send_gift_life_desc"), DataMgr::Instance().GiftObjectId("life"), ids,
                                             {}, Text("send_gift_title"), onSent, outcomes.onFailed);
    };
    HttpClient::CheckGiftSent(Tokens(friendIds), onChecked, {}, true);
}

void ShowDataError()
{
    UIUtils::ShowMessageBox(Text("game_data_error"));
}
