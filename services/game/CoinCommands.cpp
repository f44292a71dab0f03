#include "core/Form.h"
#include "engine/formats/Crypto.h"
#include "game/Commands.h"
#include "platform/Platform.h"

#include <algorithm>

#include <fmt/format.h>

using engine::Json;

namespace services
{
namespace
{

constexpr int kCarriedOut = 0;
constexpr int kNotCarriedOut = 1;
constexpr int kLimitedOfferId = 1;

// False when the order has a status already.
bool RecordOrder(const Call& call, std::string_view oid, int status)
{
    return call.database.Execute("INSERT OR IGNORE INTO orders VALUES (?, ?, ?)", {call.player.Uid(), oid, status});
}

std::int64_t StatusOf(const Call& call, std::string_view oid)
{
    return call.database.Integer("SELECT status FROM orders WHERE uid = ? AND oid = ?", {call.player.Uid(), oid})
        .value();
}

// Takes the price for the command's order. False for a repeated order, which succeeds again but does nothing.
bool Charge(const Call& call, std::optional<std::int64_t> price)
{
    const std::string& oid = call.command["oid"].AsString();
    if (oid.empty() || !price || *price < 0)
        throw Refusal(GameError::NotAllowed, "that is not for sale");

    const bool isNew = RecordOrder(call, oid, kCarriedOut);
    if (isNew && !call.player.TakeBucks(*price))
        throw Refusal(GameError::CoinsNotEnough, "not enough coins");
    if (StatusOf(call, oid) != kCarriedOut)
        throw Refusal(GameError::NotAllowed, "that order has been given up");
    return isNew;
}

// Each ticket takes a coin off. A city that is open already, because an earlier reply was lost, is not paid for twice.
std::optional<std::int64_t> PriceOfCity(const Call& call, int city)
{
    const auto fullPrice = call.context.tables.CityPrice(city);
    if (!fullPrice)
        return std::nullopt;
    if (city <= call.player.CityUnlocked())
        return 0;
    return std::max<std::int64_t>(*fullPrice - std::ssize(call.player.TicketFriends(city, Player::Tickets::Received)),
                                  0);
}

} // namespace

Json ConsumeBucks(const Call& call)
{
    Charge(call, call.context.tables.ConsumePrice(call.command["id"].AsInt(), call.command["subId"].AsInt()));
    return call.player.ToJson();
}

Json BuyItem(const Call& call)
{
    Charge(call, call.context.tables.WarePrice(call.command["id"].AsString(), call.command["idx"].AsInt(),
                                               call.player.LevelUnlocked()));
    return Json::Object({{"bucks", call.player.Bucks()}});
}

Json UnlockCity(const Call& call)
{
    const int city = call.command["city"].AsInt();
    if (Charge(call, PriceOfCity(call, city)))
        call.database.Execute("UPDATE players SET city_unlocked = max(city_unlocked, ?) WHERE uid = ?",
                              {city, call.player.Uid()});
    return call.player.ToJson();
}

// The game gives up an order that it hears was not carried out, so it must not be carried out if it arrives late.
Json OrderStatus(const Call& call)
{
    Json statuses = Json::Array();
    for (const std::string& oid : SplitList(call.command["oids"].AsString()))
    {
        RecordOrder(call, oid, kNotCarriedOut);
        statuses.Add(Json::Object({{"oid", oid}, {"status", StatusOf(call, oid)}}));
    }
    return Json::Object({{"statusList", statuses}});
}

Json AdwallAddBucks(const Call& call)
{
    const int coins = call.command["addBucks"].AsInt();
    const std::string key = engine::Crypto::Md5Hex(fmt::format(
        "{}{}{}{}", call.player.Uid(), coins, call.context.settings.adwallSalt, call.command["ts"].AsLong()));
    if (coins <= 0 || call.command["key"].AsString() != key)
        throw Refusal(GameError::BadRequest, "wrong key");

    if (RecordOrder(call, key, kCarriedOut))
        call.player.AddBucks(coins);
    return call.player.BaseInfoToJson();
}

Json StartGamePayment(const Call& call)
{
    const bool withGift = call.command["actId"].AsInt() == kLimitedOfferId && call.player.IsOfferRunning();
    const auto payId = OpenPayment(call.context, call.player.Uid(), call.command["productId"].AsString(), withGift);
    if (!payId)
        throw Refusal(GameError::NotAllowed, "no such product");
    return Json::Object({{"payId", *payId}});
}

} // namespace services
