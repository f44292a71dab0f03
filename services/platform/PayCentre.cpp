#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"
#include "game/Player.h"
#include "platform/Platform.h"

#include <fmt/format.h>

using engine::Json;

namespace services
{
namespace
{

constexpr std::int64_t kNoPayment = 0;

struct Receipt
{
    std::string storeOrder;
    CoinPack pack;
    std::optional<std::int64_t> payId; // the payment that it settles; receipts of older stores name none
};

// A refusal for any other reason would make the game throw a paid receipt away.
std::int64_t RequireBuyer(Context& context, const Form& form)
{
    const std::int64_t uid = RequireSession(context, form, PlatformError::TryLater);
    if (!Player(context, uid).Exists())
        throw Refusal(PlatformError::TryLater, "no such player yet");
    return uid;
}

// The local store's receipt is {"orderId", "productId", "payId", "signature"}, signed with a key that the two share.
// The pay id is the one that the game gave the store for the purchase; a receipt from before it was signed in has
// none.
Receipt ReadReceipt(const Context& context, const std::string& text)
{
    const Json receipt = Json::Parse(text).value_or(Json());
    const std::string order = receipt.TryString("orderId").value_or("");
    const std::string productId = receipt.TryString("productId").value_or("");
    const std::optional<std::string> payId = receipt.TryString("payId");
    const std::string& key = context.settings.storeReceiptKey;
    const std::string signature =
        engine::Crypto::Md5Hex(payId ? fmt::format("{}:{}:{}:{}", order, productId, *payId, key)
                                     : fmt::format("{}:{}:{}", order, productId, key));

    const CoinPack* pack = context.settings.FindCoinPack(productId);
    const std::optional<std::int64_t> payment = payId ? engine::ParseLong(*payId) : std::nullopt;
    if (!pack || receipt.TryString("signature") != signature || (payId && !payment))
        throw Refusal(PlatformError::ReceiptRejected, "the store did not issue this receipt");
    return {order, *pack, payment};
}

// Credits the receipt once. Asked again for the same payment, as after a lost reply, it only repeats the answer.
Json Redeem(Context& context, std::int64_t uid, std::int64_t payId, const Receipt& receipt, int gift)
{
    Player player(context, uid);
    if (context.database.Execute("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?, ?)",
                                 {receipt.storeOrder, uid, payId, gift}))
        player.AddBucks(std::int64_t{receipt.pack.bucks} + gift);

    const auto given = context.database.Integer(
        "SELECT gift FROM receipts WHERE store_order = ? AND uid = ? AND pay_id = ?", {receipt.storeOrder, uid, payId});
    if (!given)
        throw Refusal(PlatformError::ReceiptRejected, "this receipt has been used");

    return Json::Object({{"payBucks", receipt.pack.bucks},
                         {"giftBucks", *given},
                         {"newBucks", player.Bucks()},
                         {"usdPrice", receipt.pack.usdPrice},
                         {"payTimes", player.PayTimes()}});
}

Json GetPayItems(Context& context, const Form& form)
{
    RequireSession(context, form, PlatformError::WrongLogin);

    Json items = Json::Array();
    for (const CoinPack& pack : context.settings.coinPacks)
        items.Add(Json::Object({{"productId", pack.productId},
                                {"bucks", pack.bucks},
                                {"bucksGift", pack.bucksGift},
                                {"price", fmt::format("{:.2f}", pack.usdPrice)},
                                {"priceTitle", fmt::format("${:.2f}", pack.usdPrice)},
                                {"usdPrice", pack.usdPrice}}));
    return items;
}

Json StartPayment(Context& context, const Form& form)
{
    const auto payId = OpenPayment(context, RequireBuyer(context, form), form.Text("productId"), false);
    if (!payId)
        throw Refusal(PlatformError::BadRequest, "no such product");
    return Json::Object({{"payId", *payId}});
}

// Only the player who opened the payment can settle it. Another player's attempt leaves the receipt to its owner.
Json Settle(Context& context, std::int64_t uid, std::int64_t payId, const Receipt& receipt)
{
    const auto payment =
        context.database.First("SELECT product, with_gift FROM payments WHERE pay_id = ? AND uid = ?", {payId, uid});
    if (!payment)
        throw Refusal(PlatformError::ReceiptRejected, "no such payment");

    // The receipt says what was paid for; the gift belongs to the product that the payment was opened for.
    const bool withGift = payment->Text(0) == receipt.pack.productId && payment->Integer(1) != 0;
    return Redeem(context, uid, payId, receipt, withGift ? receipt.pack.bucksGift : 0);
}

Json FinishPayment(Context& context, const Form& form)
{
    const std::int64_t uid = RequireBuyer(context, form);
    const std::int64_t payId = form.Integer("payId");
    const Receipt receipt = ReadReceipt(context, form.Text("receipt"));
    if (receipt.payId && *receipt.payId != payId)
        throw Refusal(PlatformError::ReceiptRejected, "the receipt is for another payment");
    return Settle(context, uid, payId, receipt);
}

// The game knows of no payment for the receipt, but the receipt may.
Json UnfinishedPayment(Context& context, const Form& form)
{
    const std::int64_t uid = RequireBuyer(context, form);
    const Receipt receipt = ReadReceipt(context, form.Text("receipt"));
    if (receipt.payId)
        return Settle(context, uid, *receipt.payId, receipt);
    return Redeem(context, uid, kNoPayment, receipt, 0);
}

// Only noted: should a genuine receipt still come for this payment, the money was taken after all.
Json CancelPayment(Context& context, const Form& form)
{
    const std::int64_t uid = RequireSession(context, form, PlatformError::WrongLogin);
    context.database.Execute("UPDATE payments SET cancel_reason = ? WHERE pay_id = ? AND uid = ?",
                             {form.Text("cancelCode") + " " + form.Text("message"), form.Integer("payId"), uid});
    return Json::Object();
}

constexpr FormOperation kOperations[] = {
    {"v1/pay/get_pay_item_new", GetPayItems}, {"v1/pay/start_payment", StartPayment},
    {"v1/pay/finish_payment", FinishPayment}, {"v1/pay/unfinished_payment", UnfinishedPayment},
    {"v1/pay/cancel_payment", CancelPayment},
};

} // namespace

std::optional<std::int64_t> OpenPayment(Context& context, std::int64_t uid, const std::string& productId, bool withGift)
{
    if (!context.settings.FindCoinPack(productId))
        return std::nullopt;
    return context.database.Insert("INSERT INTO payments (uid, product, with_gift) VALUES (?, ?, ?)",
                                   {uid, productId, withGift ? 1 : 0});
}

HttpResponse ServePayCentre(Context& context, std::string_view name, const std::string& body)
{
    return ServeOperation(kOperations, context, name, body);
}

} // namespace services
