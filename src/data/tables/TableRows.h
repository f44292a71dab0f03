#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rows of the designers' tables, as DataMgr holds them.

struct LevelRow
{
    int city = 0;
    int star1 = 0; // the percentage of the pairs that earns one star, a win
    int star2 = 0;
    int time = 0; // seconds
    int difficulty = 0;
    int reshuffleDifficulty = 0;
    int reshuffleBackup = 0;
};

struct CityRow
{
    int city = 0;
    bool needUnlock = false; // opens only with tickets, after a wait or for coins
    int unlockHour = 0;
    int unlockCoins = 0;
    int version = 0; // of the price
};

struct CityLevels
{
    int start = 0;
    int count = 0;

    bool operator==(const CityLevels&) const = default;
};

// The goal grows by step for every levelGrowth levels past the one that unlocks the missions.
struct MissionRow
{
    std::string id;
    int baseGoal = 0;
    int levelGrowth = 1;
    int step = 0;
};

struct ConsumeRow
{
    std::string id;
    int subId = 0;
    int bucks = 0;
    int version = 0; // of the price
    std::string name;
};

struct SurpriseRow
{
    static constexpr int kAddTime = 0; // any other type shows the blocked tiles

    int weight = 0; // a rising threshold on a roll of 1 to 200
    int type = kAddTime;
    int param = 0; // seconds
};

struct TutorialRow
{
    static constexpr int kMapScene = 0;
    static constexpr int kLevelScene = 1;

    int scene = kMapScene;
    int level = 0;
    int index = 0; // a TutorialInfo::TutorialStep
};

inline constexpr int kMissionSlotCount = 3;
inline constexpr int kMissionTypeCount = 10;

struct GameConfigRow
{
    int maxUnlockCity = 0;
    int mapTiles = 0;
    int adMinLevel = 0;
    int tutorialMaxLevel = 0; // counted from 1
    int kickVersion = 0;
    int loginCooldownHour = 0;
    int facebookAdsMinLevel = 0;
    std::optional<int> facebookAdsMinLevel2;
    int facebookAdsFrequency = 0;
    int facebookAdsFrequencySmall = 0;
    int missionUnlockLevel = 0;                               // a level index
    std::array<int, kMissionSlotCount> missionCoolDownTime{}; // seconds, by slot
    int inviteRewardCoins = 0;
    std::vector<std::string> productIdOnSale;
    std::string mostSelectedProductId;
};
