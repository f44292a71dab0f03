/*
 * Records best scores, best pairs and restart counts in three lists indexed by level, and moves
 * the frontier when its level is passed. UpdateLevel and Merge mark the levels whose results the
 * server should get, ToJson uploads the marked ones, and ClearUpdateIndexSet drops the sent marks
 * afterwards. Merging keeps the larger value of each pair, so neither a result nor the frontier
 * can go down through it.
 */
#include "data/records/PlayerLevelInfo.h"

#include "data/JsonReaders.h"
#include "data/RecordHooks.h"
#include "data/records/CityUnlockInfo.h"
#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "missions/PlayerMissionInfo.h"

#include <algorithm>
#include <set>
#include <tuple>

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "PlayerLevelInfo";

constexpr std::string_view kLevelUnlocked = "LevelUnlocked";

// One row of the server's levelInfoData, with the fields in the order in which they stand in the
// array.
struct ServerResult
{
    int level;
    int score;
    int pairs;
    int count;
};

std::vector<ServerResult> ReadResults(const Json& entries)
{
    std::vector<ServerResult> results;
    for (const Json& entry : entries.Items())
        results.push_back({entry[0].AsInt(), entry[1].AsInt(), entry[2].AsInt(), entry[3].AsInt()});
    // Rows for levels outside the table are dropped here, so Merge can pad its lists up to any
    // level that is left.
    std::erase_if(results, [](const ServerResult& result) { return !DataMgr::Instance().HasLevel(result.level); });
    return results;
}

bool CanBeUnlocked(int level)
{
    const DataMgr& tables = DataMgr::Instance();
    // HasLevel comes first so that the city is looked up only for a level that exists.
    return tables.HasLevel(level) && tables.Level(level).city <= tables.GameConfig().maxUnlockCity;
}

// Fills the gap before a level with zeros: setting level 4 in a list of 2 entries adds three, then
// writes the last. The level must not be negative; callers check it against the table beforehand.
void SetPadded(SecretJson& list, int level, std::int64_t value)
{
    while (list.Count() <= level)
        list.Add(0);
    list.Set(level, value);
}

} // namespace

PlayerLevelInfo::PlayerLevelInfo(LocalAccount& account) : m_account(account)
{
    SetLevelUnlocked(0);
}

int PlayerLevelInfo::LevelUnlocked() const
{
    return static_cast<int>(m_secretJson[kLevelUnlocked]);
}

void PlayerLevelInfo::SetLevelUnlocked(int level)
{
    m_secretJson.Set(kLevelUnlocked, level);
}

int PlayerLevelInfo::BestScore(int level) const
{
    return static_cast<int>(m_scoreList.ValueOrZero(level));
}

int PlayerLevelInfo::BestPairs(int level) const
{
    return static_cast<int>(m_pairsList.ValueOrZero(level));
}

int PlayerLevelInfo::GetLevelCount(int level) const
{
    return static_cast<int>(m_countList.ValueOrZero(level));
}

void PlayerLevelInfo::AddLevelCount(int level)
{
    // The first start of a level past the end of the list only creates its entry with 0; the
    // second finds the entry and makes it 1.
    if (DataMgr::Instance().HasLevel(level))
        SetPadded(m_countList, level, level < m_countList.Count() ? m_countList[level] + 1 : 0);
}

// Score and pairs are kept independently, so the two bests may come from different plays: 900 with
// 20 pairs followed by 700 with 25 leaves 900 and 25. The level is marked for upload even if
// neither improved.
void PlayerLevelInfo::UpdateLevel(int level, int score, int pairs)
{
    const DataMgr& tables = DataMgr::Instance();
    if (!tables.HasLevel(level))
        return;

    // Has to be worked out before the list is written, as the new score would then be compared
    // with itself. A level without an entry counts as a new best even with a score of 0.
    const bool isNewBest = level >= m_scoreList.Count() || score > BestScore(level);
    SetPadded(m_scoreList, level, std::max(score, BestScore(level)));
    SetPadded(m_pairsList, level, std::max(pairs, BestPairs(level)));
    MarkChanged(level);

    if (isNewBest)
        RecordHooks::Instance().onNewBestScore(TotalScore());
    if (level == LevelUnlocked() && pairs >= tables.PairsForStars(level, 1))
        UnlockNextLevel();
}

void PlayerLevelInfo::UnlockNextLevel()
{
    const int passed = LevelUnlocked();
    const int next = passed + 1;
    // At the end of the table or of the open cities the frontier stays where it is; passing the
    // same level again later repeats the attempt.
    if (!CanBeUnlocked(next))
        return;

    // Set before the hook and the event, so that whoever reacts to them already reads the new
    // frontier.
    SetLevelUnlocked(next);
    RecordHooks::Instance().onLevelUnlocked(next);
    m_account.mCityUnlockInfo().UpdateCityUnlock(passed);
    Vantrel::EventSystem::Instance().TriggerEvent(Events::NewLevelUnlock);
}

// Sums in 64 bits, since many int scores together could exceed an int.
std::int64_t PlayerLevelInfo::TotalScore() const
{
    std::int64_t total = 0;
    for (int level = 0; level < m_scoreList.Count(); ++level)
        total += BestScore(level);
    return total;
}

void PlayerLevelInfo::MarkChanged(int level)
{
    m_updateIndexMap.MarkChanged(std::to_string(level));
}

Json PlayerLevelInfo::ToJson()
{
    Json results = Json::Array();
    for (const std::string& key : m_updateIndexMap.MarkAllSent())
    {
        const int level = UploadMarks::NumberOf(key);
        results.Add(Json::Array({key, BestScore(level), BestPairs(level), GetLevelCount(level)}));
    }
    return Json::Object({{"levelInfoData", results}, {"levelUnlocked", LevelUnlocked()}});
}

// Applies the server's frontier and results to the device's and marks for upload what the server
// lacks or has lower.
void PlayerLevelInfo::Merge(const Json& json)
{
    const std::optional<int> frontier = JsonReaders::OptionalInt(json, "levelUnlocked");
    const std::vector<ServerResult> results = ReadResults(JsonReaders::OptionalArray(json, "levelInfoData"));

    if (frontier && DataMgr::Instance().HasLevel(*frontier))
    {
        SetLevelUnlocked(std::max(LevelUnlocked(), *frontier));
        m_account.mPlayerMissionInfo().CheckAndUnlockMergedMission();
    }
    // An absent list says nothing about what the server knows. An empty one says it knows no
    // results, and then all levels below the frontier are marked.
    if (!json.Has("levelInfoData"))
        return;

    std::set<int> knownToServer;
    for (const ServerResult& result : results)
    {
        knownToServer.insert(result.level);
        MergeValue(m_scoreList, result.level, result.score);
        MergeValue(m_pairsList, result.level, result.pairs);
        MergeValue(m_countList, result.level, result.count);
    }
    // With a frontier of 4 and rows for 0 and 2, levels 1 and 3 are marked. The loop runs after
    // the frontier is merged, so it covers the levels the server's frontier added.
    for (int level = 0; level < LevelUnlocked(); ++level)
    {
        if (!knownToServer.contains(level))
            MarkChanged(level);
    }
}

// The larger value holds; where that is the device's, the server is told.
void PlayerLevelInfo::MergeValue(SecretJson& list, int level, int serverValue)
{
    if (serverValue < list.ValueOrZero(level))
        MarkChanged(level);
    else
        SetPadded(list, level, serverValue);
}

void PlayerLevelInfo::Save(const std::string& uidString) const
{
    const Json saved = Json::Object({{"ScoreList", m_scoreList.ToJson()},
                                     {"PairsList", m_pairsList.ToJson()},
                                     {"CountList", m_countList.ToJson()},
                                     {"UpdateIndexMap", m_updateIndexMap.ToJson()},
                                     {"SecretJson", m_secretJson.ToJson()}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void PlayerLevelInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        // The whole right side is built before anything is assigned, so if one part cannot be
        // read, all five members keep their values. CountList may be absent from a save; the other
        // parts are expected.
        std::tie(m_scoreList, m_pairsList, m_countList, m_updateIndexMap, m_secretJson) =
            std::tuple(SecretJson::ReadArray(saved["ScoreList"]), SecretJson::ReadArray(saved["PairsList"]),
                       SecretJson::ReadArray(JsonReaders::OptionalArray(saved, "CountList")),
                       UploadMarks::FromJson(saved["UpdateIndexMap"]), m_secretJson.OverlaidWith(saved["SecretJson"]));
    });
    // Without a loaded table no judgement about the saved level is possible, so it is left alone
    // until then.
    if (const DataMgr& tables = DataMgr::Instance(); tables.IsLoad() && !tables.HasLevel(LevelUnlocked()))
        SetLevelUnlocked(FirstLevelNotPassed());
}

// Stands in for a saved level that the table lacks, after damage or when a data update has been discarded.
int PlayerLevelInfo::FirstLevelNotPassed() const
{
    int level = 0;
    // With enough pairs for one star on levels 0 and 1 but not on 2, this gives 2. It also stops
    // at the last level that can be unlocked, passed or not.
    while (CanBeUnlocked(level + 1) && BestPairs(level) >= DataMgr::Instance().PairsForStars(level, 1))
        ++level;
    return level;
}

bool GameUtils::IsLevelFirstPlayer(int level)
{
    PlayerLevelInfo& levels = CurrentAccount().mPlayerLevelInfo();
    // A list of 3 scores covers levels 0 to 2, so frontier 3 has no entry yet; its first recorded
    // play makes the count 4 and the answer false.
    return level == levels.LevelUnlocked() && level == levels.ScoreList().Count();
}
