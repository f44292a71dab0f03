/*
 * Keeps the friends' levels, their best scores by level and the reports still awaiting an answer,
 * and stores the three as one JSON entry per account. A merge replaces the lists that the server's
 * answer carries and leaves the reports alone. Both Merge and Load finish the parsing they can do
 * in locals before they touch a member.
 */
#include "data/records/FriendLevelInfo.h"

#include "data/JsonReaders.h"
#include "data/save/PrefStoreExtend.h"

#include <algorithm>
#include <map>

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "FriendLevelInfo";
// Absent from the saves of older versions.
constexpr std::string_view kUnanswered = "UnansweredReports";

using FriendLevel = FriendLevelInfo::FriendLevel;

// A friend who is listed twice keeps the first place and the last level.
std::vector<FriendLevel> ReadServerFriends(const Json& list)
{
    std::vector<FriendLevel> friends;
    std::map<std::string, std::size_t> places;
    for (const Json& entry : list.Items())
    {
        // For an id already present, emplace inserts nothing and returns the existing place. The
        // ids a, b, a get the places 0, 1, 0, so the third entry overwrites the level of the
        // first.
        const auto [place, isNew] = places.emplace(entry["sdkId"].AsString(), friends.size());
        if (isNew)
            friends.push_back({place->first});
        friends[place->second].levelUnlocked = entry["levelUnlocked"].AsInt();
    }
    return friends;
}

} // namespace

int FriendLevelInfo::BestScore(int level) const
{
    return static_cast<int>(m_levelScoreMaxList.ValueOrZero(level));
}

std::optional<int> FriendLevelInfo::LevelOf(std::string_view facebookId) const
{
    const auto entry = std::ranges::find(m_friendLevelMaxMap, facebookId, &FriendLevel::facebookId);
    return entry == m_friendLevelMaxMap.end() ? std::nullopt : std::optional(entry->levelUnlocked);
}

void FriendLevelInfo::Merge(const Json& json)
{
    // Converted before any member changes, so that an error in the scores leaves the old friends
    // in place too.
    const std::vector<int> scores = JsonReaders::Ints(JsonReaders::OptionalArray(json, "listFriendLevelMaxScore"));

    if (const Json* friends = json.Find("listFriendInfo"))
        m_friendLevelMaxMap = ReadServerFriends(*friends);
    // An absent key keeps the old scores, while a list that is present but empty clears them.
    if (json.Has("listFriendLevelMaxScore"))
    {
        m_levelScoreMaxList.Clear();
        for (const int score : scores)
            m_levelScoreMaxList.Add(score);
    }
}

void FriendLevelInfo::Save(const std::string& uidString) const
{
    Json levels = Json::Object();
    for (const auto& [id, level] : m_friendLevelMaxMap)
        levels.Set(id, level);

    const Json saved = Json::Object({{"LevelScoreMaxList", m_levelScoreMaxList.ToJson()},
                                     {"FriendLevelMaxMap", levels},
                                     {std::string(kUnanswered), m_unanswered.ToJson()}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void FriendLevelInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        std::vector<FriendLevel> friends;
        for (const auto& [id, level] : saved["FriendLevelMaxMap"].Members())
            friends.push_back({id, level.AsInt()});
        // Without the key the reports become empty; those held before the load are not kept.
        const Json* unanswered = saved.Find(kUnanswered);
        FriendReports reports = unanswered ? FriendReports::FromJson(*unanswered) : FriendReports();

        // Comes before the two moves: should this parse throw, the friends and the reports still
        // have their former values.
        m_levelScoreMaxList.FromJson(saved["LevelScoreMaxList"]);
        m_friendLevelMaxMap = std::move(friends);
        m_unanswered = std::move(reports);
    });
}
