#include "missions/MissionPurchases.h"

#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/audio/AudioManager.h"
#include "missions/PlayerMissionInfo.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"
#include "store/CoinSpend.h"

using namespace Vantrel;

namespace
{

using MissionState = MissionInfo::MissionState;

constexpr std::string_view kBuySound = "buy_mission_tile";

struct Purchase
{
    std::string_view consumeId;
    int slot;
    MissionState from;
    MissionState to;

    // A login can change the account, and a cooldown can run out, while the player waits for the server.
    bool StillApplies() const { return Mission().mMissionState() == from; }
    MissionInfo& Mission() const { return CurrentAccount().mPlayerMissionInfo().Slot(slot); }
};

void Deliver(const Purchase& purchase)
{
    if (purchase.StillApplies())
        purchase.Mission().ChangeState(purchase.to);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo | SaveMask::PlayerMissionInfo);
}

void Pay(const Purchase& purchase)
{
    if (purchase.StillApplies())
        CoinSpend::Consume(DataMgr::Instance().Consume(purchase.consumeId, purchase.slot),
                           [purchase] { Deliver(purchase); });
}

void LogInAndPay(const Purchase& purchase)
{
    if (HttpClient::IsReachable())
        StartAndLoginManager::Instance().CheckStartAndLogin([purchase] { Pay(purchase); }, {}, true);
}

} // namespace

namespace MissionPurchases
{

int Price(std::string_view consumeId, int slot)
{
    return DataMgr::Instance().Consume(consumeId, slot).bucks;
}

void SkipMission(int slot)
{
    AudioManager::Instance().PlaySoundEffect(kBuySound);
    AudioManager::Instance().PlaySoundEffect("message_pop");
    LogInAndPay({ConsumeConst::MissionSkipCoinsId, slot, MissionState::InProgress, MissionState::InProgress});
}

void FinishMission(int slot)
{
    AudioManager::Instance().PlaySoundEffect(kBuySound);
    LogInAndPay({ConsumeConst::MissionFinishCoinsId, slot, MissionState::InProgress, MissionState::Done});
}

void EndCooldown(int slot)
{
    Pay({ConsumeConst::MissionFinishCoolDownCoinsId, slot, MissionState::Cooldown, MissionState::InProgress});
}

} // namespace MissionPurchases
