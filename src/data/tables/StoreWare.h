#pragma once

#include "data/tables/ItemType.h"

#include <cstdint>
#include <string>
#include <vector>

// Something that the shop sells. Its category tells which of the three kinds below it is.
struct StoreWare
{
    static constexpr int kLimitedEdition = 1; // a value of Flag

    virtual ~StoreWare() = default;

    // Below, at or above 0 as a comes before, with or after b.
    static int SortFunc(const StoreWare& a, const StoreWare& b)
    {
        return (a.StoreOrder > b.StoreOrder) - (a.StoreOrder < b.StoreOrder);
    }

    int Version = 0;
    std::string Id;
    int Flag = 0;
    int StoreOrder = 0;
    ::ItemCategory ItemCategory = ::ItemCategory::Item;
    std::string Name;
};

// A booster. Each list has a price for the packs of 1, 3 and 5, which grows every LevelGrowth levels.
struct StoreItem : StoreWare
{
    int LevelGrowth = 0;
    std::vector<int> PriceBaseList;
    std::vector<int> PriceGrowthList;
    std::vector<int> FinalPriceList; // zeros until ItemData::UpdateStoreItemsFinalPrice

    // That pack's price for a player who has unlocked that level, in 64 bits for a level that no player reaches.
    std::int64_t PriceAtLevel(std::size_t pack, int level) const
    {
        if (LevelGrowth == 0)
            return PriceBaseList.at(pack);
        return PriceBaseList.at(pack) + std::int64_t{level / LevelGrowth} * PriceGrowthList.at(pack);
    }
};

struct StoreTileset : StoreWare
{
    int Point = 0; // the score of a pair
    int Price = 0;
    std::string PreviewBackgroundId;
};

struct StoreBackground : StoreWare
{
    int Price = 0;
    std::string PreviewTilesetId;
};
