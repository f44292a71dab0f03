/*
 * Answers price, level and reward questions from the game's tables, which it keeps in memory
 * between calls. The public lookups go through Current, which compares the packs in the resources
 * folder with those of the last read and loads everything again when a name or time differs. A
 * load takes each table from its published pack, or from the content folder where the pack gives
 * none, and then checks the level tables against the layouts. If that fails while packs are
 * present, the whole set is loaded again from the content folder alone.
 */
#include "core/Tables.h"

#include "core/ReadFile.h"
#include "data/tables/AchievementData.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "data/tables/Table.h"
#include "engine/formats/Zip.h"
#include "framework/assets/AssetLoading.h"
#include "level/rules/LevelLayout.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <zip.h>

using engine::Json;

namespace services
{
namespace
{

constexpr std::string_view kPackPrefix = "data_";
constexpr std::string_view kLevelPackPrefix = "level_";
constexpr std::string_view kTicketKind = "ticket";

// Empty when the pack is missing or lacks that table, or when the table cannot be read, which is logged. The game
// reads its own packs with the same limit, and takes the built-in table in each of these cases.
std::optional<std::string> ReadFromPack(const std::filesystem::path& pack, const std::string& name)
{
    // The archive is only read, so it is discarded rather than closed with changes. It is declared
    // before the entry's file because locals are destroyed in reverse order, and the file must be
    // closed while its archive is still open.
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

// Missing text and text that does not parse both give an empty Json. Callers that must tell the
// two apart test the optional first.
Json Document(const std::optional<std::string>& text)
{
    return Json::Parse(text.value_or("")).value_or(Json());
}

std::string FileName(std::string_view table)
{
    return std::string(table) + ".json";
}

// Whether the layout, as the game reads it, holds the level's pairs. Its faces are for the tile moulds to judge,
// which only the game reads.
bool HoldsItsPairs(const std::optional<std::string>& layout, int pairs)
{
    const Json document = Document(layout);
    if (!document.IsObject())
        return false;
    try
    {
        // RequirePairs reports a mismatch by throwing InvalidLayout, which here means a plain no.
        // Other exceptions pass through.
        LevelLayout::FromJson(document).RequirePairs(pairs);
        return true;
    }
    catch (const InvalidLayout&)
    {
        return false;
    }
}

} // namespace

// One complete load. The order of the members matters: tables is constructed from items and
// achievements, so they must be declared before it.
struct Tables::Read
{
    ItemData items;
    AchievementData achievements;
    DataMgr tables{items, achievements};
};

Tables::Tables(std::filesystem::path contentDir, std::filesystem::path resourcesDir)
    : m_contentDir(std::move(contentDir)), m_resourcesDir(std::move(resourcesDir))
{}

// Defined here because the header only declares Read, and unique_ptr needs the complete type to
// delete it.
Tables::~Tables() = default;

std::optional<std::int64_t> Tables::ConsumePrice(int id, int subId)
{
    const DataMgr::ConsumeTable& prices = Current().tables.ConsumeData();
    const auto variants = prices.find(std::to_string(id));
    if (variants == prices.end())
        return std::nullopt;
    const auto price = std::ranges::find(variants->second, subId, &ConsumeRow::subId);
    return price != variants->second.end() ? std::optional<std::int64_t>(price->bucks) : std::nullopt;
}

// Looks the id up as a store item, then a tileset, then a background, and the first match decides.
// Only store items have several bundles and a price that depends on the level reached; for the
// other two, any bundle but 0 is not for sale.
std::optional<std::int64_t> Tables::WarePrice(std::string_view id, int bundle, int levelUnlocked)
{
    const ItemData& catalogue = Current().items;
    if (const auto item = catalogue.GetStoreItem(id))
    {
        // The index comes from the player's command, so both ends are checked. With three base
        // prices, bundles 0 to 2 are valid and 3 gives no price.
        if (bundle < 0 || bundle >= std::ssize(item->PriceBaseList))
            return std::nullopt;
        return item->PriceAtLevel(bundle, levelUnlocked);
    }
    if (bundle != 0)
        return std::nullopt;
    if (const auto tileset = catalogue.GetTileset(id))
        return tileset->Price;
    if (const auto background = catalogue.GetBackground(id))
        return background->Price;
    return std::nullopt;
}

std::optional<std::int64_t> Tables::CityPrice(int city)
{
    const DataMgr& tables = Current().tables;
    return tables.HasCity(city) ? std::optional<std::int64_t>(tables.City(city).unlockCoins) : std::nullopt;
}

int Tables::InviteRewardCoins()
{
    return Current().tables.GameConfig().inviteRewardCoins;
}

int Tables::LevelCount()
{
    return static_cast<int>(Current().tables.LevelData().size());
}

int Tables::CityOfLevel(int level)
{
    const DataMgr& tables = Current().tables;
    return level < LevelCount() ? tables.Level(level).city : 0;
}

int Tables::PairsOfLevel(int level)
{
    return Current().tables.PairsCount(level);
}

int Tables::SecondsOfLevel(int level)
{
    return Current().tables.Level(level).time;
}

int Tables::DefaultPairPoints()
{
    const auto tileset = Current().items.GetTileset(ItemType::DefaultTileset);
    return tileset ? tileset->Point : 0;
}

std::string Tables::SocialObjectId(std::string_view key)
{
    return Current().tables.GiftObjectId(key);
}

std::optional<std::string> Tables::SocialObjectKind(std::string_view objectId)
{
    for (const auto& [key, id] : Current().tables.FacebookObject())
    {
        // Numbered ticket keys share one kind: "ticket_2" gives "ticket", while a key such as
        // "life" is returned whole.
        if (id == objectId)
            return key.starts_with(kTicketKind) ? std::string(kTicketKind) : key;
    }
    return std::nullopt;
}

// Read again whenever a publisher changes the update.
const Tables::Read& Tables::Current()
{
    // Taken before the tables are read. If a pack changes during the load, the stored times are
    // the older ones, so the next call sees a difference and reads again.
    PackTimes packs = PublishedPacks();
    if (m_read && packs == m_packTimes)
        return *m_read;

    const auto builtIn = [this](std::string_view table) {
        return Document(ReadFile(m_contentDir / "Data" / FileName(table)));
    };
    auto read = std::make_unique<Read>();
    try
    {
        // Lives only until the try block is left, so it is gone before the catch block sets up the
        // built-in source.
        const Table::ReadFrom published([&](std::string_view table) {
            const auto text =
                ReadFromPack(m_resourcesDir / (std::string(kPackPrefix) + std::string(table)), FileName(table));
            // The built-in table stands in only when the pack gives no text. Text that is there
            // but does not parse is passed on as an empty document, so that a broken table counts
            // against the update instead of being quietly replaced.
            return text ? Document(text) : builtIn(table);
        });
        read->tables.LoadTables();
        CheckLevelsHoldTheirPairs(read->tables, packs);
    }
    catch (const TableError& error)
    {
        // Without packs the built-in tables themselves have failed, and nothing is left to fall
        // back on.
        if (packs.empty())
            throw;
        fmt::print(stderr,
                   "local services: the published tables are refused, as the game refuses them ({}), and the "
                   "built-in ones stand\n",
                   error.what());
        // Starts from a fresh object, since the failed load may have filled some tables already.
        read = std::make_unique<Read>();
        const Table::ReadFrom shipped(builtIn);
        read->tables.LoadTables();
    }
    // Reached only after a successful load. If loading throws, the earlier tables and times stay,
    // and the next call tries again. A reference from an earlier call ends with this assignment.
    m_read = std::move(read);
    m_packTimes = std::move(packs);
    return *m_read;
}

// The game gives up its whole update when the level tables that it brings do not fit a level: the level's layout from
// the update where that one holds its pairs, and otherwise the built-in one.
void Tables::CheckLevelsHoldTheirPairs(const DataMgr& tables, const PackTimes& packs) const
{
    const auto isPublished = [&packs](std::string_view table) {
        return std::ranges::find(packs, std::string(kPackPrefix) + std::string(table), &PackTimes::value_type::first) !=
               packs.end();
    };
    // An update that brings only layouts, or other tables, skips the check, because the counts of
    // pairs are then the built-in ones.
    if (!isPublished("level_data") && !isPublished("level_pairs_count"))
        return;

    for (int level = 0; tables.HasLevel(level); ++level)
    {
        const std::string name = LevelLayout::NameOf(level);
        const int pairs = tables.PairsCount(level);
        const auto published =
            ReadFromPack(m_resourcesDir / Vantrel::Utils::PackNameOf("Level/" + name), name + ".json");
        // A published layout that is missing, unreadable or short of its pairs is not yet a
        // failure; the built-in layout gets its turn below.
        if (published && HoldsItsPairs(published, pairs))
            continue;
        // One level that neither layout fits is enough. Current catches the error and drops every
        // published table, not just the level ones.
        if (!HoldsItsPairs(ReadFile(m_contentDir / "Level" / (name + ".json")), pairs))
            throw TableError(fmt::format("the level tables do not fit level {}", level));
    }
}

// Lists names with their times of last change, as the key that tells one update from another.
// Level packs are included because a new layout can change the outcome of the pairs check. A
// missing folder gives an empty list, which means no update.
Tables::PackTimes Tables::PublishedPacks() const
{
    PackTimes packs;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_resourcesDir, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if ((name.starts_with(kPackPrefix) || name.starts_with(kLevelPackPrefix)) && entry->is_regular_file(ignored))
            packs.emplace_back(name, entry->last_write_time(ignored));
    }
    // Directories are listed in no fixed order, so without sorting, the same packs could compare
    // as different and cause a needless reload.
    std::ranges::sort(packs);
    return packs;
}

} // namespace services
