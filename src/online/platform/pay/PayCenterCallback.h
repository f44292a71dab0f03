#pragma once

#include "engine/formats/Json.h"
#include "engine/scene/Component.h"
#include "sdk/StorePlugin.h"

#include <functional>
#include <map>
#include <string_view>

enum class PayCenterMssage
{
    STORE_GET_PRODUCTS_SUCCESS = sdk::StorePlugin::kProductsMessage,
    STORE_PAY_SUCCESS = sdk::StorePlugin::kPaidMessage,
    STORE_PAY_FAIL = sdk::StorePlugin::kNotPaidMessage,
    STORE_GET_ORDER_RESULT = sdk::StorePlugin::kOrderResultMessage,
    // "payBucks", "giftBucks", "totoalBucks", "payID", "usdPrice", "productId", "payTimes"
    PAYCETNER_PAY_SUCCESS = 1000,
    // PayCenterCallback::kNotSavedKey, true when the payment was called off because the device could not save it
    PAYCENTER_PAY_FAIL = 1001
};

using PayCenterDelegate = std::function<void(PayCenterMssage message, const engine::Json& data)>;

// Hands the messages of the store plug-in and of the pay centre to every listener, in the order they were added.
class PayCenterCallback final : public engine::Component
{
public:
    using DelegateId = int;

    static constexpr std::string_view kObjectName = "GameManager";
    static constexpr std::string_view kMethodName = "OnPayCenterCallback";
    static constexpr std::string_view kNotSavedKey = "isNotSaved";

    // The start scene's; made on first use where that has none.
    static PayCenterCallback& Instance();

    DelegateId AddDelegate(PayCenterDelegate delegate);
    void RemoveDelegate(DelegateId id) { m_delegates.erase(id); }

    void OnPayCenterCallback(std::string_view text);
    void SendPayMessage(PayCenterMssage message, const engine::Json& data = {});

    void OnCreate() override;
    bool OnMessage(std::string_view name, std::string_view argument) override;

private:
    void Deliver(PayCenterMssage message, const engine::Json& data);

    std::map<DelegateId, PayCenterDelegate> m_delegates;
    DelegateId m_lastId = 0;
};
