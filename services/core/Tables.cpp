#include "core/Tables.h"

#include "core/ReadFile.h"
#include "engine/formats/Strings.h"
#include "engine/formats/Zip.h"

#include <memory>

#include <fmt/format.h>
#include <zip.h>

using engine::Json;

namespace services
{
namespace
{

constexpr std::string_view kDefaultTilesetId = "10001";
constexpr std::string_view kTicketKind = "ticket";

// Empty when the pack is missing or lacks that table, or when the table cannot be read, which is logged. The game
// reads its own packs with the same limit.
std::optional<std::string> ReadFromPack(const std::filesystem::path& pack, const std::string& name)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(pack.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    zip_stat_t entry;
    if (!archive || zip_stat(archive.get(), name.c_str(), ZIP_FL_NODIR | ZIP_FL_NOCASE, &entry) != 0)
        return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  zip_fclose);
    std::optional<std::string> bytes = engine::Zip::ReadEntry(file.get());
    if (!bytes)
        fmt::print(stderr, "local services: the pack {} is refused: its {} is damaged or larger than {} MB\n",
                   pack.string(), name, engine::Zip::kLargestEntry >> 20);
    return bytes;
}

std::optional<std::int64_t> BundleAmount(const Json& amounts, int bundle)
{
    const auto pieces = engine::Split(amounts.AsString(), ',');
    if (bundle < 0 || bundle >= std::ssize(pieces))
        return std::nullopt;
    return engine::ParseInt(pieces[bundle]);
}

std::optional<std::int64_t> BundlePrice(const Json& item, int bundle, int levelUnlocked)
{
    const auto base = BundleAmount(item["price"], bundle);
    const int levelGrowth = item["level_growth"].AsInt();
    if (!base || levelGrowth == 0)
        return base;
    return *base + levelUnlocked / levelGrowth * BundleAmount(item["price_growth"], bundle).value_or(0);
}

} // namespace

Tables::Tables(std::filesystem::path contentDir, std::filesystem::path resourcesDir)
    : m_contentDir(std::move(contentDir)), m_resourcesDir(std::move(resourcesDir))
{}

std::optional<std::int64_t> Tables::ConsumePrice(int id, int subId)
{
    std::optional<std::int64_t> price;
    for (const Json& row : Rows("consume_data"))
    {
        if (row["id"].AsString() == std::to_string(id) && row["sub_id"].AsInt() == subId)
            price = row["bucks"].AsInt();
    }
    return price;
}

std::optional<std::int64_t> Tables::WarePrice(std::string_view id, int bundle, int levelUnlocked)
{
    if (const Json* item = FindWare("item_data", id))
        return BundlePrice(*item, bundle, levelUnlocked);

    const Json* look = FindWare("tileset_data", id);
    if (!look)
        look = FindWare("background_data", id);
    return look && bundle == 0 ? look->TryLong("price") : std::nullopt;
}

std::optional<std::int64_t> Tables::CityPrice(int city)
{
    for (const Json& row : Rows("city_data"))
    {
        if (row["city"].AsInt() == city)
            return row["unlock_coins"].AsInt();
    }
    return std::nullopt;
}

int Tables::InviteRewardCoins()
{
    return Rows("game_config").at(0)["invite_reward_coins"].AsInt();
}

int Tables::LevelCount()
{
    return static_cast<int>(Rows("level_data").size());
}

int Tables::CityOfLevel(int level)
{
    return level < LevelCount() ? Rows("level_data").at(level)["city"].AsInt() : 0;
}

int Tables::PairsOfLevel(int level)
{
    return Rows("level_pairs_count").at(level).AsInt();
}

int Tables::SecondsOfLevel(int level)
{
    return Rows("level_data").at(level)["time"].AsInt();
}

int Tables::DefaultPairPoints()
{
    const Json* tileset = FindWare("tileset_data", kDefaultTilesetId);
    return tileset ? (*tileset)["points"].AsInt() : 0;
}

std::string Tables::SocialObjectId(std::string_view key)
{
    return Rows("facebook_object").at(0).TryString(key).value_or("");
}

std::optional<std::string> Tables::SocialObjectKind(std::string_view objectId)
{
    for (const auto& [key, id] : Rows("facebook_object").at(0).Members())
    {
        if (id == Json(objectId))
            return key.starts_with(kTicketKind) ? std::string(kTicketKind) : key;
    }
    return std::nullopt;
}

const std::vector<Json>& Tables::Rows(const std::string& table)
{
    const std::filesystem::path pack = m_resourcesDir / ("data_" + table);
    std::error_code noPack;
    const auto packTime = std::filesystem::last_write_time(pack, noPack);

    Loaded& loaded = m_loaded[table];
    if (loaded.rows.IsNull() || loaded.packTime != packTime)
    {
        const std::string fileName = table + ".json";
        auto text = ReadFromPack(pack, fileName);
        if (!text)
            text = ReadFile(m_contentDir / "Data" / fileName);

        const Json file = Json::Parse(text.value_or("")).value_or(Json());
        const Json* rows = file.Has("root") ? file["root"].Find(table) : nullptr;
        if (!rows || !rows->IsArray())
            throw std::runtime_error("cannot read the table " + table);
        loaded = {packTime, *rows};
    }
    return loaded.rows.Items();
}

// Of several rows with one id, the first of the highest version counts.
const Json* Tables::FindWare(const std::string& table, std::string_view id)
{
    const Json* newest = nullptr;
    for (const Json& row : Rows(table))
    {
        if (row["id"].AsString() == id && (!newest || (*newest)["version"].AsInt() < row["version"].AsInt()))
            newest = &row;
    }
    return newest;
}

} // namespace services
