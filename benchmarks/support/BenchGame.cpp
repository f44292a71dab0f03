/*
 * Brings the game into a repeatable state for a benchmark. The constructor starts it with a fixed
 * clock, seed and settings, waits for the title screen and only then alters the player's progress.
 * Showing a map or level switches straight to the scene and then waits a fixed time, so that
 * measuring starts after the scene change.
 */
#include "support/BenchGame.h"

#include "data/records/FriendLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/core/Log.h"
#include "framework/scenes/SceneManager.h"
#include "support/CrowdedNetwork.h"
#include "support/PlayerSetup.h"

using namespace Vantrel;

namespace
{

constexpr float kLongestStartSeconds = 20;
constexpr float kSettleSeconds = 2;

} // namespace

BenchGame::BenchGame(int level, Network network)
    : Driver({.dataDir = Path(),
              .language = "English",
              .isOffline = network == Network::Offline,
              .clock = engine::DateTime(2026, 3, 1, 12),
              .seed = 1,
              .settings = engine::Json::Object({{"standInAds", false}})})
{
    if (!WaitUntil([] { return SceneManager::Instance().CurrentSceneName() == "StartScene"; }, kLongestStartSeconds))
        throw DriverError("the game does not reach its title screen");
    WinLevelsBelow(level);
    FinishTutorials();
    MarkDailyPromptsSeen();
}

void BenchGame::ShowMap()
{
    SceneManager::Instance().ChangeToScene("MainScene");
    Wait(kSettleSeconds);
}

void BenchGame::ShowLevel(int level)
{
    SceneManager::Instance().ChangeToScene("LevelScene", {{"level", level}});
    Wait(kSettleSeconds);
}

void BenchGame::AddFriends(int count)
{
    CrowdedNetwork::Install(count);
    std::vector<FriendLevelInfo::FriendLevel> levels;
    // The ids match those that CrowdedNetwork hands out. With a count of 250, the ids 0, 120 and
    // 240 all get level 0.
    for (int id = 0; id < count; ++id)
        levels.push_back({std::to_string(id), id % kLevelCount});
    CurrentAccount().mFriendLevelInfo().SetFriendLevelMaxMap(std::move(levels));
}

void BenchGame::ExpectNoFaults()
{
    // Taking the faults and throwing the first means that the others do not reach the message.
    if (const auto faults = engine::Log::Instance().TakeFaults(); !faults.empty())
        throw DriverError(faults.front());
}
