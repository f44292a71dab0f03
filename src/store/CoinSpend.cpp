/*
 * Takes coins through the game server and gives the player what they paid for. Consume and
 * UnlockCity each wrap their server call and their hand-over in functions and pass them to Spend.
 * Spend checks the balance and the login, sends the request, and on success merges the reply,
 * hands over, saves and calls onPaid.
 */
#include "store/CoinSpend.h"

#include "data/records/ConsumeGoods.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/save/SaveTrouble.h"
#include "data/tables/TableRows.h"
#include "engine/formats/Strings.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"
#include "online/net/Callbacks.h"
#include "online/server/HttpClient.h"

using namespace Vantrel;

namespace
{

using Request = std::function<void(HttpClient::SuccessHandler, HttpClient::FailHandler)>;

void ShowFailure()
{
    UIUtils::ShowMessageBox(Text("consume_failed"));
}

void ShowFailure(int errorCode)
{
    if (errorCode == HttpClient::ErrorCode::NotSaved)
        SaveTrouble::Tell();
    else
        ShowFailure();
}

// Returns the records that the goods have changed.
using HandOver = std::function<SaveMask(LocalAccount& account)>;

void Spend(int price, const Request& request, HandOver handOver, engine::Action onPaid)
{
    if (!CoinSpend::CheckBalance(price))
        return;
    if (!StartAndLoginManager::Instance().IsLogin())
        return ShowFailure();

    request(
        [handOver = std::move(handOver), onPaid = std::move(onPaid)](const engine::Json& player) {
            LocalAccount& account = CurrentAccount();
            // The reply goes into the account before handOver runs, so that the goods are added to
            // the server's state and not overwritten by it.
            account.FromJson(player);
            // In the save of the new balance, which also confirms the order, with all that the reply brought: a stop
            // between two saves would lose them.
            PrefStoreManager::Instance().SaveDefaultAccount(account.MergedRecords() | handOver(account));
            CallIfSet(onPaid);
        },
        [](int errorCode) { ShowFailure(errorCode); });
}

} // namespace

namespace CoinSpend
{

bool CheckBalance(std::int64_t price)
{
    // A balance equal to the price is enough: 100 coins buy what costs 100.
    const bool isEnough = CurrentAccount().mPlayerBaseInfo().Coins() >= price;
    if (!isEnough)
        UIUtils::ShowCoinsNotEnough();
    return isEnough;
}

void Consume(const ConsumeRow& price, engine::Action onPaid)
{
    // The row is held by reference, which is enough because Spend calls the request before it
    // returns. The hand-over below waits for the reply, when the row may have gone, and so copies
    // the two ids.
    const auto request = [&price](auto onSuccess, auto onFail) {
        HttpClient::ConsumeBucks(engine::ParseInt(price.id).value(), price.subId, price.version, price.bucks,
                                 price.name, onSuccess, onFail, true);
    };
    const auto handOver = [id = price.id, subId = price.subId](LocalAccount& account) {
        return ConsumeGoods::HandOver(account, id, subId);
    };
    Spend(price.bucks, request, handOver, std::move(onPaid));
}

void UnlockCity(int city, int price, int friendCount, int version, engine::Action onPaid)
{
    const auto request = [=](auto onSuccess, auto onFail) {
        HttpClient::UnlockCity(city, price, friendCount, version, onSuccess, onFail, true);
    };
    // The server opens the city, and so does onPaid here.
    const auto handOver = [](LocalAccount&) { return SaveMask::None; };
    Spend(price, request, handOver, std::move(onPaid));
}

} // namespace CoinSpend
