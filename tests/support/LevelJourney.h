#pragma once

#include "framework/scenes/SceneData.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "support/Journey.h"

#include <optional>
#include <utility>

// A journey that plays boards, by real taps on the tiles.
class LevelJourney : public Journey
{
protected:
    using LevelState = LevelManager::LevelState;

    // Launches the game, and at the title screen makes the player one whose newest level is that one.
    void LaunchAtLevel(int level);
    // Past the map and the start popup, straight to the in-level screen, until the board can be played.
    void EnterLevel(int level, Vantrel::SceneData data = {});
    void WaitForPlay();

    static Level& TheBoard() { return *LevelManager::Instance().CurrentLevel(); }
    static LevelState State() { return LevelManager::Instance().CurrentLevelState(); }
    static void GiveItem(std::string_view itemId, int count);
    static int ItemCount(std::string_view itemId);

    void TapTile(int index);
    void TapPair(int first, int second);
    // The replay text of the level being recorded.
    static std::string RecordedReplay();
    // The board indices of the free pair that lies highest.
    static std::optional<std::pair<int, int>> FreePair();

    // Takes that many pairs, or fewer when the board is cleared, has no move left or has gone. When it needs a
    // reshuffle it gets one for free, without the popup.
    void MatchPairs(int count);
    // Takes every pair; the level-complete popup is yet to come.
    void ClearBoard();
    // Takes pairs until a popup stops the play, the board is empty or the game has left it.
    void MatchUntilStopped();

private:
    bool MatchOnePair();
};
