/*
 * Finds what the server still lacks of an account and uploads it without a waiting screen.
 * SyncChanges goes by the marks that the records keep, while CatchUpServer also compares the
 * account with the player object from the login. For levels, statistics and achievements the marks
 * are cleared and saved only in the success handler, which keeps the account alive until then; a
 * failed upload therefore goes out again.
 */
#include "online/server/ProgressSync.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "online/server/FriendReporting.h"
#include "online/server/HttpClient.h"

using engine::Json;

namespace
{

bool HasUnsentProgress(const LocalAccount& account)
{
    return account.mPlayerLevelInfo().NeedSync() || account.mPlayerAnalyticsInfo().NeedSync();
}

void SyncAchievements(LocalAccount& account)
{
    const auto onSynced = [sent = account.shared_from_this()](const Json&) {
        sent->mPlayerAchievements().ClearUpdateIndexSet();
        sent->Save(SaveMask::PlayerAchievements);
    };
    HttpClient::SyncAchievementData(account, onSynced, {}, false);
}

void CatchUpTutorials(const LocalAccount& account, const Json& player)
{
    const Json* known = player.Find("tutorialData");
    // News is a bit that is set here and not on the server: 13 against a known 5 gives 13 & ~5 =
    // 8. A missing mask counts as 0, but without "tutorialData" nothing is sent.
    const auto isNews = [known](std::string_view key, int mask) {
        return known && (mask & ~known->TryInt(key).value_or(0)) != 0;
    };

    // The server takes one mask at a time.
    if (const int steps = account.mTutorialInfo().StepMapToInt(); isNews("tutorialStep", steps))
        HttpClient::SyncTutorialData(steps, 0, 0, {}, {}, false);
    if (const int unlocks = account.mTutorialInfo().UnlockMapToInt(); isNews("tutorialUnlock", unlocks))
        HttpClient::SyncTutorialData(0, unlocks, 0, {}, {}, false);
    if (const int steps = account.mMissionTutorialInfo().StepMapToInt(); isNews("missionTutorialStep", steps))
        HttpClient::SyncTutorialData(0, 0, steps, {}, {}, false);
}

} // namespace

void GameUtils::SyncProgress(LocalAccount& account)
{
    // Taken before sending, so that the handler marks just this value as sent, even if the zone
    // changes again meanwhile.
    const engine::TimeSpan zoneChange = account.mCityUnlockInfo().UnsentZoneChange();
    const auto onSynced = [sent = account.shared_from_this(), zoneChange](const Json&) {
        sent->mPlayerLevelInfo().ClearUpdateIndexSet();
        PlayerAnalyticsInfo& statistics = sent->mPlayerAnalyticsInfo();
        statistics.ClearUpdateIndexSet();
        statistics.ClearPaidFailed();
        statistics.ClearLevelSuccessTimes();
        SaveMask answered = SaveMask::PlayerLevelInfo | SaveMask::PlayerAnalyticsInfo;
        if (zoneChange != engine::TimeSpan())
        {
            sent->mCityUnlockInfo().SetZoneChangeSent(zoneChange);
            answered |= SaveMask::CityUnlockInfo;
        }
        sent->Save(answered);
    };
    HttpClient::SyncData(account, onSynced, {}, false);
}

void GameUtils::SyncChanges(LocalAccount& account)
{
    if (HasUnsentProgress(account))
        SyncProgress(account);
    if (account.mPlayerAchievements().NeedSync())
        SyncAchievements(account);
}

void GameUtils::CatchUpServer(LocalAccount& account, const Json& player)
{
    SyncChanges(account);

    // Opening a gate leaves no mark.
    const CityUnlockInfo& cities = account.mCityUnlockInfo();
    // Marks that are still set mean that SyncChanges has just sent the progress, cities included,
    // and a second upload would repeat it.
    if (!HasUnsentProgress(account) && cities.CityUnlocked() > player.TryInt("cityUnlocked").value_or(0))
        SyncProgress(account);

    CatchUpTutorials(account, player);
    CatchUpFriendReports(account);
}
