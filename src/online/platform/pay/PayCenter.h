#pragma once

#include "engine/core/Services.h"
#include "online/platform/HttpUtils.h"
#include "online/platform/pay/IAPStore.h"
#include "online/platform/pay/PayCenterCallback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace OstCommon
{

// Sells coin packs. The game server opens a payment, the store takes the money and gives a receipt, and the pay
// centre verifies that and credits the coins. The payment is journalled all the way, so that it outlasts the game
// being stopped; its outcome goes to the listeners of PayCenterCallback.
class PayCenter : public engine::Service<PayCenter>
{
public:
    using SuccessHandler = HttpUtils::SuccessHandler;
    using FailHandler = HttpUtils::FailHandler;
    // Opens a payment and succeeds with an object that holds its "payId".
    using StartPaymentDelegate =
        std::function<void(const std::string& productId, int actId, SuccessHandler onSuccess, FailHandler onFail)>;

    // What the pay centre says of a verified payment.
    struct Credit
    {
        std::int64_t payBucks = 0;
        std::int64_t giftBucks = 0;
        std::int64_t totoalBucks = 0;
        double usdPrice = 0;
        int payTimes = 0;
    };

    static int CurrentSubServerId();

    void PreInit(std::string_view receiverObject, std::string_view receiverMethod);
    void Init(std::string host);

    void AddStore(const std::string& storeName, const std::string& storeGroup);
    void SetCurrentStore(const std::string& storeName);
    // Before PreInit, an empty store without a name.
    IAPStore& CurrentStore() { return *m_currentStore; }

    // Loads the catalogue of one of the pay centre's own stores, behind the waiting screen.
    void GetPayItem(IAPStore& store, SuccessHandler onSuccess, FailHandler onFail = {});

    // Shows the waiting screen, which a listener takes down when it hears the outcome.
    void Purchase(const PayItem& payItem, int actId, const StartPaymentDelegate& startPayment);
    void StartPayment(const std::string& productId, int actId, const StartPaymentDelegate& startPayment,
                      SuccessHandler onSuccess, FailHandler onFail);
    void OnStorePaySuccess(const std::string& receipt);
    void RequestVerifyReceipt(const std::string& storeName, std::int64_t payId, const std::string& receipt);
    // Without a credit the payment has failed.
    void FinishPurchase(std::int64_t payId, const std::optional<Credit>& credit);
    void RequestUnfinishedPayment(const std::string& storeName, const std::string& receipt);

    // Verifies, one after another, the logged-in user's payments that were paid but never answered for.
    void ContinuePurchase();

    int GameLevel() const { return m_gameLevel; }
    void SetGameLevel(int level) { m_gameLevel = level; }
    const std::string& OrderResultData() const { return m_orderResultData; }
    void SetOrderResultData(std::string data) { m_orderResultData = std::move(data); }
    const std::string& OrderResultSignature() const { return m_orderResultSignature; }
    void SetOrderResultSignature(std::string signature) { m_orderResultSignature = std::move(signature); }

private:
    void PayCenterDelegate(PayCenterMssage message, const engine::Json& data);
    void PayInStore(const std::string& productId, const engine::Json& payment);
    void OnStorePayFail(const engine::Json& data);
    void OnVerified(std::int64_t payId, int code, const engine::Json& data);
    void VerifyNextRecord();
    void ForgetPayment(std::int64_t payId);

    std::map<std::string, IAPStore> m_stores;
    IAPStore m_noStore{"", ""};
    IAPStore* m_currentStore = &m_noStore;
    std::int64_t m_payID = 0; // the payment last started or sent for verification; 0 for none
    std::set<std::int64_t> m_payIdsInVerification;
    bool m_isContinuePayment = false;
    int m_gameLevel = 0;
    std::string m_orderResultData;
    std::string m_orderResultSignature;
};

} // namespace OstCommon
