#pragma once

#include "engine/formats/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services
{

struct CoinPack
{
    std::string productId;
    int bucks = 0;
    int bucksGift = 0; // on top, during the limited offer
    double usdPrice = 0;
};

// Runs for `hours` from the moment a player joins, and again every `everyHours`. With 0 hours there is no offer.
struct LimitedOffer
{
    int hours = 0;
    int everyHours = 0;
    std::string mouldName;
};

// What the servers decide, and the secrets they share with the game.
struct Settings
{
    // Throws std::runtime_error, naming the member that is missing or of the wrong kind.
    explicit Settings(const engine::Json& settings);

    const CoinPack* FindCoinPack(std::string_view productId) const;

    std::string requestSalt;
    std::string verifySalt;
    std::string resourceSalt;
    std::string adwallSalt;
    std::string storeReceiptKey;

    int startingCoins = 0;
    int connectAward = 0; // coins for connecting to the social network
    bool invitationAward = false;
    bool sampleFriends = false;
    std::vector<CoinPack> coinPacks;
    LimitedOffer limitedOffer;
    std::vector<int> replayLevels;
    engine::Json serverConfig;
    engine::Json appUpdate; // the members of the app centre's reply that describe a newer version
};

} // namespace services
