#pragma once

#include <string>
#include <vector>

// The entries that an account is saved in.
inline const std::vector<std::string> kEntryNames = {
    "AccountBaseInfo",      "PlayerBaseInfo",       "PlayerLevelInfo",
    "CityUnlockInfo",       "FriendLevelInfo",      "ItemsData",
    "CurrentTilesetId",     "CurrentBgId",          "PlayerMissionInfo",
    "AchievementStatus",    "UpdateIndexMap",       "ConsumeInfo",
    "TutorialInfo",         "MissionTutorialInfo",  "LevelRankInfo",
    "RechargeActivityInfo", "RechargeActivityMenu", "RechargeActivityCell",
    "CommonAnalyticsInfo",  "AcceptedRequests",     "LocalTimesOffset"};
