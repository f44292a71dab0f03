// The application root's part in buying a coin pack: starting the payment, and acting on its outcome.
#include "shell/Game.h"

#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/save/SaveTrouble.h"
#include "framework/Log.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/facebook/FacebookManager.h"
#include "online/platform/pay/PayCenter.h"
#include "online/platform/pay/PayCenterCallback.h"
#include "online/server/HttpClient.h"
#include "sdk/PurchaseAnalytics.h"
#include "store/coins/CoinStoreScene.h"
#include "store/coins/RechargeActivityScene.h"

using namespace OstCommon;
using namespace Vantrel;
using engine::Json;

namespace
{

// Passed to the pay centre with each purchase: 1 while the limited offer is open, otherwise 0.
constexpr int kNoActivityId = 0;
constexpr int kLimitedOfferActivityId = 1;
constexpr const char* kCurrency = "USD";

struct State
{
    // Set when a purchase starts and cleared by the next outcome, it tells a payment the player is
    // waiting for from one settled in the background.
    bool isAwaitingOutcome = false;
};

struct Payment
{
    // The pack's coins and its gift together: payBucks 1000 and giftBucks 200 give 1200.
    std::int64_t boughtBucks;
    // The whole balance after the payment, which replaces the player's coins and is not added to
    // them.
    std::int64_t totoalBucks;
    double usdPrice;
    std::string productId;
};

// Returns nothing when a field cannot be read, after logging the reason; Game::PayCenterDelegate
// then takes the path of a payment that failed.
std::optional<Payment> ReadPayment(const Json& data)
{
    try
    {
        // Added unsigned, so that no amounts from outside can overflow. The sum is only shown.
        const auto bought = static_cast<std::uint64_t>(data["payBucks"].AsLong()) + data["giftBucks"].AsLong();
        return Payment{static_cast<std::int64_t>(bought), data["totoalBucks"].AsLong(), data["usdPrice"].AsDouble(),
                       data["productId"].AsString()};
    }
    catch (const engine::JsonError& error)
    {
        GameUtils::LogError(std::string("A payment's result cannot be read: ") + error.what());
        return std::nullopt;
    }
}

// Lets the analytics record receive an empty order result or signature as absent instead of as an
// empty text.
std::optional<std::string> UnlessEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional(text);
}

void LogPayment(const Payment& payment)
{
    FacebookManager::Instance().LogPurchase(
        static_cast<float>(payment.usdPrice), kCurrency,
        {{"level", CurrentAccount().mPlayerLevelInfo().LevelUnlocked()}, {"productId", payment.productId}});

    const PayCenter& payCenter = PayCenter::Instance();
    // This service is optional: when none is registered, only Facebook hears of the purchase.
    if (auto* analytics = engine::Services::Find<sdk::PurchaseAnalytics>())
        analytics->RecordTransaction({payment.productId, payment.usdPrice, kCurrency,
                                      UnlessEmpty(payCenter.OrderResultData()),
                                      UnlessEmpty(payCenter.OrderResultSignature())});
}

bool IsSnapshotInPurchase()
{
    return CurrentAccount().mPlayerAnalyticsInfo().PaidStateSnapCount() == PlayerAnalyticsInfo::kSnapshotInPurchase;
}

// The force flag goes straight to ClearPaidState: true after the pay reason log has been synced,
// false after a payment that failed.
void ClearSnapshot(bool force)
{
    CurrentAccount().mPlayerAnalyticsInfo().ClearPaidState(force);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAnalyticsInfo);
}

// A payment that is settled in the background must leave somebody else's waiting screen alone.
void ShowOutcome(const engine::Action& show)
{
    // The exchange stands left of the "or" so that the flag is cleared even when a store is open.
    // If the player has left the store while waiting, the waiting screen still goes, but no
    // message appears.
    const bool isStoreOpen = CoinStoreScene::IsOpening() || RechargeActivityScene::IsOpening();
    if (std::exchange(engine::Services::Get<State>().isAwaitingOutcome, false) || isStoreOpen)
        UIUtils::HideWaiting();
    if (isStoreOpen)
        show();
}

void ShowOutcome(const std::string& message)
{
    // Capturing by reference is enough, because the action runs before this call returns.
    ShowOutcome([&message] { UIUtils::ShowMessageBox(message); });
}

void OnPaid(const Payment& payment)
{
    LogPayment(payment);

    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // Setting the reported total means that the same outcome handled twice gives the same balance,
    // where adding boughtBucks would credit it twice.
    player.SetCoins(payment.totoalBucks);
    player.SetIsPaidUser(true);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo);

    // The snapshot is cleared only in the callback, so until the sync reports back it stays marked
    // as in purchase.
    if (IsSnapshotInPurchase())
        HttpClient::SyncPayReasonLog([](const Json&) { ClearSnapshot(true); }, {}, false);
    ShowOutcome(Text("pay_success_info", payment.boughtBucks, payment.totoalBucks));
}

void OnNotPaid(bool isNotSaved)
{
    // The snapshot is dropped only for a player who has never paid and whose purchase had marked
    // it.
    if (!CurrentAccount().mPlayerBaseInfo().IsPaidUser() && IsSnapshotInPurchase())
        ClearSnapshot(false);
    if (isNotSaved)
        ShowOutcome([] { SaveTrouble::Tell(); });
    else
        ShowOutcome(Text("pay_fail_info"));
}

} // namespace

void Game::Purchase(const PayItem& payItem)
{
    const bool isOfferOpen = CurrentAccount().mRechargeActivityInfo().IsActivityOpening();
    // Set before the call, so that an outcome arriving during it already counts as awaited.
    engine::Services::Get<State>().isAwaitingOutcome = true;
    PayCenter::Instance().Purchase(payItem, isOfferOpen ? kLimitedOfferActivityId : kNoActivityId,
                                   HttpClient::StartPayment);
}

void Game::PayCenterDelegate(PayCenterMssage msg, const Json& data)
{
    // A failure without the not-saved key gets the general failure text. Messages other than
    // success and failure are ignored.
    if (msg == PayCenterMssage::PAYCENTER_PAY_FAIL)
        return OnNotPaid(data.TryBool(PayCenterCallback::kNotSavedKey).value_or(false));
    if (msg != PayCenterMssage::PAYCETNER_PAY_SUCCESS)
        return;

    if (const auto payment = ReadPayment(data))
        OnPaid(*payment);
    else
        OnNotPaid(false);
}
