/*
 * Loads the game's tables through DataMgr, first as they are built in and then with one table
 * replaced, and checks the rules that tie them together. LoadWith wraps the given rows in the form
 * of a table file, and LoadWithFile puts that file into a copy of the built-in folder, installs
 * resources that read from there and returns whether LoadAll succeeded. After a failure
 * LoadError() names the fault, and the tables keep the rows of the load before.
 */
#include "data/tables/AchievementData.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "support/AccountTest.h"

#include <gmock/gmock.h>

namespace
{

namespace fs = std::filesystem;
using engine::Resources;
using testing::ElementsAre;

class TablesTest : public AccountTest
{
protected:
    // Loads the built-in tables, but for one whose rows are given.
    bool LoadWith(const std::string& table, std::string_view rows)
    {
        // Doubled braces stand for single ones in a format string, so the rows "[]" of city_data
        // become {"root": {"city_data": []}}.
        return LoadWithFile(table, fmt::format(R"({{"root": {{"{}": {}}}}})", table, rows));
    }

    bool LoadWithFile(const std::string& table, std::string_view text)
    {
        // The whole folder is copied again on each call and overwrites what is there. That undoes
        // the table spoiled by the call before, so each case has one bad table.
        fs::copy(m_builtIn / "Data", m_content / "Data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // ReplaceFile returns an error, so false means that the file was written.
        EXPECT_FALSE(engine::ReplaceFile(m_content / "Data" / (table + ".json"), text));
        engine::Services::Install(std::make_unique<Resources>(m_content.Path(), m_content / "packs"));
        return tables.LoadAll();
    }

    // The built-in rows of that table but those whose column holds that JSON value.
    std::string BuiltInRowsWithout(const std::string& table, std::string_view column, std::string_view value) const
    {
        const auto file = engine::Json::Parse(engine::ReadFile(m_builtIn / "Data" / (table + ".json")).value());
        engine::Json rows = engine::Json::Array();
        for (const engine::Json& row : file.value()["root"][table].Items())
        {
            // Compares JSON text, so the caller writes the value as it stands in the file: "10004"
            // with its quotes for a string, a bare 9 for a number.
            if (row[column].Dump() != value)
                rows.Add(row);
        }
        return rows.Dump();
    }

    DataMgr& tables = DataMgr::Instance();
    ItemData& catalogue = ItemData::Instance();

private:
    // Remembered when the fixture is built, because LoadWithFile installs other resources, and
    // asking them for the content folder would lead to the temporary one.
    const fs::path m_builtIn = Resources::Instance().ContentFolder();
    TempDir m_content;
};

TEST_F(TablesTest, TheBuiltInTablesFitTogether)
{
    const GameConfigRow& config = tables.GameConfig();
    EXPECT_EQ(tables.LevelPairsCount().size(), tables.LevelData().size());
    EXPECT_EQ(tables.CityLevelCount().size(), tables.CityData().size());
    EXPECT_EQ(tables.MissionData().size(), kMissionTypeCount);
    for (int city = 1; tables.HasCity(city); ++city)
        EXPECT_NE(tables.TicketObjectId(city), "");

    for (int slot = 0; slot < kMissionSlotCount; ++slot)
    {
        for (const auto id : {ConsumeConst::MissionFinishCoinsId, ConsumeConst::MissionFinishCoolDownCoinsId,
                              ConsumeConst::MissionSkipCoinsId})
            EXPECT_GT(tables.Consume(id, slot)->bucks, 0);

        // In the last open city, a mission to win levels has only that city's to count.
        const MissionRow& winLevels = tables.MissionData()[0][slot];
        // Whole steps only: 100 levels with a growth of 30 would raise the goal 3 times. The base
        // goal plus that many steps must not exceed the levels of the last open city, or the
        // mission could not be finished there. A growth of 0 does not get this far, as loading
        // rejects it.
        const int mostGrowth = static_cast<int>(tables.LevelData().size()) / winLevels.levelGrowth;
        EXPECT_LE(winLevels.baseGoal + winLevels.step * mostGrowth,
                  tables.CityLevelCount()[config.maxUnlockCity].count);
    }

    for (const auto& [key, step] : tables.TutorialData())
        EXPECT_LT(step.level, config.tutorialMaxLevel);
    EXPECT_GT(config.missionUnlockLevel, config.tutorialMaxLevel) << "the two tutorials must never meet";
    // A scene and level without a step give a null pointer, not an error.
    EXPECT_EQ(tables.FindTutorial(TutorialRow::kMapScene, 100), nullptr);

    // Tile sets and backgrounds name each other for their previews, so the ids have to be found in
    // both directions.
    for (const auto& tileset : catalogue.Tilesets())
        EXPECT_TRUE(catalogue.GetBackground(tileset->PreviewBackgroundId));
    for (const auto& background : catalogue.Backgrounds())
        EXPECT_TRUE(catalogue.GetTileset(background->PreviewTilesetId));
}

TEST_F(TablesTest, ALookupTableCountsRowsFromOne)
{
    const engine::Json table = engine::Json::Parse(R"([{"id": "b"}, {"id": 7}])").value();
    // The first row gets 1, not 0, and the numeric id 7 becomes the key "7".
    EXPECT_EQ(DataMgr::MakeLookupTable(table, "id").Dump(), R"({"b":1,"7":2})");
}

// A row of level_data in that city.
std::string Level(int city)
{
    // The other columns are filled in validly, so that a row can be at fault for its city alone.
    return fmt::format(R"({{"city": {}, "star_1": 50, "star_2": 80, "time": 300, "difficulty": 1,
                           "reshuffle_difficulty": 1, "reshuffle_backup": 1}})",
                       city);
}

TEST_F(TablesTest, ABadTableIsReportedByNameRowAndColumn)
{
    // Each case gives a table, its rows and a part of the expected message, in which rows count
    // from 0. For levels, the first row has to be of city 0 and no city may be skipped: 0 then 2
    // fails at row 1, a lone 1 at row 0. The later cases take a row out of the built-in table, so
    // what is left is valid and the missing id is the only fault.
    const std::array<std::string, 3> cases[] = {
        {"surprise_data", R"([{"weight": 1, "type": 0, "param": 5}, {"weight": 9, "type": 0}])",
         R"(Table surprise_data, row 1: "param" is missing)"},
        {"tutorial_data", R"([{"scene": "1"}])", R"(Table tutorial_data, row 0: "scene" is not a 32-bit integer)"},
        {"level_pairs_count", "[6, 7.5]", R"(Table level_pairs_count, row 1: "pairs" is not a 32-bit integer)"},
        {"mission_data", R"([{"type": 0, "id": "a", "base_goal": 1, "level_growth": 0}])",
         R"(Table mission_data, row 0: "level_growth" is 0)"},
        {"achievement_data", R"([{"id": "40001", "type": 2, "param": "20"}])",
         R"(Table achievement_data, row 0: "param" has fewer than 2)"},
        {"game_config", "[]", "Table game_config has no row 0"},
        {"level_data", "[]", "Table level_data has no rows"},
        {"level_data", fmt::format("[{}, {}]", Level(0), Level(2)),
         R"(Table level_data, row 1: "city" is 2, out of order)"},
        {"level_data", fmt::format("[{}]", Level(1)), R"(Table level_data, row 0: "city" is 1, out of order)"},
        {"level_data", fmt::format("[{}, {}]", Level(0), Level(9)),
         R"(Table level_data, row 1: "city" is 9, out of order)"},
        {"city_data", R"([{"city": 0, "need_unlock": 0, "unlock_hour": 0, "unlock_coins": 0, "version": 1}])",
         R"("city" is 1, which city_data lacks)"},
        {"level_pairs_count", "[6, 7]", "Table level_pairs_count has 2 rows for"},
        {"item_data", "{}", "Table item_data is not a list of rows"},
        // Rows that the game asks for by id.
        {"consume_data", BuiltInRowsWithout("consume_data", "id", R"("10004")"),
         R"(Table consume_data has no row with "id" 10004)"},
        {"consume_data", BuiltInRowsWithout("consume_data", "name", R"("mission_skip_2")"),
         R"(Table consume_data has no row with "id" 10003 and "sub_id" 2)"},
        {"tileset_data", BuiltInRowsWithout("tileset_data", "id", R"("10001")"),
         R"(Table tileset_data has no row with "id" 10001)"},
        {"tileset_data", "[]", R"(Table tileset_data has no row with "id" 10001)"},
        {"item_data", BuiltInRowsWithout("item_data", "id", R"("30001")"),
         R"(Table item_data has no row with "id" 30001)"},
        {"item_data", BuiltInRowsWithout("item_data", "id", R"("30005")"),
         R"(Table item_data has no row with "id" 30005)"},
        {"surprise_data", "[]", "Table surprise_data has no rows"},
        {"facebook_object", R"([{"life": "510001"}])", R"(Table facebook_object has no "ticket_2")"},
        {"scene_scale_data", R"([{"scale": 0.8}])", R"(Table scene_scale_data, row 0: "scene_name" is missing)"},
        {"mission_data", BuiltInRowsWithout("mission_data", "type", "9"),
         R"(Table mission_data has no row with "type" 9)"}};

    for (const auto& [table, rows, message] : cases)
    {
        EXPECT_FALSE(LoadWith(table, rows));
        // Only a part is compared, since a message may go on with numbers that depend on the
        // built-in tables, as in "has 2 rows for".
        EXPECT_THAT(tables.LoadError(), testing::HasSubstr(message));
    }
    // The first file is valid JSON but lacks the table, the second is not JSON at all. For the
    // latter just the table's name is expected in the message.
    EXPECT_FALSE(LoadWithFile("city_data", R"({"root": {}})"));
    EXPECT_FALSE(LoadWithFile("city_data", "{"));
    EXPECT_THAT(tables.LoadError(), testing::HasSubstr("city_data"));

    EXPECT_FALSE(tables.CityData().empty()) << "a bad table leaves the one before it in place";
    // What is built from the tables, such as the store items and the achievements, must not be
    // emptied by a failed load either.
    EXPECT_FALSE(catalogue.StoreItems().empty());
    EXPECT_FALSE(AchievementData::Instance().Achievements().empty());
}

TEST_F(TablesTest, TheNewestRowOfAWareHoldsAndItsPriceGrowsWithTheLevel)
{
    const auto row = [](std::string_view id, int version, int order, std::string_view name) {
        return fmt::format(R"({{"id": "{}", "version": {}, "store_order": {}, "name": "{}", "flag": 0,
                                "level_growth": 20, "price": "100,270,400", "price_growth": "10,25,40"}})",
                           id, version, order, name);
    };
    // With the other boosters that a level sells.
    ASSERT_TRUE(
        LoadWith("item_data", fmt::format("[{},{},{},{},{},{}]", row("30001", 1, 5, "old"), row("30001", 2, 5, "new"),
                                          row("30001", 2, 5, "twin"), row("30002", 1, 1, "first"),
                                          row("30003", 1, 7, "hint"), row("30005", 1, 8, "time"))));
    // Six rows make four wares. Version 2 of "30001" replaces version 1, and of two rows with the
    // same version the first holds, so "new" wins over "twin".
    ASSERT_EQ(catalogue.StoreItems().size(), 4);
    // The store is sorted by store_order, not by row: "first" has order 1 and goes before "new"
    // with 5, although its row comes later.
    EXPECT_EQ(catalogue.StoreItems()[0]->Name, "first");
    const auto shuffle = catalogue.GetStoreItem("30001");
    EXPECT_EQ(shuffle->Name, "new");
    // Loading leaves the final prices at 0; they are worked out when UpdateStoreItemsFinalPrice is
    // called, which has to follow a change of level.
    EXPECT_THAT(shuffle->FinalPriceList, ElementsAre(0, 0, 0));

    ReachLevel(39);
    catalogue.UpdateStoreItemsFinalPrice();
    // Level 39 with a level_growth of 20 makes one whole step: 100 + 10, 270 + 25 and 400 + 40.
    // Rounding up would make it two steps and the first price 120.
    EXPECT_THAT(shuffle->FinalPriceList, ElementsAre(110, 295, 440));
}

} // namespace
