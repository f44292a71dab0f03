/*
 * Carries out the coin purchases that change a mission slot. A purchase is just a price id and a
 * slot, so its price row and the state of the current account are looked up when it is paid, not
 * when it is asked for. Skipping and finishing go through the login check first, while ending a
 * cooldown goes straight to the payment.
 */
#include "missions/MissionPurchases.h"

#include "data/records/ConsumeGoods.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/audio/AudioManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"
#include "store/CoinSpend.h"

using namespace Vantrel;

namespace
{

constexpr std::string_view kBuySound = "buy_mission_tile";

struct Purchase
{
    std::string_view consumeId;
    int slot;

    // A login can change the account, and a cooldown can run out, while the player waits for the server.
    bool StillApplies() const { return ConsumeGoods::Applies(CurrentAccount(), consumeId, slot); }
};

void Pay(const Purchase& purchase)
{
    // This can run well after the tap, so both checks stand directly before the spending; if
    // either fails, no coins are spent.
    const ConsumeRow* price = DataMgr::Instance().Consume(purchase.consumeId, purchase.slot);
    if (price && purchase.StillApplies())
        CoinSpend::Consume(*price, {});
}

void LogInAndPay(const Purchase& purchase)
{
    // An unreachable server ends the purchase here, without a message. The callback takes a copy,
    // as it can outlive the caller's temporary.
    if (HttpClient::IsReachable())
        StartAndLoginManager::Instance().CheckStartAndLogin([purchase] { Pay(purchase); }, {}, true);
}

} // namespace

namespace MissionPurchases
{

std::optional<int> Price(std::string_view consumeId, int slot)
{
    const ConsumeRow* price = DataMgr::Instance().Consume(consumeId, slot);
    return price ? std::optional(price->bucks) : std::nullopt;
}

void SkipMission(int slot)
{
    AudioManager::Instance().PlaySoundEffect(kBuySound);
    AudioManager::Instance().PlaySoundEffect("message_pop");
    LogInAndPay({ConsumeConst::MissionSkipCoinsId, slot});
}

void FinishMission(int slot)
{
    AudioManager::Instance().PlaySoundEffect(kBuySound);
    LogInAndPay({ConsumeConst::MissionFinishCoinsId, slot});
}

void EndCooldown(int slot)
{
    Pay({ConsumeConst::MissionFinishCoolDownCoinsId, slot});
}

} // namespace MissionPurchases
