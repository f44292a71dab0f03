#pragma once

#include "engine/formats/Json.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services
{

// The game's data tables, from which the servers take their prices. A table in a published data update takes the
// place of the built-in one, as it does in the game. A table that cannot be read throws.
class Tables
{
public:
    Tables(std::filesystem::path contentDir, std::filesystem::path resourcesDir);

    // Prices are empty for what is not for sale.
    std::optional<std::int64_t> ConsumePrice(int id, int subId);
    std::optional<std::int64_t> WarePrice(std::string_view id, int bundle, int levelUnlocked);
    std::optional<std::int64_t> CityPrice(int city);
    int InviteRewardCoins();

    int LevelCount();
    // A level beyond the table counts as part of the first city.
    int CityOfLevel(int level);
    int PairsOfLevel(int level);
    int SecondsOfLevel(int level);
    int DefaultPairPoints();

    // The id of the social network's object under a key such as "life" or "ticket_2".
    std::string SocialObjectId(std::string_view key);
    // The kind word of that object, such as "life" or "ticket".
    std::optional<std::string> SocialObjectKind(std::string_view objectId);

private:
    struct Loaded
    {
        std::filesystem::file_time_type packTime;
        engine::Json rows;
    };

    const std::vector<engine::Json>& Rows(const std::string& table);
    const engine::Json* FindWare(const std::string& table, std::string_view id);

    std::filesystem::path m_contentDir;
    std::filesystem::path m_resourcesDir;
    std::map<std::string, Loaded> m_loaded;
};

} // namespace services
