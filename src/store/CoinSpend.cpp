#include "store/CoinSpend.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/TableRows.h"
#include "engine/formats/Strings.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"

using namespace Vantrel;

namespace
{

using Request = std::function<void(HttpClient::SuccessHandler, HttpClient::FailHandler)>;

void ShowFailure()
{
    UIUtils::ShowMessageBox(Text("consume_failed"));
}

void Spend(int price, const Request& request, engine::Action onPaid)
{
    if (!CoinSpend::CheckBalance(price))
        return;
    if (!StartAndLoginManager::Instance().IsLogin())
        return ShowFailure();

    request(
        [onPaid = std::move(onPaid)](const engine::Json& player) {
            CurrentAccount().FromJson(player);
            PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo);
            onPaid();
        },
        [](int) { ShowFailure(); });
}

} // namespace

namespace CoinSpend
{

bool CheckBalance(std::int64_t price)
{
    const bool isEnough = CurrentAccount().mPlayerBaseInfo().Coins() >= price;
    if (!isEnough)
        UIUtils::ShowCoinsNotEnough();
    return isEnough;
}

void Consume(const ConsumeRow& price, engine::Action onPaid)
{
    const auto request = [&price](auto onSuccess, auto onFail) {
        HttpClient::ConsumeBucks(engine::ParseInt(price.id).value(), price.subId, price.version, price.bucks,
                                 price.name, onSuccess, onFail, true);
    };
    Spend(price.bucks, request, std::move(onPaid));
}

void UnlockCity(int city, int price, int friendCount, int version, engine::Action onPaid)
{
    const auto request = [=](auto onSuccess, auto onFail) {
        HttpClient::UnlockCity(city, price, friendCount, version, onSuccess, onFail, true);
    };
    Spend(price, request, std::move(onPaid));
}

} // namespace CoinSpend
