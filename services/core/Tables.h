#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataMgr;

namespace services
{

// The game's data tables, from which the servers take their prices. They are read by the game's own reader, so that
// the servers price from the tables that the game uses: the tables of a published data update where the game would
// accept them all and its levels hold the pairs that they count, and otherwise every built-in one, as the game then
// gives up the whole update. A built-in table that cannot be read throws.
class Tables
{
public:
    Tables(std::filesystem::path contentDir, std::filesystem::path resourcesDir);
    ~Tables();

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
    struct Read;
    using PackTimes = std::vector<std::pair<std::string, std::filesystem::file_time_type>>;

    const Read& Current();
    PackTimes PublishedPacks() const;
    void CheckLevelsHoldTheirPairs(const DataMgr& tables, const PackTimes& packs) const;

    std::filesystem::path m_contentDir;
    std::filesystem::path m_resourcesDir;
    PackTimes m_packTimes;
    std::unique_ptr<Read> m_read;
};

} // namespace services
