/*
 * Notes a play action in the current account's statistics, saves it at once and, when online,
 * uploads the notes, which are cleared on success.
 */
#include "online/server/KeyActions.h"

#include "data/records/PlayerAnalyticsInfo.h"
#include "data/save/PrefStoreManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"

void GameUtils::AddKeyAction(KeyAction type, int level, std::string_view param)
{
    // Shared with the handler, so a late reply clears the notes of this account even if another is
    // current by then.
    const std::shared_ptr<LocalAccount> account = CurrentAccount().shared_from_this();
    account->mPlayerAnalyticsInfo().AddAction(type, level, param);
    account->Save(SaveMask::PlayerAnalyticsInfo);
    if (!StartAndLoginManager::Instance().IsOnline())
        return;

    // After a failure the actions go out again with the next one.
    const auto acknowledge = [account](const engine::Json&) {
        account->mPlayerAnalyticsInfo().ClearAction();
        account->Save(SaveMask::PlayerAnalyticsInfo);
    };
    HttpClient::SyncKeyActionLog(acknowledge, {}, false);
}
