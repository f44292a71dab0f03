#pragma once

#include "data/tables/StarThresholds.h"
#include "data/tables/TableRows.h"
#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class AchievementData;
class ItemData;

// The designers' tables, checked as they are read, with every row that the game asks for by id. Asking for a level or
// city that they lack throws.
class DataMgr : public engine::Service<DataMgr>
{
public:
    using MissionTable = std::vector<std::vector<MissionRow>>;                        // by type, then slot
    using ConsumeTable = std::map<std::string, std::vector<ConsumeRow>, std::less<>>; // by id, in table order
    using ObjectIds = std::map<std::string, std::string, std::less<>>;                // by gift kind
    using TutorialTable = std::map<int, TutorialRow>;                                 // by scene x 100 + level

    // The game's own: it fills the game's catalogue and achievements.
    DataMgr();
    // Tables of one's own, apart from the running game's: they fill the catalogue and achievements given.
    DataMgr(ItemData& items, AchievementData& achievements);

    // Reads every table, the catalogue and the achievements, and checks the screens' scales. At a bad table it stops,
    // logs LoadError and returns false; that table and the later ones stay as they were. Levels that the map cannot lay
    // out count as a bad table, and so does one that lacks a row that the game asks for by id.
    bool LoadAll();
    // Names the table, row and column; empty after a good load.
    const std::string& LoadError() const { return m_loadError; }
    bool IsLoad() const { return m_isLoad; }
    // Reads every table, as LoadAll does, but logs nothing: a bad table throws TableError.
    void LoadTables();
    void SetIsLoad(bool isLoad) { m_isLoad = isLoad; }

    // The table as it is stored or, with useIdKey, as an object from that column's text to the row. Throws TableError.
    static engine::Json LoadDataTable(std::string_view jsonFileName, bool useIdKey = false,
                                      std::string_view keyName = "id");
    // An object from that column's text to the row's position, counted from 1.
    static engine::Json MakeLookupTable(const engine::Json& table, std::string_view key);

    bool HasLevel(int level) const { return level >= 0 && level < std::ssize(m_levelData); }
    const LevelRow& Level(int level) const { return m_levelData.at(level); }
    int PairsCount(int level) const { return m_levelPairsCount.at(level); }
    StarThresholds Stars(int level) const;
    // The pairs that earn one, two or three stars.
    int PairsForStars(int level, int stars) const { return Stars(level).PointsFor(stars); }
    int StarsForPairs(int level, int pairs) const { return Stars(level).StarsFor(pairs); }

    bool HasCity(int city) const { return city >= 0 && city < std::ssize(m_cityData); }
    const CityRow& City(int city) const { return m_cityData.at(city); }

    // The price row of a ConsumeConst id: its first, or the one of that sub id. Null when the table lacks it.
    const ConsumeRow* Consume(std::string_view id) const;
    const ConsumeRow* Consume(std::string_view id, int subId) const;

    // The social network's object for a gift kind ("life", "seconds" ...) or a city's ticket; empty when it has none.
    std::string GiftObjectId(std::string_view kind) const;
    std::string TicketObjectId(int city) const;

    // The base tutorial's row for that screen and level, or null.
    const TutorialRow* FindTutorial(int scene, int level) const;

    const std::vector<LevelRow>& LevelData() const { return m_levelData; }
    const std::vector<int>& LevelPairsCount() const { return m_levelPairsCount; }
    const std::vector<CityRow>& CityData() const { return m_cityData; }
    const std::vector<CityLevels>& CityLevelCount() const { return m_cityLevelCount; }
    const MissionTable& MissionData() const { return m_missionData; }
    const GameConfigRow& GameConfig() const { return m_gameConfig; }
    const ConsumeTable& ConsumeData() const { return m_consumeData; }
    const ObjectIds& FacebookObject() const { return m_facebookObject; }
    const std::vector<SurpriseRow>& SurpriseData() const { return m_surpriseData; }
    const TutorialTable& TutorialData() const { return m_tutorialData; }

    void SetLevelData(std::vector<LevelRow> table) { m_levelData = std::move(table); }
    void SetLevelPairsCount(std::vector<int> table) { m_levelPairsCount = std::move(table); }
    void SetCityData(std::vector<CityRow> table) { m_cityData = std::move(table); }
    void SetCityLevelCount(std::vector<CityLevels> table) { m_cityLevelCount = std::move(table); }
    void SetMissionData(MissionTable table) { m_missionData = std::move(table); }
    void SetGameConfig(GameConfigRow config) { m_gameConfig = std::move(config); }
    void SetConsumeData(ConsumeTable table) { m_consumeData = std::move(table); }
    void SetFacebookObject(ObjectIds ids) { m_facebookObject = std::move(ids); }
    void SetSurpriseData(std::vector<SurpriseRow> table) { m_surpriseData = std::move(table); }
    void SetTutorialData(TutorialTable table) { m_tutorialData = std::move(table); }

private:
    ItemData& m_items;
    AchievementData& m_achievements;
    bool m_isLoad = false;
    std::string m_loadError;
    std::vector<LevelRow> m_levelData;
    std::vector<int> m_levelPairsCount;
    std::vector<CityRow> m_cityData;
    std::vector<CityLevels> m_cityLevelCount;
    MissionTable m_missionData;
    GameConfigRow m_gameConfig;
    ConsumeTable m_consumeData;
    ObjectIds m_facebookObject;
    std::vector<SurpriseRow> m_surpriseData;
    TutorialTable m_tutorialData;
};
