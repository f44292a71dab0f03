/*
 * Turns the settings document into typed fields, all in the constructor's initializer list. Each
 * top-level member goes through Read, which looks it up and hands the value to a reader: a Json
 * accessor for a plain value, or one of the functions below for a list or object. A JsonError on
 * the way becomes a runtime_error that names the setting, so construction gives complete settings
 * or throws.
 */
#include "core/Settings.h"

#include <algorithm>

#include <fmt/format.h>

using engine::Json;

namespace services
{
namespace
{

// The reader may be a pointer to a Json member function or a free function, and std::invoke calls
// either. The plain auto return type makes the result a value, not a reference into the document.
template <class Reader>
auto Read(const Json& settings, std::string_view name, Reader reader)
{
    try
    {
        // The lookup stands inside the try as well, so that a missing member is also reported by
        // name.
        return std::invoke(reader, settings[name]);
    }
    catch (const engine::JsonError& error)
    {
        throw std::runtime_error(fmt::format("the setting \"{}\": {}", name, error.what()));
    }
}

std::vector<CoinPack> ReadCoinPacks(const Json& packs)
{
    std::vector<CoinPack> coinPacks;
    for (const Json& pack : packs.Items())
        coinPacks.push_back({pack["productId"].AsString(), pack["bucks"].AsInt(), pack.TryInt("bucksGift").value_or(0),
                             pack["usdPrice"].AsDouble()});
    return coinPacks;
}

LimitedOffer ReadLimitedOffer(const Json& offer)
{
    return {offer["hours"].AsInt(), offer.TryInt("everyHours").value_or(0), offer.TryString("mouldName").value_or("")};
}

std::vector<int> ReadLevels(const Json& levels)
{
    std::vector<int> indices;
    for (const Json& level : levels.Items())
        indices.push_back(level.AsInt());
    return indices;
}

Json ReadTexts(const Json& object)
{
    Json texts = Json::Object();
    for (const auto& [key, value] : object.Members())
        texts.Set(key, value.AsString());
    return texts;
}

// Only updateState is required. A missing newVersion becomes 0 and a missing address becomes empty
// text, so the result has all five members.
Json ReadAppUpdate(const Json& update)
{
    Json members = Json::Object(
        {{"updateState", update["updateState"].AsInt()}, {"newVersion", update.TryDouble("newVersion").value_or(0)}});
    for (const char* address : {"marketUrl", "downloadUrl", "evaluateUrl"})
        members.Set(address, update.TryString(address).value_or(""));
    return members;
}

} // namespace

Settings::Settings(const Json& settings)
    : requestSalt(Read(settings, "requestSalt", &Json::AsString)),
      verifySalt(Read(settings, "verifySalt", &Json::AsString)),
      resourceSalt(Read(settings, "resourceSalt", &Json::AsString)),
      adwallSalt(Read(settings, "adwallSalt", &Json::AsString)),
      storeReceiptKey(Read(settings, "storeReceiptKey", &Json::AsString)),
      startingCoins(Read(settings, "startingCoins", &Json::AsInt)),
      connectAward(Read(settings, "connectAward", &Json::AsInt)),
      invitationAward(Read(settings, "invitationAward", &Json::AsBool)),
      sampleFriends(Read(settings, "sampleFriends", &Json::AsBool)),
      coinPacks(Read(settings, "coinPacks", ReadCoinPacks)),
      limitedOffer(Read(settings, "limitedOffer", ReadLimitedOffer)),
      replayLevels(Read(settings, "replayLevels", ReadLevels)), serverConfig(Read(settings, "serverConfig", ReadTexts)),
      appUpdate(Read(settings, "appUpdate", ReadAppUpdate))
{
    // Derived from connectAward so that the amount told to the game and the amount held here
    // agree. It is text, as ReadTexts makes every other value: 50 is stored as "50".
    serverConfig.Set("bindFacebookAward", std::to_string(connectAward));
}

// The pointer leads into coinPacks, so it holds only while that list is unchanged. It is null for
// an unknown product.
const CoinPack* Settings::FindCoinPack(std::string_view productId) const
{
    const auto found = std::find_if(coinPacks.begin(), coinPacks.end(),
                                    [productId](const CoinPack& pack) { return pack.productId == productId; });
    return found == coinPacks.end() ? nullptr : &*found;
}

} // namespace services
