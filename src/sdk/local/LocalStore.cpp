#include "sdk/local/LocalStore.h"

#include "engine/formats/Crypto.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "sdk/StorePlugin.h"
#include "sdk/local/Stage.h"

#include <fmt/format.h>

using engine::Json;

namespace sdk::local
{
namespace
{

constexpr std::string_view kUndeliveredKey = "StandIn.UndeliveredPurchase";
constexpr int kCancelled = 1;
constexpr int kUnavailable = 4;

std::string PriceTitle(const Json& product)
{
    return fmt::format("${:.2f}", product["usdPrice"].AsDouble());
}

} // namespace

LocalStore::LocalStore(const Json& settings)
    : m_products(settings["coinPacks"]), m_receiptKey(settings["storeReceiptKey"].AsString())
{}

Json LocalStore::Call(std::string_view method, const std::vector<Json>& arguments)
{
    const auto text = [&arguments](std::size_t index) { return arguments.at(index).AsString(); };

    if (method == StorePlugin::kInit)
    {
        m_receiverObject = text(0);
        m_receiverMethod = text(1);
        Stage::Instance().Later([this] { DeliverPurchase(); });
    }
    else if (method == StorePlugin::kAddStore)
        m_storeNames.insert(text(0));
    else if (method == StorePlugin::kSetCurrentStore)
        m_currentStore = text(0);
    else if (method == StorePlugin::kRequestProducts)
        SendPrices(text(0));
    else if (method == StorePlugin::kStartPurchase)
        AskToBuy(text(0), text(1));
    return {};
}

const Json* LocalStore::FindProduct(std::string_view productId) const
{
    if (!m_storeNames.contains(m_currentStore))
        return nullptr;
    for (const Json& product : m_products.Items())
    {
        if (product.TryString("productId") == productId)
            return &product;
    }
    return nullptr;
}

void LocalStore::SendPrices(const std::string& productIds) const
{
    const Json wanted = Json::Parse(productIds).value_or(Json::Array());
    Json prices = Json::Object();
    for (const Json& productId : wanted.Items())
    {
        if (const Json* product = FindProduct(productId.AsString()))
            prices.Set(productId.AsString(), PriceTitle(*product));
    }
    SendLater(StorePlugin::kProductsMessage, prices);
}

void LocalStore::AskToBuy(const std::string& productId, const std::string& payId) const
{
    const Json* product = FindProduct(productId);
    if (!product)
        return Refuse(kUnavailable, "That is not for sale");

    const engine::NodeRef dialog = Stage::Instance().ShowDialog("store_purchase");
    dialog->Require<engine::Label>("txt_product")->SetText(std::to_string((*product)["bucks"].AsInt()));
    dialog->Require<engine::Label>("txt_product_price")->SetText(PriceTitle(*product));
    Stage::CloseOnTap(dialog, "btn_confirm_purchase", [this, productId, payId] { Sell(productId, payId); });
    Stage::CloseOnTap(dialog, "btn_cancel_purchase", [this] { Refuse(kCancelled, "Cancelled by the player"); });
}

// The receipt names the payment that it was bought for, as a real store's does, so that only its buyer can redeem it.
void LocalStore::Sell(const std::string& productId, const std::string& payId) const
{
    const std::string orderId = engine::Crypto::NewGuid();
    const std::string signature =
        engine::Crypto::Md5Hex(fmt::format("{}:{}:{}:{}", orderId, productId, payId, m_receiptKey));
    Stage::Instance().Remember(
        kUndeliveredKey,
        Json::Object({{"orderId", orderId}, {"productId", productId}, {"payId", payId}, {"signature", signature}}));
    Stage::Instance().Later([this] { DeliverPurchase(); });
}

void LocalStore::DeliverPurchase() const
{
    const auto receipt = Stage::Instance().Recall(kUndeliveredKey);
    if (!receipt)
        return;

    Send(StorePlugin::kOrderResultMessage,
         Json::Object({{"result_data", receipt->Dump()}, {"signature", receipt->TryString("signature").value_or("")}}));
    if (Send(StorePlugin::kPaidMessage, Json::Object({{"receipt", receipt->Dump()}})))
        Stage::Forget(kUndeliveredKey);
}

void LocalStore::Refuse(int code, std::string_view message) const
{
    SendLater(StorePlugin::kNotPaidMessage, Json::Object({{"errorCode", code}, {"errorMsg", message}}));
}

void LocalStore::SendLater(int message, Json data) const
{
    Stage::Instance().Later([this, message, data] { Send(message, data); });
}

bool LocalStore::Send(int message, const Json& data) const
{
    return engine::SendMessage(m_receiverObject, m_receiverMethod,
                               Json::Object({{"msg", message}, {"data", data}}).Dump());
}

} // namespace sdk::local
