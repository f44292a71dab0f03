/*
 * Answers the commands by which the game fetches the player object and uploads progress,
 * statistics, reports and replays. GetPlayerInfo creates the player's row, which later commands
 * read or update; RefreshPlayerInfo sends the same description without creating anything. Uploads
 * are merged into what is stored rather than replacing it, so a device that is behind, or one that
 * repeats an upload, does not undo progress. Level and city numbers in uploads pass through
 * RequireLevel before they are stored, except for replays, which are checked against the list of
 * wanted levels.
 */
#include "engine/formats/Strings.h"
#include "game/Commands.h"

#include <algorithm>

using engine::Json;

namespace services
{
namespace
{

// Far beyond any map; it only bounds the lists that are sent back by position.
constexpr int kLevelLimit = 10'000;
// Counted separately for each player and each kind.
constexpr int kReportsPerKind = 200;

// Accepts 0 to 9999 and refuses anything else, including text that did not parse as a number.
// SaveProgress uses it for city numbers as well.
int RequireLevel(std::optional<int> level)
{
    if (!level || *level < 0 || *level >= kLevelLimit)
        throw Refusal(GameError::BadRequest, "no such level");
    return *level;
}

Json DescribePlayer(const Call& call)
{
    // Only gifts of the call's day are listed, so the list starts empty again each day.
    const auto giftedToday =
        call.database.Texts("SELECT friend FROM gifts WHERE uid = ? AND day = ?", {call.player.Uid(), call.day});
    return call.player.ToJson().Set("tokenGiftSentList", Json::ArrayOf(giftedToday));
}

// Keeps the player's latest reports of a kind, for whoever wants to study them.
Json KeepReport(const Call& call, std::string_view kind, const Json& body)
{
    const std::int64_t uid = call.player.Uid();
    call.database.Execute("INSERT INTO reports VALUES (?, ?, ?, ?)", {uid, kind, call.context.now(), body.Dump()});
    // The new report is already in and counts towards the limit. The subquery skips the newest 200
    // and yields the rest, so the 201st report pushes out the oldest. SQLite takes OFFSET only
    // with a LIMIT, and -1 means no limit.
    call.database.Execute(
        "DELETE FROM reports WHERE rowid IN "
        "(SELECT rowid FROM reports WHERE uid = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {uid, kind, kReportsPerKind});
    return Json::Object();
}

void SaveProgress(const Call& call, const Json& progress)
{
    // An entry is level, score, pairs, starts, with the level read as text, although AddProgress
    // sends it as a number.
    for (const Json& level : progress["levelInfoData"].Items())
        call.player.RecordLevel(RequireLevel(engine::ParseInt(level[0].AsString())), level[1].AsInt(), level[2].AsInt(),
                                level[3].AsInt());

    // A device that is behind knows nothing of the gate at which the player waits.
    call.database.Execute(
        "UPDATE players SET next_city_unlock_time = iif(?1 >= level_unlocked, ?3, next_city_unlock_time), "
        "level_unlocked = max(level_unlocked, ?1), city_unlocked = max(city_unlocked, ?2) WHERE uid = ?4",
        {RequireLevel(progress["levelUnlocked"].TryInt()), RequireLevel(progress["cityUnlocked"].TryInt()),
         progress["nextCityUnlockTime"].AsLong(), call.player.Uid()});
}

void SaveFailures(const Call& call, const Json& failuresByLevel)
{
    for (const auto& [level, causes] : failuresByLevel.Members())
    {
        int number = 0;
        for (const char* cause : Player::kFailureCauses)
        {
            // Causes are keyed "1" to "4" in the order of kFailureCauses, and the number must
            // advance even when a cause is absent. {"12": {"2": [3, 40]}} stores 3 times and
            // progress 40 for "timeUp" at level 12. Row values compare left to right, so (3, 40)
            // replaces (3, 30), but (2, 90) does not replace (3, 40).
            if (const Json* failures = causes.Find(std::to_string(++number)))
                call.database.Execute("INSERT INTO failures VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
                                      "SET times = excluded.times, progress = excluded.progress "
                                      "WHERE (excluded.times, excluded.progress) > (times, progress)",
                                      {call.player.Uid(), RequireLevel(engine::ParseInt(level)), cause,
                                       (*failures)[0].AsInt(), (*failures)[1].AsInt()});
        }
    }
}

void SaveWins(const Call& call, const Json& winsByLevel)
{
    // The uploaded figures are totals, not increments, so the larger one is kept and sending the
    // same upload twice adds nothing.
    for (const auto& [level, times] : winsByLevel.Members())
        call.database.Execute(
            "INSERT INTO wins VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET times = max(times, excluded.times)",
            {call.player.Uid(), RequireLevel(engine::ParseInt(level)), times.AsInt()});
}

} // namespace

Json GetPlayerInfo(const Call& call)
{
    // Creating comes first because describing a player without a row throws. The award comes
    // before the description so that the balance sent already includes it.
    const bool isNew = call.player.Create(call.command["accountId"].AsString());
    if (call.player.Person())
        call.player.GiveAward(Player::kConnectAward, call.context.settings.connectAward);

    Json player = DescribePlayer(call);
    if (isNew)
        player.Set("newPlayer", 1);
    return player;
}

Json RefreshPlayerInfo(const Call& call)
{
    return DescribePlayer(call);
}

Json SyncData(const Call& call)
{
    SaveProgress(call, call.command["syncData"]);
    // Each of these three parts may be missing from an upload; what is stored for it then stays as
    // it is.
    if (const Json* failures = call.command.Find("analyticsDataFree"))
        SaveFailures(call, *failures);
    if (const Json* attempts = call.command.Find("analyticsDataPaid"))
        KeepReport(call, "paidAttempts", *attempts);
    if (const Json* wins = call.command.Find("levelSuccessTimes"))
        SaveWins(call, *wins);
    return Json::Object();
}

Json SyncTutorialData(const Call& call)
{
    // The figures are merged as bit sets, so a step once done stays done: 5 stored and 2 uploaded
    // give 7.
    call.database.Execute(
        "UPDATE players SET tutorial_step = tutorial_step | ?, tutorial_unlock = tutorial_unlock | ?, "
        "mission_tutorial_step = mission_tutorial_step | ? WHERE uid = ?",
        {call.command["tutorialStep"].AsInt(), call.command["tutorialUnlock"].AsInt(),
         call.command["missionTutorialStep"].AsInt(), call.player.Uid()});
    return Json::Object();
}

Json SyncAchievement(const Call& call)
{
    const Json& pairs = call.command["achievementData"];
    // [3, 10, 5, 2] means progress 10 for achievement 3 and progress 2 for achievement 5.
    for (std::size_t index = 0; index < pairs.Items().size(); index += 2)
        call.database.Execute("INSERT INTO achievements VALUES (?, ?, ?) "
                              "ON CONFLICT DO UPDATE SET progress = max(progress, excluded.progress)",
                              {call.player.Uid(), pairs[index].AsInt(), pairs[index + 1].AsLong()});
    return Json::Object();
}

Json SyncPayReasonLog(const Call& call)
{
    return KeepReport(call, "payReason", call.command);
}

Json SyncKeyActionLog(const Call& call)
{
    return KeepReport(call, "keyActions", call.command["actions"]);
}

Json GetCurrReplayConfig(const Call& call)
{
    return call.player.BaseInfoToJson();
}

Json UploadReplay(const Call& call)
{
    const std::vector<int>& wanted = call.context.settings.replayLevels;
    const int level = call.command["levelId"].AsInt();
    // The game learns the wanted levels from "replayConfig" in the base info, so a refusal here
    // can mean that its copy is out of date.
    if (std::find(wanted.begin(), wanted.end(), level) == wanted.end())
        throw Refusal(GameError::NotAllowed, "no replay of that level is wanted");

    const std::int64_t replayId =
        call.database.Insert("INSERT INTO replays (uid, level, clicks, play_time, commands) VALUES (?, ?, ?, ?, ?)",
                             {call.player.Uid(), level, call.command["playClicks"].AsInt(),
                              call.command["playTime"].AsInt(), call.command["replayData"].AsString()});
    return call.player.BaseInfoToJson().Set("replayId", replayId);
}

Json GetReplay(const Call& call)
{
    // The uid is part of the search, so another player's replay gets the same refusal as an id
    // that does not exist.
    const auto replay =
        call.database.First("SELECT level, clicks, play_time, commands FROM replays WHERE id = ? AND uid = ?",
                            {call.command["replayId"].AsLong(), call.player.Uid()});
    if (!replay)
        throw Refusal(GameError::NotAllowed, "no such replay");
    return Json::Object({{"levelId", replay->Integer(0)},
                         {"playClicks", replay->Integer(1)},
                         {"playTime", replay->Integer(2)},
                         {"replayData", replay->Text(3)}});
}

} // namespace services
