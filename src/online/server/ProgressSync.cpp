#include "online/server/ProgressSync.h"

#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "online/server/HttpClient.h"

void GameUtils::SyncProgress(LocalAccount& account)
{
    const auto onSynced = [sent = account.shared_from_this()](const engine::Json&) {
        sent->mPlayerLevelInfo().ClearUpdateIndexSet();
        PlayerAnalyticsInfo& statistics = sent->mPlayerAnalyticsInfo();
        statistics.ClearUpdateIndexSet();
        statistics.ClearPaidFailed();
        statistics.ClearLevelSuccessTimes();
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerLevelInfo | SaveMask::PlayerAnalyticsInfo);
    };
    HttpClient::SyncData(account, onSynced, {}, false);
}
