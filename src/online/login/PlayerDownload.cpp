/*
 * Applies a downloaded player object to the current account and keeps the device's saved copy in
 * step. StartAndLoginManager runs TakeRecords first, then TakeServerState, then
 * FinishOpenBusiness, so open orders are settled against an account that is already merged and
 * saved.
 */
#include "online/login/PlayerDownload.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "online/platform/pay/PayCenter.h"
#include "online/server/ProgressSync.h"
#include "online/server/ServerConfig.h"

using OstCommon::PayCenter;

namespace PlayerDownload
{

void TakeServerState(const engine::Json& player)
{
    PlayerData::Instance().UpdateAll(player);
    ServerConfig::Instance().Prase(player);
}

void TakeRecords(const engine::Json& player)
{
    CurrentAccount().FromJson(player);
    SaveAsDeviceDefault();
    // Read after the merge, so the pay centre gets the merged level.
    PayCenter::Instance().SetGameLevel(CurrentAccount().mPlayerLevelInfo().LevelUnlocked());
}

void FinishOpenBusiness(const engine::Json& player)
{
    CurrentAccount().mConsumeInfo().CheckOrderStatus();
    PayCenter::Instance().ContinuePurchase();
    GameUtils::CatchUpServer(CurrentAccount(), player);
}

void SaveAsDeviceDefault()
{
    PrefStoreManager& store = PrefStoreManager::Instance();
    store.SaveDefaultAccount(SaveMask::All);
    // The key is stored after the account that it names.
    store.mCommonInformation().SetDefaultAccountKey(CurrentAccount().mAccountBaseInfo().UidString());
    store.SaveCommonInformation();
}

} // namespace PlayerDownload
