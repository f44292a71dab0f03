#pragma once

#include "data/records/PlayActions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "level/TileType.h"
#include "level/rules/LevelLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::inline Core
{
class CountDownTimer;
}
class Level;
class LevelResult;

// Runs the level being played: it owns the board and the play timer, moves the level through its states with their
// popups, applies the boosters and ends the level. Taps, boosters and replayed commands all come through here.
class LevelManager : public engine::Object, public engine::Service<LevelManager>
{
public:
    enum class LevelState
    {
        Level_Uninit,
        Level_ShowMiniGamePrize,
        Level_Shuffle,
        Level_MakeAwardTiles,
        Level_Playing,
        Level_Pause,
        Level_BuyItem,
        Level_Complete, // never entered: a cleared board opens its popup itself
        Level_NeedReshuffle,
        Level_TimeUp,
        Level_Dead,
        Level_End // only the next LoadLevel leaves it
    };

    enum class SurpriseType
    {
        AddSecs,
        ShowBlock
    };

    using ExitType = ::ExitType;

    // The parameter of a state change that belongs to the start of the level.
    static constexpr int Param_IsBeginningLevel = 1;

    static std::string_view NameOf(LevelState state);
    static int GetStar(int level, int pairs);
    // Throws InvalidLayout unless that level can be played.
    static LevelLayout LoadLayout(int index);

    LevelManager();
    ~LevelManager() override;

    int LevelIndex() const { return m_levelIndex; }
    LevelState CurrentLevelState() const { return m_levelState; }
    // Both are empty while no level is loaded.
    engine::Handle<Level> CurrentLevel() const;
    engine::Handle<Vantrel::CountDownTimer> PlayTimer() const;

    // --- The life of a level (LevelManager.cpp)

    // The in-level screen must be on show. The first form throws InvalidLayout before it changes anything.
    void LoadLevel(int index, TileType awardTileType);
    void LoadLevel(int index, TileType awardTileType, LevelLayout layout);
    void UnloadLevel();
    void SetAwardTileType(int type) { m_awardTileType = static_cast<TileType>(type); }

    void ChangeState(LevelState state, int param = 0);
    // Refused while tiles or a prize are flying in, and once the last pair has gone.
    void PauseLevel();
    // For a player who has turned to another program: play in the open pauses as by the pause button, at once or as
    // soon as a shuffle ends. A popup over the board and the celebration stay as they are.
    void SetIsAway(bool isAway);
    void ResumeLevel();
    void OnNeedReshuffle() { ChangeState(LevelState::Level_NeedReshuffle); }
    void OnDeadLevel() { ChangeState(LevelState::Level_Dead); }

    // A board cleared is a level won: its result is recorded with the last pair, and shown when the celebration ends.
    void OnBoardCleared();
    // Records the result, unless the cleared board has, and opens its popups. Only the first call of a level counts.
    void OnExitLevel(ExitType exitType);

    // The time runs, and is shown, only when `isShow`.
    void SwitchPlayTimer(bool isShow);
    void ResetAutoHintStartTime();
    void OnUpdateStarPoint(int point);

    // --- Input, in world units. Only the zoom button works outside play.

    void OnMouseDown(engine::Vec2 point);
    void OnMouseDrag(engine::Vec2 delta);
    void OnMouseZoom(float zoom);
    void OnAutoZoom(float scale);
    void OnZoomButton();

    // --- Boosters and gifts (LevelBoosters.cpp). All of them are refused unless the board has pairs to play for.

    bool IsLevelUnderWay() const;

    // A booster of which the player has none opens its buy popup.
    void UseShuffle();
    void UseAutoHint3S();
    void UseShowBlocked();
    void UseAdd60Secs();

    // Free, but it costs time.
    void UseHint();

    void UseMagicWand();
    void UseUndo();
    void UseSurprise();
    void UseAdd20Secs();

    // The ways on from the popups.
    void Add60SecondsAndContinue();
    void UseFreeShuffleAndContinue();
    void UseShuffleItemAndContinue();

    void AddTime(std::int64_t timeMs);
    void SetPlayerItemCount(std::string_view itemType, int itemCount);
    void UseDebugAutoRemove();

private:
    static constexpr std::int64_t k_autoHintTime = 20000;

    void SeedLevel(TileType awardTileType);
    void CountLevelStart();
    void DealBoard();
    void EnterState(int param);
    void ShowMiniGamePrize();
    void OnPrizeShown();
    void ShuffleBoard(int param);
    void PresentAwardTiles();
    void BeginPlaying(int param);
    void OfferReshuffle();
    void RunTimers(bool isRunning);
    void OnUpdatePlayTimer();
    void ShowRemainingTime();
    void RecordResult(ExitType exitType);
    void OnNewLevelUnlock();
    bool IsPlaying() const { return m_currentLevel && m_levelState == LevelState::Level_Playing; }
    void PauseIfAway();

    bool OwnsOrOfferToBuy(std::string_view itemId);
    // Spend one without saving: the use ends with FinishUse.
    bool TrySpend(std::string_view itemId);
    bool TrySpendBooster(std::string_view itemId);
    void FinishUse(std::string_view missionEvent = {});
    void ChangeItemCount(std::string_view itemType, int itemCount);
    void Reshuffle();
    bool TryAdd60Secs();
    void ShowBlockedTilesFor(int seconds);

    int m_levelIndex = 0;
    TileType m_awardTileType = TileType::Normal;
    LevelLayout m_levelData;
    engine::Owned<Level> m_currentLevel;

    LevelState m_levelState = LevelState::Level_Uninit;
    LevelState m_previousState = LevelState::Level_Uninit;
    bool m_needMakeAwardTiles = false;
    bool m_hasPlayBegun = false;
    bool m_hasUsedFreeReshuffle = false;
    bool m_isAway = false; // the window has lost the focus since the player last had it
    int m_nextStar = 1;
    std::string m_currentBuyItemId;
    std::unique_ptr<LevelResult> m_result; // once recorded

    engine::Owned<Vantrel::CountDownTimer> m_playTimer;
    engine::Owned<Vantrel::CountDownTimer> m_surpriseShowBlockTimer;
    std::int64_t m_autoHintStartTimestamp = 0; // the time that was left when the player last did something, in ms
    std::int64_t m_autoHintTime = k_autoHintTime;
};
