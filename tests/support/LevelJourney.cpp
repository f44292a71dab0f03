/*
 * Plays boards by tapping tiles where they show on the screen, while LevelManager tells which
 * level is on and in what state. MatchOnePair is the step that the longer plays repeat, and it
 * judges success by the fall in the pairs left, not by the taps. TheBoard needs a current level,
 * so WaitForPlay or EnterLevel comes first.
 */
#include "support/LevelJourney.h"

#include "data/records/PlayerItems.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "driver/BoardSight.h"
#include "framework/scenes/SceneManager.h"
#include "level/replay/LevelRecorder.h"
#include "support/PlayerSetup.h"

using namespace Vantrel;

void LevelJourney::LaunchAtLevel(int level)
{
    Launch();
    WaitFor("StartScene");
    WinLevelsBelow(level);
}

void LevelJourney::EnterLevel(int level, SceneData data)
{
    data.Set({"level", level});
    SceneManager::Instance().ChangeToScene("LevelScene", data);
    WaitForPlay();
}

void LevelJourney::WaitForPlay()
{
    WaitUntil("the board",
              [] { return LevelManager::Instance().CurrentLevel() && State() == LevelState::Level_Playing; });
}

void LevelJourney::GiveItem(std::string_view itemId, int count)
{
    LevelManager::Instance().SetPlayerItemCount(itemId, count);
}

int LevelJourney::ItemCount(std::string_view itemId)
{
    return CurrentAccount().mPlayerItems().GetItemCount(itemId);
}

void LevelJourney::TapTile(int index)
{
    // Relies on a tile's Index being its place in Tiles(), as the callers pass one for the other.
    Drive().Tap(Sight::PointOnTile(TheBoard(), *TheBoard().Tiles().at(index)));
}

void LevelJourney::TapPair(int first, int second)
{
    TapTile(first);
    TapTile(second);
}

std::string LevelJourney::RecordedReplay()
{
    int clicks = 0;
    int seconds = 0;
    return LevelRecorder::Instance().Serialize(clicks, seconds);
}

std::optional<std::pair<int, int>> LevelJourney::FreePair()
{
    const auto [first, second] = TheBoard().FindHintPair();
    return first ? std::optional(std::pair(first->Index, second->Index)) : std::nullopt;
}

// The game may leave the board between two taps, as it does when a reply ends the login.
bool LevelJourney::MatchOnePair()
{
    // The handle turns false once the level is gone, so it is tested again after the taps.
    const engine::Handle<Level> board = LevelManager::Instance().CurrentLevel();
    if (!board)
        return false;
    const std::int64_t pairsLeft = board->GetLeftPairCount();
    // A free flagged tile goes first and takes one tap, with no partner.
    if (const Tile* flagged = board->MagicFlagTile(); flagged && flagged->IsInFreeList)
        TapTile(flagged->Index);
    else if (const auto pair = FreePair())
    {
        TapTile(pair->first);
        if (board)
            TapTile(pair->second);
    }
    // From 12 pairs left, 11 means success. If it is still 12, say because a popup caught the
    // taps, the answer is false and ends the caller's loop.
    return board && board->GetLeftPairCount() < pairsLeft;
}

void LevelJourney::MatchPairs(int count)
{
    for (int pair = 0; pair < count; ++pair)
    {
        // Tested only before a pair, so the board may be left needing a reshuffle after the last
        // one. The pushed scenes go first, or their popup would stay over the board.
        if (State() == LevelState::Level_NeedReshuffle)
        {
            SceneManager::Instance().ClearAllPushedScenes();
            LevelManager::Instance().UseFreeShuffleAndContinue();
            WaitForPlay();
        }
        if (!MatchOnePair())
            return;
    }
}

void LevelJourney::ClearBoard()
{
    MatchPairs(static_cast<int>(TheBoard().GetLeftPairCount()));
    if (TheBoard().GetLeftPairCount() > 0)
        throw DriverError("the board cannot be cleared; try another clock or level");
}

void LevelJourney::MatchUntilStopped()
{
    while (MatchOnePair())
    {}
}
