#pragma once

#include <string>

namespace engine
{
class Json;
}

namespace OstCommon
{

// One coin pack of a store's catalogue.
struct PayItem
{
    std::string ProductId;
    int Bucks = 0;
    int BucksGift = 0;      // on top, while the limited offer is open
    double Price = 0;       // only for finding the best value
    std::string PriceTitle; // as shown to the player
    double UsdPrice = 0;

    // Throws JsonError for a malformed entry.
    void Parse(const engine::Json& entry);
    std::string ToString() const;
};

} // namespace OstCommon
