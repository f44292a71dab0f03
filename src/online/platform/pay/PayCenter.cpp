/*
 * Carries a purchase from the opened payment to the credit as a chain of callbacks. Purchase has
 * the payment opened, PayInStore journals it and hands it to the store, and the store's answer
 * comes back through PayCenterCallback into PayCenterDelegate. A receipt is then written into the
 * journal and sent for verification, after which OnVerified reports the credit, reports a refusal
 * or leaves the record for later. m_payID tells these steps which payment is in progress, while
 * the records let ContinuePurchase pick up after a restart. PreInit comes first, since it
 * registers the delegate and loads the records.
 */
#include "online/platform/pay/PayCenter.h"

#include "framework/Log.h"
#include "framework/ui/Dialogs.h"
#include "online/net/Callbacks.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PCHttpClient.h"
#include "online/platform/pay/PayCenterNativeBridge.h"
#include "online/platform/pay/PayRecordManager.h"

#include <algorithm>

#include <fmt/format.h>

using engine::Json;

namespace OstCommon
{
namespace
{

// A reply code that, like a network error, settles nothing: the record or stray receipt is kept.
constexpr int kTryAgainLater = 9999;

// Null while nobody is logged in, so test it before asking for the UID.
const UCUser* User()
{
    return UserCenter::Instance().LoginedUser();
}

PayRecordManager& Records()
{
    return PayRecordManager::Instance();
}

void SendFailure(const Json& data = {})
{
    PayCenterCallback::Instance().SendPayMessage(PayCenterMssage::PAYCENTER_PAY_FAIL, data);
}

// Also called for receipts that were never stray; nothing is removed then, and the write to the
// device is spared.
void ForgetStrayReceipt(const StrayReceipt& receipt)
{
    if (Records().RemoveStrayReceipt(receipt))
        Records().SavePayRecords();
}

// Any other code is a final answer, after which the receipt need not be sent again.
bool IsWorthAnotherTry(int code)
{
    return code == HttpUtils::kNetworkError || code == kTryAgainLater;
}

// False, with the catalogue as it was, when the reply is malformed.
bool TakeCatalogue(IAPStore& store, const Json& data)
{
    try
    {
        // Filled aside first: if the third entry throws, the two already parsed go with this
        // vector and the store is not touched.
        std::vector<PayItem> items;
        for (const Json& entry : data.Items())
            items.emplace_back().Parse(entry);
        store.SetPayItems(std::move(items));
        return true;
    }
    catch (const engine::JsonError&)
    {
        return false;
    }
}

// The store is captured by reference and must outlive the wait for its answer.
void FetchPriceTitles(IAPStore& store, std::function<void()> onDone)
{
    // The id is known only once AddDelegate has returned, yet the lambda needs it to remove
    // itself. Sharing it lets every copy of the lambda see the value assigned afterwards.
    const auto listener = std::make_shared<PayCenterCallback::DelegateId>();
    *listener = PayCenterCallback::Instance().AddDelegate(
        [&store, listener, onDone](PayCenterMssage message, const Json& priceTitles) {
            UIUtils::HideWaiting();
            if (message != PayCenterMssage::STORE_GET_PRODUCTS_SUCCESS)
                return;
            // This destroys the stored copy of the running lambda. Deliver calls a copy of its
            // own, so the captures used below are still alive.
            PayCenterCallback::Instance().RemoveDelegate(*listener);
            store.SetProductsFromStore(priceTitles);
            onDone();
        });
    PayCenterNativeBridge::Instance().RequestNativeProducts(store);
    UIUtils::ShowWaiting();
}

std::optional<PayCenter::Credit> ReadCredit(const Json& data)
{
    try
    {
        // The values fill Credit in the order of its members, so "newBucks" becomes totoalBucks.
        // Reordering the struct would silently mix up the amounts.
        return PayCenter::Credit{data["payBucks"].AsLong(), data["giftBucks"].AsLong(), data["newBucks"].AsLong(),
                                 data["usdPrice"].AsDouble(), data["payTimes"].AsInt()};
    }
    catch (const engine::JsonError&)
    {
        return std::nullopt;
    }
}

} // namespace

// 0 stands for a server without a number. Records keep the same value, so VerifyNextRecord
// compares like with like.
int PayCenter::CurrentSubServerId()
{
    return AppCenter::Instance().CurrentServer().TryInt("subServerId").value_or(0);
}

void PayCenter::PreInit(std::string_view receiverObject, std::string_view receiverMethod)
{
    // Pointed away from m_stores before the clear, which would leave it dangling. Being back at
    // m_noStore also makes AddStore below select the store it adds.
    m_currentStore = &m_noStore;
    m_stores.clear();
    AddStore(StoreNames::ADGoogle, "");
    PayCenterCallback::Instance().AddDelegate(
        [this](PayCenterMssage message, const Json& data) { PayCenterDelegate(message, data); });
    PayCenterNativeBridge::Instance().Init(receiverObject, receiverMethod);
    Records().LoadPayRecords();
    m_payID = 0;
    m_isContinuePayment = false;
}

void PayCenter::Init(std::string host)
{
    PCHttpClient::SetHost(std::move(host));
}

void PayCenter::AddStore(const std::string& storeName, const std::string& storeGroup)
{
    // A store added before is kept with its items. Map elements do not move, so m_currentStore
    // stays valid as more stores are added.
    m_stores.try_emplace(storeName, storeName, storeGroup);
    PayCenterNativeBridge::Instance().AddNativeStore(storeName);
    if (m_currentStore == &m_noStore)
        SetCurrentStore(storeName);
}

void PayCenter::SetCurrentStore(const std::string& storeName)
{
    if (const auto store = m_stores.find(storeName); store != m_stores.end())
        m_currentStore = &store->second;
    PayCenterNativeBridge::Instance().SetCurrentNativeStore(storeName);
}

void PayCenter::GetPayItem(IAPStore& store, SuccessHandler onSuccess, FailHandler onFail)
{
    // A null reply is accepted without touching the store's items; any other must parse as a
    // whole.
    const auto takeCatalogue = [&store](const Json& data) { return data.IsNull() || TakeCatalogue(store, data); };
    const auto addPrices = [&store, onSuccess](const Json& data) {
        for (const PayItem& item : store.PayItems())
            GameUtils::Log(item.ToString());
        // The reply is copied into the continuation, because onSuccess is held back until the
        // store has sent its price titles.
        if (store.IsNeedGetProductDataFromStore())
            FetchPriceTitles(store, [onSuccess, data] { CallIfSet(onSuccess, data); });
        else
            CallIfSet(onSuccess, data);
    };
    const auto dispatch = HttpUtils::Dispatch(takeCatalogue, addPrices, std::move(onFail));

    UIUtils::ShowWaiting();
    PCHttpClient::GetPayItemNew(store, [dispatch](int code, const Json& data, const std::string& message) {
        // Before the dispatch, which may lead to FetchPriceTitles showing the waiting screen
        // again; the other way round, that second one would be taken down at once.
        UIUtils::HideWaiting();
        dispatch(code, data, message);
    });
}

// The store is not reached here but in PayInStore, once a payment has been opened. The product id
// is copied into the lambda because payItem is a mere reference and need not live until the reply.
void PayCenter::Purchase(const PayItem& payItem, int actId, const StartPaymentDelegate& startPayment)
{
    UIUtils::ShowWaiting();
    StartPayment(
        payItem.ProductId, actId, startPayment,
        [this, productId = payItem.ProductId](const Json& payment) { PayInStore(productId, payment); },
        [](int code, const std::string& message) {
            GameUtils::Log(fmt::format("start payment failed, code={} msg={}", code, message));
            SendFailure();
        });
}

void PayCenter::StartPayment(const std::string& productId, int actId, const StartPaymentDelegate& startPayment,
                             SuccessHandler onSuccess, FailHandler onFail)
{
    // Otherwise the order result of the previous purchase could be taken for this one's.
    m_orderResultData.clear();
    m_orderResultSignature.clear();
    startPayment(productId, actId, std::move(onSuccess), std::move(onFail));
}

void PayCenter::PayInStore(const std::string& productId, const Json& payment)
{
    // A missing id becomes 0 and is turned down with the negative ones, as 0 in m_payID means that
    // no payment is in progress.
    const std::int64_t payId = payment.TryLong("payId").value_or(0);
    if (payId <= 0 || !User())
        return SendFailure();

    m_payID = payId;
    // Drops this user's abandoned attempt in the same store. If payment 11 never got a receipt and
    // 12 starts now, 11 goes, so that a later receipt is not matched to it.
    Records().RemoveNoReceiptPayRecordByUid(User()->UID());
    Records().NewPayRecordWithoutReceipt(payId, productId);
    // A payment that the device has no record of could be credited to an account that is not this player's.
    if (!Records().SavePayRecords())
    {
        // Out of what waits to be saved, too.
        Records().RemovePayRecord(payId);
        Records().SavePayRecords();
        m_payID = 0;
        PCHttpClient::CancelPayment(CurrentStore().StoreName(), payId, 0, "the payment could not be saved", nullptr);
        return SendFailure(Json::Object({{std::string(PayCenterCallback::kNotSavedKey), true}}));
    }
    // Comes after the save, because from here on the store may take the money. The answer arrives
    // in PayCenterDelegate.
    PayCenterNativeBridge::Instance().Pay(productId, payId);
}

// SendPayMessage reaches this listener too, so the outcomes that this class sends out come back
// here. They match no branch, which keeps a failure from setting off another.
void PayCenter::PayCenterDelegate(PayCenterMssage message, const Json& data)
{
    if (message == PayCenterMssage::STORE_PAY_SUCCESS)
        OnStorePaySuccess(data.TryString("receipt").value_or(""));
    else if (message == PayCenterMssage::STORE_PAY_FAIL)
        OnStorePayFail(data);
    else if (message == PayCenterMssage::STORE_GET_ORDER_RESULT)
    {
        // A field that the message lacks keeps its earlier value, so the data and the signature
        // may come in separate messages.
        m_orderResultData = data.TryString("result_data").value_or(m_orderResultData);
        m_orderResultSignature = data.TryString("signature").value_or(m_orderResultSignature);
    }
}

void PayCenter::OnStorePayFail(const Json& data)
{
    // A record with a receipt has been paid for, so the failure cannot be its own.
    const PayRecord* record = Records().FindPayRecordByPayID(m_payID);
    if (!record || record->Receipt.empty())
    {
        // The record pointer is invalid after this, as it points into the journal.
        Records().RemovePayRecord(m_payID);
        Records().SavePayRecords();
        PCHttpClient::CancelPayment(CurrentStore().StoreName(), m_payID, data.TryInt("errorCode").value_or(0),
                                    data.TryString("errorMsg").value_or(""), nullptr);
    }
    // Sent in both cases, since a listener takes the waiting screen down when it hears an outcome.
    SendFailure();
}

// Finds the payment that a receipt belongs to: the one in progress, else the newest record without
// a receipt, else none, and then the receipt is kept as a stray. With m_payID 0, record 11 paid
// and record 12 not, the receipt goes to 12.
void PayCenter::OnStorePaySuccess(const std::string& receipt)
{
    const std::string storeName = CurrentStore().StoreName();
    const bool isInProgress = User() && m_payID != 0;
    // A store repeats a purchase when the game stopped just as it was told; the record will see to that one.
    const bool isRepeated = Records().HoldsReceipt(receipt);
    if (isRepeated && !isInProgress)
        return;

    const PayRecord* unpaid = Records().FindPayRecordHasNoReceipt();
    const PayRecord* paid = isInProgress || unpaid
                                ? Records().SetPayRecordReceipt(isInProgress ? m_payID : unpaid->PayId, receipt)
                                : nullptr;
    // No record could take the receipt, so it is kept by itself. A repeated one is already in a
    // record and needs no second place.
    if (!paid && !isRepeated)
        Records().AddStrayReceipt({storeName, receipt});
    // Saved before any request goes out, so that the receipt survives if the game stops before the
    // reply.
    Records().SavePayRecords();

    // Whatever is not the logged-in user's to report waits for a login.
    if (!User() || (paid && paid->UID != User()->UID()))
        return;
    // The id and store come from the record, not from m_payID, because SetPayRecordReceipt may
    // have turned to a different record.
    if (paid)
        RequestVerifyReceipt(paid->StoreName, paid->PayId, receipt);
    else if (isInProgress)
        RequestVerifyReceipt(storeName, m_payID, receipt);
    else
        RequestUnfinishedPayment(storeName, receipt);
}

void PayCenter::RequestUnfinishedPayment(const std::string& storeName, const std::string& receipt)
{
    // The strings are captured by value: the caller may pass references into the stray list, from
    // which the reply removes the entry. Listeners hear nothing of this reply.
    const auto onReply = [storeName, receipt](int code, const Json&, const std::string&) {
        if (!IsWorthAnotherTry(code))
            ForgetStrayReceipt({storeName, receipt});
    };
    PCHttpClient::UnfinishedPayment(storeName, receipt, onReply);
}

void PayCenter::RequestVerifyReceipt(const std::string& storeName, std::int64_t payId, const std::string& receipt)
{
    const auto onReply = [this, storeName, payId, receipt](int code, const Json& data, const std::string&) {
        // Cleared whatever the answer was, so that a record left for another try can be sent again
        // by a later ContinuePurchase.
        m_payIdsInVerification.erase(payId);
        // The receipt may have been kept as a stray when no record could take it. It is answered
        // for now, so ContinuePurchase must not report it again.
        if (code == HttpUtils::kSuccess)
            ForgetStrayReceipt({storeName, receipt});
        OnVerified(payId, code, data);
    };
    m_payID = payId;
    // Marked before the request, so that even a reply given at once finds the id to erase.
    m_payIdsInVerification.insert(payId);
    PCHttpClient::FinishPayment(storeName, payId, receipt, onReply);
}

// A readable success finishes the purchase with its credit. A success that lacks a usable
// "usdPrice", or a network error, reports a failure but keeps the record. Any other code removes
// the record as well.
void PayCenter::OnVerified(std::int64_t payId, int code, const Json& data)
{
    const auto credit = code == HttpUtils::kSuccess ? ReadCredit(data) : std::nullopt;
    if (credit)
    {
        FinishPurchase(payId, credit);
        // FinishPurchase has removed the record by now; searching earlier would find the same one
        // again.
        if (m_isContinuePayment)
            VerifyNextRecord();
        return;
    }

    // A failure ends the run of verifications. A record that is kept would be the first match
    // again, and going on would ask for it without end.
    m_isContinuePayment = false;
    // A success that cannot be read is as good as no answer: the record stays for another try.
    if (code == HttpUtils::kSuccess || IsWorthAnotherTry(code))
    {
        ForgetPayment(payId);
        SendFailure();
    }
    else
        FinishPurchase(payId, std::nullopt);
}

void PayCenter::FinishPurchase(std::int64_t payId, const std::optional<Credit>& credit)
{
    std::string productId;
    if (const PayRecord* record = payId > 0 ? Records().FindPayRecordByPayID(payId) : nullptr)
    {
        // Copied out because removing the record invalidates the pointer. Without a record the
        // product id is reported empty.
        productId = record->ProductId;
        Records().RemovePayRecord(payId);
        Records().SavePayRecords();
    }

    if (credit)
        PayCenterCallback::Instance().SendPayMessage(PayCenterMssage::PAYCETNER_PAY_SUCCESS,
                                                     Json::Object({{"payBucks", credit->payBucks},
                                                                   {"giftBucks", credit->giftBucks},
                                                                   {"totoalBucks", credit->totoalBucks},
                                                                   {"payID", payId},
                                                                   {"usdPrice", credit->usdPrice},
                                                                   {"productId", productId},
                                                                   {"payTimes", credit->payTimes}}));
    else
        SendFailure();
    ForgetPayment(payId);
}

// A purchase begun meanwhile stays the one in progress.
void PayCenter::ForgetPayment(std::int64_t payId)
{
    // If the answer for payment 11 comes while 12 is in progress, m_payID stays 12.
    if (m_payID == payId)
        m_payID = 0;
}

// Records are verified one at a time, each success leading to the next. Stray receipts have no
// payment id, so they go out as unfinished payments without waiting for one another.
void PayCenter::ContinuePurchase()
{
    VerifyNextRecord();
    if (!User())
        return;
    for (const StrayReceipt& stray : Records().StrayReceipts())
        RequestUnfinishedPayment(stray.StoreName, stray.Receipt);
}

void PayCenter::VerifyNextRecord()
{
    m_isContinuePayment = false;
    if (!User())
        return GameUtils::LogError("user is not loginned when ContinuePurchase");

    const std::vector<PayRecord>& records = Records().PayRecords();
    GameUtils::Log(fmt::format("try continue purchase, total pr count={}", records.size()));
    // A payment made on server 3 is passed over while the player is on server 5 and waits until
    // they are back. A record without a receipt has nothing to verify.
    const auto next = std::find_if(records.begin(), records.end(), [](const PayRecord& record) {
        return record.UID == User()->UID() && record.ServerId == CurrentSubServerId() && !record.Receipt.empty();
    });
    if (next == records.end())
        return;

    SetCurrentStore(next->StoreName);
    GameUtils::Log(fmt::format("Need verify continue purchase, payId={}", next->PayId));
    // Set even if this record is already being verified: the reply under way then carries the run
    // on to the next record.
    m_isContinuePayment = true;
    // Asking twice would report the one purchase twice.
    if (!m_payIdsInVerification.contains(next->PayId))
        RequestVerifyReceipt(next->StoreName, next->PayId, next->Receipt);
}

} // namespace OstCommon
