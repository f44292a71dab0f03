#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "sdk/StorePlugin.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{
class JavaObject;
}

namespace OstCommon
{

class IAPStore;

// The calls into the store plug-in, which answers through PayCenterCallback. Without the plug-in they do nothing.
class PayCenterNativeBridge : public engine::Service<PayCenterNativeBridge>
{
public:
    static constexpr std::string_view androidJavaClass = sdk::StorePlugin::kJavaClass;

    PayCenterNativeBridge();

    void Init(std::string_view receiverObject, std::string_view receiverMethod);
    void AddNativeStore(std::string_view storeName);
    void SetCurrentNativeStore(std::string_view storeName);
    void RequestNativeProducts(const IAPStore& store);
    // The extra text is JSON, or null for none.
    void Pay(std::string_view productId, std::int64_t payId, const engine::Json& extraText = {});

private:
    void Call(std::string_view method, const std::vector<engine::Json>& arguments);

    std::shared_ptr<engine::JavaObject> m_androidJavaObject;
};

} // namespace OstCommon
