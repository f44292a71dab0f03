/*
 * Collects wins, losses and recent actions for upload and keeps them in one PlayStatistics value,
 * saved as a single entry. Wins, paying players' attempts and actions go through three steps:
 * adding marks an entry as changed, the matching ToJson method marks it as sent, and the matching
 * Clear method acknowledges or removes what was sent. Whatever is added between the last two steps
 * is marked as changed, so it survives the clear and goes up next time. Losses count only at the
 * level the player has unlocked last.
 */
#include "data/records/PlayerAnalyticsInfo.h"

#include "data/JsonReaders.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreExtend.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"

#include <algorithm>
#include <limits>

using engine::Clock;
using engine::Json;

namespace
{

using Failures = PlayStatistics::Failures;
using Mark = PlayStatistics::Mark;

constexpr std::string_view kEntry = "CommonAnalyticsInfo";

// ActionCapacity chooses between the two sizes on each call, so the ring can grow once the player
// has paid.
constexpr int kActionsOfFreePlayer = 5;
constexpr int kActionsOfPayingPlayer = 50;
constexpr int kTicksPerTimestamp = 1000;

// A way to lose a level: where it is counted, and what the game server calls it on the way up and on the way down.
struct Cause
{
    ExitType exitType;
    // A pointer to member, so that one loop over the table reaches the right map in m_statistics
    // as well as in the copy that Merge works on.
    PlayStatistics::FailuresByLevel PlayStatistics::*failures;
    std::string_view uploadKey;
    std::string_view countKey;
    std::string_view progressKey;
};

// Win has no row here, which is why AddFreeFailed ignores it.
constexpr Cause kCauses[] = {
    {ExitType::Reshuffle, &PlayStatistics::ReshuffleFailedMap, "1", "reshuffleTimes", "reshuffleProcess"},
    {ExitType::TimeUp, &PlayStatistics::TimeUpFailedMap, "2", "timeUpTimes", "timeUpProcess"},
    {ExitType::ManuallyQuit, &PlayStatistics::ManualExitFailedMap, "3", "manualExitTimes", "manualExitProcess"},
    {ExitType::NoMoreMove, &PlayStatistics::NoMoreMoveFailedMap, "4", "noMoreMoveTimes", "noMoreMoveProcess"}};

Failures FailuresAt(const PlayStatistics::FailuresByLevel& failures, int level)
{
    return failures.contains(level) ? failures.at(level) : Failures();
}

// A count from the server may be anything, so a sum stops at the ends of the range.
void AddWithin(int& total, int amount)
{
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and only then clamped: 2147483647 + 1 stays 2147483647.
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, Limits::min(), Limits::max()));
}

// An entry changed again since its upload is not Sent any more, so it remains pending.
void Acknowledge(Mark& flag)
{
    if (flag == Mark::Sent)
        flag = Mark::Acknowledged;
}

void MergeFailures(PlayStatistics& statistics, const Json& server)
{
    const int level = server["levelId"].AsInt();
    for (const Cause& cause : kCauses)
    {
        const Failures theirs{.count = server[cause.countKey].AsInt(),
                              .progressSum = server[cause.progressKey].AsInt()};
        // Left before operator[] below, which would create an empty entry for a cause the server
        // has never counted.
        if (theirs.count <= 0)
            continue;

        // Failures compare by count and then by progress sum, and the larger pair is taken whole:
        // {3, 10} from the server replaces {2, 90}. If ours is equal or larger, the level is
        // marked for upload.
        if (Failures& ours = (statistics.*cause.failures)[level]; ours < theirs)
            ours = theirs;
        else
            statistics.UpdateIndexMap.MarkChanged(std::to_string(level));
    }
}

void MergeWins(PlayStatistics& statistics, const std::vector<int>& serverWins)
{
    auto& wins = statistics.LevelSuccessTimesMap;
    // The position in the list is the level, and reading stops at the first level that the game
    // data does not have.
    for (int level = 0; level < std::ssize(serverWins) && DataMgr::Instance().HasLevel(level); ++level)
    {
        const int theirs = serverWins[level];
        const auto ours = wins.find(level);
        // With 5 wins from the server, a local 3 becomes 5 and needs no upload. A local 7 stays,
        // and if it was already acknowledged it is marked as changed to go up again; a changed or
        // sent entry is pending anyway.
        if (theirs > (ours == wins.end() ? 0 : ours->second.data))
            wins[level] = {theirs, Mark::Acknowledged};
        else if (ours != wins.end() && theirs < ours->second.data && ours->second.flag == Mark::Acknowledged)
            ours->second.flag = Mark::Changed;
    }
}

} // namespace

PlayerAnalyticsInfo::PlayerAnalyticsInfo(const PlayerBaseInfo& player, const PlayerLevelInfo& levels)
    : m_player(player), m_levels(levels)
{}

void PlayerAnalyticsInfo::AddFreeFailed(int level, ExitType exitType, int progress)
{
    const Cause* cause = std::ranges::find(kCauses, exitType, &Cause::exitType);
    if (level != m_levels.LevelUnlocked() || cause == std::end(kCauses))
        return;

    Failures& failures = (m_statistics.*cause->failures)[level];
    AddWithin(failures.count, 1);
    AddWithin(failures.progressSum, progress);
    m_statistics.UpdateIndexMap.MarkChanged(std::to_string(level));
}

// Nests cause within level: two reshuffle losses at level 12 with progress 30 and 50 go up under
// "12" and "1" as [2, 80]. Causes without a failure at that level are left out.
Json PlayerAnalyticsInfo::FreeToJson()
{
    Json upload = Json::Object();
    for (const std::string& key : m_statistics.UpdateIndexMap.MarkAllSent())
    {
        const int level = UploadMarks::NumberOf(key);
        Json causes = Json::Object();
        for (const Cause& cause : kCauses)
        {
            if (const auto& failures = m_statistics.*cause.failures; failures.contains(level))
                causes.Set(cause.uploadKey, failures.at(level).ToJson());
        }
        upload.Set(key, causes);
    }
    return upload;
}

void PlayerAnalyticsInfo::AddPaidFailed(int level, int levelCount, ExitType exitType, int reshuffleTimes,
                                        int timeUptimes, int progress)
{
    if (level != m_levels.LevelUnlocked())
        return;

    const std::int64_t timestamp = Clock::Instance().Now().Ticks() / kTicksPerTimestamp;
    // The flag keeps its default, Changed, so ClearPaidFailed cannot remove the attempt before
    // PaidToJson has included it.
    m_statistics.PaidUserLevelFaiedList.push_back(
        {.data = {level, levelCount, exitType, reshuffleTimes, timeUptimes, progress, timestamp}});
}

// Includes attempts that were sent before but not cleared, so those of an unanswered upload are
// sent again.
Json PlayerAnalyticsInfo::PaidToJson()
{
    Json upload = Json::Array();
    for (auto& [attempt, flag] : m_statistics.PaidUserLevelFaiedList)
    {
        upload.Add(attempt.ToJson());
        flag = Mark::Sent;
    }
    return upload;
}

void PlayerAnalyticsInfo::ClearPaidFailed()
{
    std::erase_if(m_statistics.PaidUserLevelFaiedList, [](const auto& entry) { return entry.flag == Mark::Sent; });
}

void PlayerAnalyticsInfo::AddLevelSuccessTimes(int level)
{
    // Both names refer to the entry in the map, which a first win creates with a count of 0.
    auto& [wins, flag] = m_statistics.LevelSuccessTimesMap[level];
    AddWithin(wins, 1);
    flag = Mark::Changed;
}

int PlayerAnalyticsInfo::GetLevelSuccessTimes(int level) const
{
    const auto& wins = m_statistics.LevelSuccessTimesMap;
    return wins.contains(level) ? wins.at(level).data : 0;
}

bool PlayerAnalyticsInfo::LevelSuccessTimesNeedSync() const
{
    // A sent entry still needs syncing: until it is acknowledged, LevelSuccessTimesToJson includes
    // it again.
    return std::ranges::any_of(m_statistics.LevelSuccessTimesMap,
                               [](const auto& entry) { return entry.second.flag != Mark::Acknowledged; });
}

Json PlayerAnalyticsInfo::LevelSuccessTimesToJson()
{
    Json upload = Json::Object();
    for (auto& [level, wins] : m_statistics.LevelSuccessTimesMap)
    {
        if (wins.flag == Mark::Acknowledged)
            continue;
        upload.Set(std::to_string(level), wins.data);
        wins.flag = Mark::Sent;
    }
    return upload;
}

void PlayerAnalyticsInfo::ClearLevelSuccessTimes()
{
    for (auto& [level, wins] : m_statistics.LevelSuccessTimesMap)
        Acknowledge(wins.flag);
}

int PlayerAnalyticsInfo::ActionCapacity() const
{
    return m_player.IsPaidUser() ? kActionsOfPayingPlayer : kActionsOfFreePlayer;
}

void PlayerAnalyticsInfo::AddAction(KeyAction type, int level, std::string_view param)
{
    auto& ring = m_statistics.PaidUserActionList;
    int& next = m_statistics.PaidUserActionListIndex;

    // While the ring is filling, the index equals its size and a place is appended. Later the
    // index points at the oldest action, which is overwritten.
    auto& entry = next < std::ssize(ring) ? ring.at(next) : ring.emplace_back();
    // Replaces the whole entry, so its mark returns to Changed whatever the old action had.
    entry = {.data = {type, level, std::string(param)}};
    next = (next + 1) % ActionCapacity();
}

Json PlayerAnalyticsInfo::ActionToJson()
{
    auto& ring = m_statistics.PaidUserActionList;
    const int capacity = ActionCapacity();

    Json oldestFirst = Json::Array();
    for (int age = 0; age < capacity; ++age)
    {
        // Begins at the place written next, which in a full ring holds the oldest action: with
        // capacity 5 and index 2 the order is 2, 3, 4, 0, 1. Places the ring has not grown to yet
        // are skipped below.
        const std::size_t position = (m_statistics.PaidUserActionListIndex + age) % capacity;
        if (position >= ring.size() || ring[position].flag == Mark::Acknowledged)
            continue;
        oldestFirst.Add(ring[position].data.ToJson());
        ring[position].flag = Mark::Sent;
    }
    return oldestFirst;
}

void PlayerAnalyticsInfo::ClearAction()
{
    for (auto& entry : m_statistics.PaidUserActionList)
        Acknowledge(entry.flag);
}

void PlayerAnalyticsInfo::SnapPaidState(PayType payType)
{
    const int level = m_levels.LevelUnlocked();
    const Failures reshuffles = FailuresAt(m_statistics.ReshuffleFailedMap, level);
    const Failures timeUps = FailuresAt(m_statistics.TimeUpFailedMap, level);
    // PlayStatistics::FromJson accepts exactly six values or none, so a value added here needs the
    // size there changed as well.
    m_statistics.PaidStateSnap = {level,         static_cast<int>(payType), reshuffles.count, reshuffles.progressSum,
                                  timeUps.count, timeUps.progressSum};
    SetPaidStateSnapCount(kSnapshotTaken);
}

void PlayerAnalyticsInfo::ClearPaidState(bool force)
{
    // Without force the count drops by one per call and stops at kNoSnapshot. The snapshot itself
    // is kept until the count arrives there.
    SetPaidStateSnapCount(force ? kNoSnapshot : std::max(PaidStateSnapCount() - 1, kNoSnapshot));
    if (PaidStateSnapCount() == kNoSnapshot)
        m_statistics.PaidStateSnap.clear();
}

// Only the first call has an effect. With level 20 unlocked the minimum becomes 21, so
// CanLogLevelComplete turns true when the player unlocks level 21.
void PlayerAnalyticsInfo::SetLevelCompleteMinLevel()
{
    if (m_statistics.LevelCompleteMinLevel == PlayStatistics::kLevelNotSet)
        m_statistics.LevelCompleteMinLevel = m_levels.LevelUnlocked() + 1;
}

bool PlayerAnalyticsInfo::CanLogLevelComplete() const
{
    // Until a minimum has been set, it is 9999, and the answer is false for every unlocked level
    // below that.
    return m_levels.LevelUnlocked() >= m_statistics.LevelCompleteMinLevel;
}

void PlayerAnalyticsInfo::Merge(const Json& json)
{
    // Merged in a copy, so that a malformed value met halfway leaves the present statistics as
    // they were.
    PlayStatistics merged = m_statistics;
    if (const Json* failures = json.Find("analyticsData"))
        MergeFailures(merged, *failures);
    MergeWins(merged, JsonReaders::Ints(JsonReaders::OptionalArray(json, "levelSuccessTimes")));
    m_statistics = std::move(merged);
}

void PlayerAnalyticsInfo::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kEntry, m_statistics.ToJson().Dump());
}

void PlayerAnalyticsInfo::Load(const std::string& uidString)
{
    // FromJson returns only after its checks, so if it throws, nothing is assigned and the present
    // statistics stay.
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry,
                                   [this](const Json& saved) { m_statistics = PlayStatistics::FromJson(saved); });
}
