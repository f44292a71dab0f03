/*
 * Reads a catalogue entry from JSON and describes it for the log.
 */
#include "online/platform/pay/PayItem.h"

#include "engine/formats/Json.h"
#include "engine/formats/Strings.h"

#include <fmt/format.h>

namespace OstCommon
{

void PayItem::Parse(const engine::Json& entry)
{
    // Unlike "usdPrice", this price comes as text and may fail to parse. The new value is built
    // whole before it is assigned, so a throw leaves the item unchanged.
    const auto price = engine::ParseDouble(entry["price"].AsString());
    if (!price)
        throw engine::JsonError("the price is not a number");

    *this = {.ProductId = entry["productId"].AsString(),
             .Bucks = entry["bucks"].AsInt(),
             .BucksGift = entry.Has("bucksGift") ? entry["bucksGift"].AsInt() : 0,
             .Price = *price,
             .PriceTitle = entry["priceTitle"].AsString(),
             .UsdPrice = entry["usdPrice"].AsDouble()};
}

std::string PayItem::ToString() const
{
    return fmt::format("{},price={} bucks={}", ProductId, Price, Bucks);
}

} // namespace OstCommon
