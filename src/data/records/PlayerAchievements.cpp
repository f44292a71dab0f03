/*
 * Holds a progress number and a completion flag per achievement, with marks for the progress that
 * has to be uploaded. Ordinary progress passes through Advance, which caps it at the target and
 * completes the achievement; timed matches are checked on a path of their own. ToJson uploads the
 * marked progress and turns its marks to sent, and ClearUpdateIndexSet then removes the sent ones.
 * Merge takes over server progress that is not behind the local value.
 */
#include "data/records/PlayerAchievements.h"

#include "data/JsonReaders.h"
#include "data/RecordHooks.h"
#include "data/save/PrefStoreExtend.h"

#include <algorithm>
#include <utility>

using engine::Json;

namespace
{

constexpr std::string_view kStatusEntry = "AchievementStatus";
constexpr std::string_view kMarksEntry = "UpdateIndexMap";

// The game server knows an achievement by its id less this.
constexpr std::int64_t kIdBase = 40000;

// ToJson recovers the achievement's number from this name through UploadMarks::NumberOf, so the
// form of the name matters beyond the save.
std::string ProgressName(const std::string& id)
{
    return id + "_progress";
}

std::string CompleteName(const std::string& id)
{
    return id + "_complete";
}

} // namespace

PlayerAchievements::PlayerAchievements()
{
    for (const Achievement& definition : AchievementData::Instance().Achievements())
    {
        m_achievementsData.Set(ProgressName(definition.Id), 0);
        m_achievementsData.Set(CompleteName(definition.Id), 0);
    }
}

std::int64_t PlayerAchievements::GetAchievementProgress(const std::string& id) const
{
    return m_achievementsData.Get(ProgressName(id));
}

bool PlayerAchievements::GetAchievementCompleteFlag(const std::string& id) const
{
    return m_achievementsData.Get(CompleteName(id)) == 1;
}

// An id without a definition is ignored, as it has no target to measure the progress against.
void PlayerAchievements::SetAchievementProgress(const std::string& id, int progress)
{
    if (const Achievement* definition = AchievementData::Instance().GetAchievement(id))
        Advance(*definition, progress);
}

void PlayerAchievements::AddAchievementProgress(const std::string& id, int delta)
{
    if (const Achievement* definition = AchievementData::Instance().GetAchievement(id))
        Advance(*definition, m_achievementsData.Get(ProgressName(id)) + delta);
}

void PlayerAchievements::SetAchievementProgressByType(AchievementType type, int progress)
{
    for (const Achievement& definition : AchievementData::Instance().GetAchievementByType(type))
        Advance(definition, progress);
}

void PlayerAchievements::AddAchievementProgressByType(AchievementType type, int delta)
{
    // The achievements of one type may stand at different progress, so the sum is formed for each
    // id.
    for (const Achievement& definition : AchievementData::Instance().GetAchievementByType(type))
        AddAchievementProgress(definition.Id, delta);
}

void PlayerAchievements::CheckAchievementMatchTilesInTime(int tiles, int seconds)
{
    for (const Achievement& definition :
         AchievementData::Instance().GetAchievementByType(AchievementType::MatchTilesInTime))
    {
        // The target is the number of tiles and the second parameter the seconds allowed, both
        // inclusive. With a target of 20 and a limit of 10, 20 tiles in 10 seconds complete it,
        // while 19 tiles or 11 seconds record nothing.
        if (GetAchievementCompleteFlag(definition.Id) || tiles < definition.Target() ||
            seconds > definition.Params.at(1))
            continue;
        StoreProgress(definition.Id, tiles);
        SetAchievementCompleteFlag(definition, true);
    }
}

// Does not mark the flag for upload: only progress is sent, and MergeProgress derives completion
// from it. The hook runs on each call with true, so callers check first whether the achievement is
// already complete.
void PlayerAchievements::SetAchievementCompleteFlag(const Achievement& definition, bool isComplete)
{
    m_achievementsData.Set(CompleteName(definition.Id), isComplete);
    if (isComplete)
        RecordHooks::Instance().onAchievementCompleted(definition);
}

void PlayerAchievements::Advance(const Achievement& definition, std::int64_t progress)
{
    // Without this return, further progress would store, mark and announce a finished achievement
    // again.
    if (GetAchievementCompleteFlag(definition.Id))
        return;

    // Only the stored value is capped: 130 towards a target of 100 is kept as 100, and the
    // achievement completes.
    StoreProgress(definition.Id, std::min<std::int64_t>(progress, definition.Target()));
    if (progress >= definition.Target())
        SetAchievementCompleteFlag(definition, true);
}

void PlayerAchievements::StoreProgress(const std::string& id, std::int64_t progress)
{
    m_achievementsData.Set(ProgressName(id), progress);
    m_updateIndexMap.MarkChanged(ProgressName(id));
}

Json PlayerAchievements::ToJson()
{
    // A flat list in which number and progress alternate: id 40012 with progress 7 adds 12 and 7.
    Json pairs = Json::Array();
    for (const std::string& name : m_updateIndexMap.MarkAllSent())
        pairs.Add(UploadMarks::NumberOf(name) - kIdBase).Add(m_achievementsData.Get(name));
    return pairs;
}

void PlayerAchievements::Merge(const Json& json)
{
    const std::vector<std::int64_t> pairs = JsonReaders::Longs(JsonReaders::OptionalArray(json, "achievementData"));
    // Checked before the loop, so that a list of odd length changes no achievement at all.
    if (pairs.size() % 2 != 0)
        throw engine::JsonError("an achievement has no progress");

    for (std::size_t i = 0; i < pairs.size(); i += 2)
    {
        // Skips numbers whose id would not fit an int. The first test also bounds the number, so
        // the addition in the second cannot overflow.
        if (std::in_range<int>(pairs[i]) && std::in_range<int>(kIdBase + pairs[i]))
            MergeProgress(std::to_string(kIdBase + pairs[i]), pairs[i + 1]);
    }
}

// What was earned on another device completes without a toast. Progress without a definition is kept for the data
// update that brings one.
void PlayerAchievements::MergeProgress(const std::string& id, std::int64_t serverProgress)
{
    // The server is behind, so the local value stays and is marked for the next upload: 5 from the
    // server against 8 here keeps 8.
    if (serverProgress < GetAchievementProgress(id))
    {
        m_updateIndexMap.MarkChanged(ProgressName(id));
        return;
    }

    // Set directly, because StoreProgress would mark for upload what the server has just sent.
    m_achievementsData.Set(ProgressName(id), serverProgress);
    const Achievement* definition = AchievementData::Instance().GetAchievement(id);
    if (definition && serverProgress >= definition->Target())
        m_achievementsData.Set(CompleteName(id), 1);
}

void PlayerAchievements::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kStatusEntry, m_achievementsData.ToJsonString());
    PrefStoreExtend::SaveToKey(uidString, kMarksEntry, m_updateIndexMap.ToJson().Dump());
}

void PlayerAchievements::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadEntry(uidString, kStatusEntry,
                               [this](const std::string& text) { m_achievementsData.FromJsonString(text); });
    PrefStoreExtend::ReadJsonEntry(uidString, kMarksEntry,
                                   [this](const Json& saved) { m_updateIndexMap = UploadMarks::FromJson(saved); });
}
