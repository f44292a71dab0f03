/*
 * Keeps one shared tally of the aids used, which LevelResult reads when it reports a paid attempt.
 */
#pragma once

#include "engine/core/Services.h"

// What the player has used in the current level.
struct LevelStats
{
    static LevelStats& Current() { return engine::Services::Get<LevelStats>(); }
    // Assigns a fresh value to the same object, so references from Current() stay valid.
    static void Reset() { Current() = {}; }

    bool UseFreeReshuffle = false;
    int Add60SecsTimes = 0;
    int UnFreeReshuffleTimes = 0;
    int UseHintTimes = 0;
    int UseAutoHint3STimes = 0;
    int UseShowBlockedTimes = 0;
    int UseSurpriseTimes = 0;
    int UseMagicWandTimes = 0;
    int UseUndoTimes = 0;
    int UseAdd20SecsTimes = 0;
    bool UseMagnetTile = false;
    bool UseStarTile = false;
    bool UseClockTile = false;
};
