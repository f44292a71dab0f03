#pragma once

#include "engine/core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

struct Achievement;

// All that the records ask of the rest of the game or tell it, apart from events. The shell fills these in at
// start-up; left alone they do nothing, so the records also work on their own.
struct RecordHooks : engine::Service<RecordHooks>
{
    // The app centre's environment key; empty until it has answered.
    std::function<std::string()> serverEnvironment = [] { return std::string(); };

    // A level has a new best score. The total of all best scores is the player's value on the play-games leaderboard.
    std::function<void(std::int64_t totalScore)> onNewBestScore = [](std::int64_t) {};

    // A win has moved the frontier, which the pay centre sends along as the game level.
    std::function<void(int levelUnlocked)> onLevelUnlocked = [](int) {};

    // Earned just now, on this device: worth a trophy toast and a report to play games.
    std::function<void(const Achievement&)> onAchievementCompleted = [](const Achievement&) {};

    // For the game server, when it can be reached. Only the mask that changed is filled; the other two are 0.
    std::function<void(int tutorialStep, int tutorialUnlock, int missionTutorialStep)> onTutorialProgress = [](int, int,
                                                                                                               int) {};
};
