/*
 * Connects the record hooks to the services that act on them: each hook gets a lambda, and the
 * services are looked up when the hook runs, not while it is being set. Everything goes into the
 * one shared RecordHooks object, so a second call would simply set the same hooks again.
 */
#include "shell/RecordWiring.h"

#include "data/RecordHooks.h"
#include "data/tables/AchievementData.h"
#include "framework/Settings.h"
#include "map/trophies/NewTrophyManager.h"
#include "online/device/SocialManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/platform/AppCenter.h"
#include "online/platform/pay/PayCenter.h"
#include "online/server/HttpClient.h"

namespace
{

constexpr int kCompletePercent = 100;

} // namespace

void WireRecords()
{
    RecordHooks& hooks = RecordHooks::Instance();
    hooks.serverEnvironment = [] { return OstCommon::AppCenter::Instance().Environment(); };
    hooks.onLevelUnlocked = [](int level) { OstCommon::PayCenter::Instance().SetGameLevel(level); };
    hooks.onNewBestScore = [](std::int64_t totalScore) {
        SocialManager::Instance().ReportScore(Vantrel::Settings::Instance().Text("leaderboardId"), totalScore);
    };
    hooks.onAchievementCompleted = [](const Achievement& achievement) {
        NewTrophyManager::Instance().AddNewTrophy(achievement.Id);
        SocialManager::Instance().ReportProgress(achievement.GooglePlayId, kCompletePercent);
    };
    // Offline, the progress goes no further from here: nothing is queued for a later sending.
    hooks.onTutorialProgress = [](int tutorialStep, int tutorialUnlock, int missionTutorialStep) {
        if (StartAndLoginManager::Instance().IsOnline())
            HttpClient::SyncTutorialData(tutorialStep, tutorialUnlock, missionTutorialStep, {}, {}, false);
    };
}
