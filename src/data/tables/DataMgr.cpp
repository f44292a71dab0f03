/*
 * Reads the game's tables into typed rows, checks them against each other and answers lookups by
 * level, city, id or scene. LoadAll runs LoadTables, where a reader or check that meets bad data
 * throws TableError; LoadAll turns that into a logged message and false. The level checks come
 * before the grouping that relies on them, and the check of required rows comes after the readers,
 * because it asks through the finished lookups. Pointers handed out by the lookups lead into the
 * tables and do not outlast a reload.
 */
#include "data/tables/DataMgr.h"

#include "data/tables/AchievementData.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemType.h"
#include "data/tables/Table.h"
#include "engine/formats/Strings.h"
#include "framework/Log.h"
#include "framework/scenes/SceneScaleData.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

using engine::Json;

namespace
{

// The upper bound for columns where only the lower one matters.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kWholePercent = 100;
constexpr int kMostPairs = 10'000;

// Packs both numbers into one map key: scene 2, level 5 gives 205. A level of 100 or more runs
// into the keys of the next scene, so FindTutorial has to compare the scene as well.
int TutorialKey(int scene, int level)
{
    return scene * 100 + level;
}

std::vector<LevelRow> ReadLevels()
{
    std::vector<LevelRow> levels;
    for (const TableRow& row : Table::Rows("level_data"))
    {
        // A level's number is its row's position, counted from 0; the row itself does not carry
        // it.
        levels.push_back({.city = row.IntWithin("city", 0, kNoLimit),
                          .star1 = row.IntWithin("star_1", 0, kWholePercent),
                          .star2 = row.IntWithin("star_2", 0, kWholePercent),
                          .time = row.Int("time"),
                          .difficulty = row.Int("difficulty"),
                          .reshuffleDifficulty = row.Int("reshuffle_difficulty"),
                          .reshuffleBackup = row.Int("reshuffle_backup")});
    }
    return levels;
}

// The rows of this table are bare numbers.
std::vector<int> ReadPairCounts()
{
    constexpr std::string_view kName = "level_pairs_count";
    std::vector<int> counts;
    // Each number is wrapped in an object with one cell, "pairs", so that it gets the same range
    // check as the cells of other tables. The size of counts so far is the row's index.
    for (const TableRow& row : Table::Rows(kName))
        counts.push_back(
            TableRow(kName, counts.size(), Json::Object({{"pairs", row.Cells()}})).IntWithin("pairs", 0, kMostPairs));
    return counts;
}

std::vector<CityRow> ReadCities()
{
    std::vector<CityRow> cities;
    for (const TableRow& row : Table::Rows("city_data"))
    {
        const int number = row.IntWithin("city", 0, kNoLimit);
        // A number below the count so far overwrites that city's entry; any other adds one at the
        // end. After cities 0, 1 and 2, a second row for 1 replaces the first, and a row for 3 is
        // appended.
        CityRow& city = number < std::ssize(cities) ? cities[number] : cities.emplace_back();
        city = {.city = number,
                .needUnlock = row.Int("need_unlock") != 0,
                .unlockHour = row.Int("unlock_hour"),
                .unlockCoins = row.Int("unlock_coins"),
                .version = row.Int("version")};
    }
    return cities;
}

// The map lays the levels out city by city, from the first level of the first city on, and shows each level's pairs.
void CheckLevelsFitTheMap(const std::vector<LevelRow>& levels, std::size_t pairCounts, std::size_t cities)
{
    // Without a first level the order check below would have nothing to look at and would pass an
    // empty table.
    if (levels.empty())
        throw TableError("Table level_data has no rows");
    // More counts than levels are accepted; fewer would leave the last levels without one.
    if (pairCounts < levels.size())
        throw TableError(fmt::format("Table level_pairs_count has {} rows for {} levels", pairCounts, levels.size()));
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        // A level stays in the city of the one before it or opens the next.
        const int city = levels[level].city;
        // The first level must be in city 0. Cities 0, 0, 1 pass; 0, 2 fails because at most 1 may
        // follow 0, and 0, 1, 0 fails because the city may not fall again.
        const int least = level == 0 ? 0 : levels[level - 1].city;
        const int most = level == 0 ? 0 : least + 1;
        if (city < least || city > most)
            throw TableError(fmt::format(R"(Table level_data, row {}: "city" is {}, out of order)", level, city));
        // The city is known to be 0 or more by now, so the cast cannot turn a negative number into
        // a huge one.
        if (static_cast<std::size_t>(city) >= cities)
            throw TableError(
                fmt::format(R"(Table level_data, row {}: "city" is {}, which city_data lacks)", level, city));
    }
}

// Relies on the order that CheckLevelsFitTheMap has established: a city not yet in the ranges is
// then the next one, and its levels lie side by side. Levels in cities 0, 0, 1 give a start of 0
// with a count of 2, then a start of 2 with a count of 1.
std::vector<CityLevels> GroupByCity(const std::vector<LevelRow>& levels)
{
    std::vector<CityLevels> ranges;
    for (int level = 0; level < std::ssize(levels); ++level)
    {
        if (const int city = levels[level].city; city < std::ssize(ranges))
            ++ranges[city].count;
        else
            ranges.push_back({.start = level, .count = 1});
    }
    return ranges;
}

DataMgr::MissionTable ReadMissions()
{
    DataMgr::MissionTable missions;
    for (const TableRow& row : Table::Rows("mission_data"))
    {
        const int typesSoFar = static_cast<int>(missions.size());
        // A row may name a type already met or the next new one, as long as that is below
        // kMissionTypeCount. After types 0 and 1 it may name 0, 1 or 2. The types therefore have
        // no gaps, and the vector's size is the first type still lacking.
        const int type = row.IntWithin("type", 0, std::min(typesSoFar, kMissionTypeCount - 1));
        if (type == typesSoFar)
            missions.emplace_back();
        missions[type].push_back({.id = row.Text("id"),
                                  .baseGoal = row.Int("base_goal"),
                                  .levelGrowth = row.IntWithin("level_growth", 1, kNoLimit),
                                  .step = row.Int("step")});
    }
    // Each type needs at least as many rows as there are slots; the rows keep their table order
    // within the type.
    for (std::size_t type = 0; type < missions.size(); ++type)
    {
        if (missions[type].size() < kMissionSlotCount)
            throw TableError(fmt::format("Table mission_data lacks a row for a slot of \"type\" {}", type));
    }
    return missions;
}

GameConfigRow ReadGameConfig()
{
    // Only the first row of the table counts. The columns read here are required, unlike the two
    // optional ones below.
    const TableRow row = Table::FirstRow("game_config");
    GameConfigRow config{.maxUnlockCity = row.Int("max_unlock_city"),
                         .mapTiles = row.Int("map_tiles"),
                         .adMinLevel = row.Int("ad_min_level"),
                         .tutorialMaxLevel = row.Int("tutorial_max_level"),
                         .kickVersion = row.Int("kick_version"),
                         .loginCooldownHour = row.Int("login_cooldown_hour"),
                         .facebookAdsMinLevel = row.Int("facebook_ads_min_level"),
                         .facebookAdsFrequency = row.Int("facebook_ads_frequency"),
                         .facebookAdsFrequencySmall = row.Int("facebook_ads_frequency_small"),
                         .missionUnlockLevel = row.IntWithin("mission_unlock_level", 0, kNoLimit),
                         .inviteRewardCoins = row.Int("invite_reward_coins"),
                         .mostSelectedProductId = row.Text("most_selected_product_id")};

    // The temporary list lives until the end of the whole statement, so its iterator stays good
    // while the values are copied. The count passed to IntList is the number that copy_n reads.
    std::copy_n(row.IntList("mission_cool_down_time", kMissionSlotCount).begin(), kMissionSlotCount,
                config.missionCoolDownTime.begin());
    // A missing column leaves the default of GameConfigRow in place.
    if (row.Has("facebook_ads_min_level_2"))
        config.facebookAdsMinLevel2 = row.Int("facebook_ads_min_level_2");
    // An empty cell counts as a missing one, so it does not replace the default list.
    if (row.Has("product_id_on_sale") && !row.Text("product_id_on_sale").empty())
        config.productIdOnSale = engine::Split(row.Text("product_id_on_sale"), ',');
    return config;
}

DataMgr::ConsumeTable ReadPrices()
{
    DataMgr::ConsumeTable prices;
    for (const TableRow& row : Table::Rows("consume_data"))
    {
        const ConsumeRow price{.id = row.Text("id"),
                               .subId = row.Int("sub_id"),
                               .bucks = row.Int("bucks"),
                               .version = row.Int("version"),
                               .name = row.Text("name")};
        // Creates the id's list when this is its first row.
        std::vector<ConsumeRow>& variants = prices[price.id];
        // A repeated pair of id and sub_id overwrites the earlier price where it stands. The
        // variants so keep the order of their first appearance, on which the Consume without a
        // sub_id depends, as it takes the front one.
        const auto earlier = std::ranges::find(variants, price.subId, &ConsumeRow::subId);
        (earlier != variants.end() ? *earlier : variants.emplace_back()) = price;
    }
    return prices;
}

DataMgr::ObjectIds ReadObjectIds()
{
    const TableRow row = Table::FirstRow("facebook_object");
    DataMgr::ObjectIds ids;
    // The columns are not fixed here: each column name becomes a key, such as "ticket_3", and its
    // text the object id.
    for (const Json::Member& cell : row.Cells().Members())
        ids[cell.key] = row.Text(cell.key);
    return ids;
}

std::vector<SurpriseRow> ReadSurprises()
{
    std::vector<SurpriseRow> surprises;
    for (const TableRow& row : Table::Rows("surprise_data"))
        surprises.push_back({.weight = row.Int("weight"), .type = row.Int("type"), .param = row.Int("param")});
    return surprises;
}

DataMgr::TutorialTable ReadTutorials()
{
    // Keeps TutorialKey within an int: the largest key is 1,000,000 times 100 plus 1,000,000, or
    // 101,000,000.
    constexpr int kLargestKeyPart = 1'000'000;
    DataMgr::TutorialTable steps;
    for (const TableRow& row : Table::Rows("tutorial_data"))
    {
        const TutorialRow step{.scene = row.IntWithin("scene", 0, kLargestKeyPart),
                               .level = row.IntWithin("level", 0, kLargestKeyPart),
                               .index = row.Int("index")};
        // The last row for a key wins, even when the earlier one belongs to another scene with the
        // same key.
        steps[TutorialKey(step.scene, step.level)] = step;
    }
    return steps;
}

// The game asks for these rows by id wherever it goes, so a table without one would fail the player there.
void CheckRowsThatTheGameAsksFor(const DataMgr& tables, const ItemData& catalogue)
{
    // Only builds the error; the caller throws it.
    const auto lacks = [](std::string_view table, std::string_view row) {
        return TableError(fmt::format("Table {} has no row with {}", table, row));
    };
    if (!tables.Consume(ConsumeConst::AddLifeId))
        throw lacks("consume_data", fmt::format(R"("id" {})", ConsumeConst::AddLifeId));
    // A mission's prices go by its slot.
    for (const std::string_view id : {ConsumeConst::MissionFinishCoinsId, ConsumeConst::MissionFinishCoolDownCoinsId,
                                      ConsumeConst::MissionSkipCoinsId})
    {
        for (int slot = 0; slot < kMissionSlotCount; ++slot)
        {
            // The slot number serves as the sub_id, so each of the three ids needs a price for
            // every slot from 0 on.
            if (!tables.Consume(id, slot))
                throw lacks("consume_data", fmt::format(R"("id" {} and "sub_id" {})", id, slot));
        }
    }

    // Every tile set draws the faces that it lacks with the default one's.
    if (!catalogue.GetTileset(ItemType::DefaultTileset))
        throw lacks("tileset_data", fmt::format(R"("id" {})", ItemType::DefaultTileset));
    // The boosters that a level offers to sell.
    for (const std::string_view id :
         {ItemType::Shuffle, ItemType::ShowBlockedTiles, ItemType::AutoHint3S, ItemType::Add60Seconds})
    {
        if (!catalogue.GetStoreItem(id))
            throw lacks("item_data", fmt::format(R"("id" {})", id));
    }

    for (const CityRow& city : tables.CityData())
    {
        // Only a city that has to be unlocked needs a ticket object.
        if (city.needUnlock && tables.TicketObjectId(city.city).empty())
            throw TableError(fmt::format("Table facebook_object has no \"ticket_{}\"", city.city));
    }

    if (tables.SurpriseData().empty())
        throw TableError("Table surprise_data has no rows");
    // A saved mission may be of any type, and the slots draw three different ones.
    if (tables.MissionData().size() < kMissionTypeCount)
        throw lacks("mission_data", fmt::format(R"("type" {})", tables.MissionData().size()));
}

} // namespace

DataMgr::DataMgr() : DataMgr(ItemData::Instance(), AchievementData::Instance()) {}

// Both are held by reference and filled by LoadTables, so they must outlive this object.
DataMgr::DataMgr(ItemData& items, AchievementData& achievements) : m_items(items), m_achievements(achievements) {}

bool DataMgr::LoadAll()
{
    // Set before anything is read, so it stays true after a failed load; the result or the error
    // text tells whether the load succeeded.
    m_isLoad = true;
    m_loadError.clear();
    // Only TableError is caught; another exception passes on to the caller. After a failure the
    // tables read before it keep their new rows, and those after it their former ones.
    try
    {
        LoadTables();
    }
    catch (const TableError& error)
    {
        m_loadError = error.what();
        GameUtils::LogError(m_loadError);
    }
    return m_loadError.empty();
}

void DataMgr::LoadTables()
{
    m_levelData = ReadLevels();
    m_levelPairsCount = ReadPairCounts();
    m_cityData = ReadCities();
    // Must come before GroupByCity, which would file a level under the wrong city if the rows were
    // out of order.
    CheckLevelsFitTheMap(m_levelData, m_levelPairsCount.size(), m_cityData.size());
    m_cityLevelCount = GroupByCity(m_levelData);
    m_missionData = ReadMissions();
    m_gameConfig = ReadGameConfig();
    m_consumeData = ReadPrices();
    m_facebookObject = ReadObjectIds();
    m_surpriseData = ReadSurprises();
    m_items.LoadAll();
    m_achievements.LoadAll();
    m_tutorialData = ReadTutorials();
    // Asks through the lookups of this object and of the item catalogue, so both must be filled by
    // now.
    CheckRowsThatTheGameAsksFor(*this, m_items);
    // Read by every screen as it is built, long after this.
    Vantrel::SceneScaleData::LoadTable();
}

Json DataMgr::LoadDataTable(std::string_view jsonFileName, bool useIdKey, std::string_view keyName)
{
    Json table = Table::Load(jsonFileName);
    // The table is returned as it was read when no keys are wanted or when it is not an array.
    if (!useIdKey || !table.IsArray())
        return table;

    Json byKey = Json::Object();
    // The index goes into TableRow along with the table's name, to identify the row whose key is
    // read.
    for (std::size_t index = 0; index < table.Size(); ++index)
        byKey.Set(TableRow(jsonFileName, index, table[index]).Text(keyName), table[index]);
    return byKey;
}

Json DataMgr::MakeLookupTable(const Json& table, std::string_view key)
{
    Json positions = Json::Object();
    int position = 0;
    // Positions count from 1: rows with the keys "a" and "b" give 1 and 2. A key that is not a
    // string is written out as JSON text, so the number 7 is found under "7".
    for (const Json& row : table.Items())
        positions.Set(row[key].IsString() ? row[key].AsString() : row[key].Dump(), ++position);
    return positions;
}

StarThresholds DataMgr::Stars(int level) const
{
    // Joins the level's pairs from one table with its two star percentages from another, both
    // found by the same level number.
    return {PairsCount(level), Level(level).star1, Level(level).star2};
}

const ConsumeRow* DataMgr::Consume(std::string_view id) const
{
    const auto variants = m_consumeData.find(id);
    // Without a sub_id, the first variant in table order stands for the id.
    return variants == m_consumeData.end() || variants->second.empty() ? nullptr : &variants->second.front();
}

const ConsumeRow* DataMgr::Consume(std::string_view id, int subId) const
{
    const auto variants = m_consumeData.find(id);
    if (variants == m_consumeData.end())
        return nullptr;
    // The sub_id must match exactly; there is no falling back to the first variant.
    const auto row = std::ranges::find(variants->second, subId, &ConsumeRow::subId);
    return row == variants->second.end() ? nullptr : &*row;
}

std::string DataMgr::GiftObjectId(std::string_view kind) const
{
    const auto entry = m_facebookObject.find(kind);
    // An unknown kind gives an empty text, which the load check for tickets treats as missing.
    return entry == m_facebookObject.end() ? "" : entry->second;
}

std::string DataMgr::TicketObjectId(int city) const
{
    // Tickets share the map with the gifts, so city 3 is looked up as "ticket_3".
    return GiftObjectId(fmt::format("ticket_{}", city));
}

const TutorialRow* DataMgr::FindTutorial(int scene, int level) const
{
    // Level 100 on the map and level 0 in play share a key.
    const auto entry = m_tutorialData.find(TutorialKey(scene, level));
    // Asking for scene 1, level 100 gives key 200, which may hold the row of scene 2, level 0. Its
    // scene is not 1, so the answer is null and not the other scene's step.
    return entry != m_tutorialData.end() && entry->second.scene == scene ? &entry->second : nullptr;
}
