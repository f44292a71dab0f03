/*
 * Turns the game's payment calls into calls by name on the plug-in's Java object. Everything goes
 * through Call, and answers come back separately as messages, not as return values.
 */
#include "online/platform/pay/PayCenterNativeBridge.h"

#include "engine/platform/JavaBridge.h"
#include "framework/Log.h"
#include "online/platform/pay/IAPStore.h"
#include "shell/Config.h"

#include <fmt/format.h>

using engine::Json;

namespace OstCommon
{

// Looked up once, so a plug-in that is absent now stays absent for the life of this service.
PayCenterNativeBridge::PayCenterNativeBridge()
    : m_androidJavaObject(engine::JavaBridge::Instance().StaticObject(androidJavaClass))
{}

void PayCenterNativeBridge::Init(std::string_view receiverObject, std::string_view receiverMethod)
{
    Call(sdk::StorePlugin::kInit, {receiverObject, receiverMethod, Config::ENABLE_LOG});
}

void PayCenterNativeBridge::AddNativeStore(std::string_view storeName)
{
    Call(sdk::StorePlugin::kAddStore, {storeName, Config::ENABLE_LOG});
}

void PayCenterNativeBridge::SetCurrentNativeStore(std::string_view storeName)
{
    Call(sdk::StorePlugin::kSetCurrentStore, {Json(storeName)});
}

void PayCenterNativeBridge::RequestNativeProducts(const IAPStore& store)
{
    // The ids travel as one string of JSON text, such as ["a","b"], not as an array argument. An
    // empty catalogue sends [].
    Json productIds = Json::Array();
    for (const PayItem& item : store.PayItems())
        productIds.Add(item.ProductId);
    Call(sdk::StorePlugin::kRequestProducts, {Json(productIds.Dump())});
}

void PayCenterNativeBridge::Pay(std::string_view productId, std::int64_t payId, const Json& extraText)
{
    GameUtils::Log(fmt::format("startIAPPurchase:{},{},{}", productId, payId, extraText.TryString().value_or("")));
    // The payment id goes as text, 42 as "42".
    Call(sdk::StorePlugin::kStartPurchase, {productId, std::to_string(payId), extraText});
}

void PayCenterNativeBridge::Call(std::string_view method, const std::vector<Json>& arguments)
{
    // The one test for a missing plug-in, so the methods above need none.
    if (m_androidJavaObject)
        m_androidJavaObject->Call(method, arguments);
}

} // namespace OstCommon
