// The half of the spend-order journal that talks to the game server.

#include "data/records/ConsumeGoods.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/save/PrefStoreManager.h"
#include "online/server/HttpClient.h"

using engine::Json;

namespace
{

constexpr int kCarriedOut = 0;
constexpr int kCapacityGain = 3;

// What the coins bought, which the server's reply would have brought. Returns the records that have changed.
SaveMask Deliver(const ConsumeOrder& order, LocalAccount& account)
{
    if (order.ConsumeId() != 0)
        return ConsumeGoods::HandOver(account, std::to_string(order.ConsumeId()), order.SubId());
    if (order.ItemId().empty())
        return SaveMask::None;

    account.mPlayerItems().AddItemCount(order.ItemId(), order.Count());
    if (order.ItemId() != ItemType::LivesPlus3)
        return SaveMask::PlayerItems;

    PlayerBaseInfo& player = account.mPlayerBaseInfo();
    player.SetMaxLives(player.MaxLives() + kCapacityGain);
    return SaveMask::PlayerItems | SaveMask::PlayerBaseInfo;
}

void SettleOrders(const Json& data)
{
    const Json* statusList = data.Find("statusList");
    if (!statusList || !statusList->IsArray())
        return;

    LocalAccount& account = CurrentAccount();
    ConsumeInfo& journal = account.mConsumeInfo();
    SaveMask changed = SaveMask::ConsumeInfo;
    for (const Json& entry : statusList->Items())
    {
        const std::string oid = entry.TryString("oid").value_or("");
        const std::optional<int> status = entry.TryInt("status");
        const ConsumeOrder* order = journal.Find(oid);
        if (!status || !order || order->State() != ConsumeOrder::OrderState::Pending)
            continue;

        if (*status == kCarriedOut)
        {
            changed |= Deliver(*order, account);
            journal.UpdateState(oid);
        }
        else
            journal.Delete(oid);
    }

    // One save for the goods and the journal: a stop between two would deliver the goods again.
    account.Save(changed);
}

} // namespace

void ConsumeInfo::CheckOrderStatus()
{
    const std::string oids = GetGuidsByState(ConsumeOrder::OrderState::Pending);
    if (!oids.empty())
        HttpClient::OrderStatus(oids, SettleOrders, {}, false);
}
