/*
 * Takes a level from its layout file to its recorded result. LoadLevel clears the previous level,
 * seeds the random numbers and starts the opening, with the mini game prize first if one is
 * waiting. ChangeState then moves the level on, and EnterState opens the popup or starts the work
 * of the state just entered. Shuffles and shows finish later through callbacks, which check the
 * state again because it may have changed meanwhile. Input reaches the board during play and is
 * recorded on its way, and the end runs through RecordResult, once per level.
 */
#include "level/LevelManager.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "engine/formats/Json.h"
#include "engine/platform/Clock.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/assets/AssetLoading.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/random/GameRandom.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "framework/time/Watch.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Effects.h"
#include "level/LevelResult.h"
#include "level/LevelStats.h"
#include "level/board/Level.h"
#include "level/replay/LevelRecorder.h"
#include "level/replay/LevelReplayer.h"
#include "level/screens/LevelScene.h"
#include "map/MainScenePopupStateMachine.h"
#include "online/server/KeyActions.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <utility>

using namespace Vantrel;
using enum LevelManager::LevelState;

namespace
{

// Given both to the animation and to the delay before the tiles are made, so a change moves the
// two together.
constexpr float kAwardShowTime = 1;

struct AwardShow
{
    TileType type;
    std::string_view sound;
    std::string_view mould;
};

// An award type without a row here gets no sound or animation, but PresentAwardTiles still makes
// its tiles after the same delay.
constexpr std::array kAwardShows{AwardShow{TileType::Magnet, "magnet_show1", "UI/GameScene/show_magnet_tile"},
                                 AwardShow{TileType::Star, "star_show1", "UI/GameScene/show_star_tile"},
                                 AwardShow{TileType::Clock, "clock_show", "UI/GameScene/show_clock_tile"}};

} // namespace

std::string_view LevelManager::NameOf(LevelState state)
{
    // Indexed by the enum's value, so the order must match LevelState: Level_Pause is 5 and takes
    // the sixth name. A state added to the enum needs its name at the same place here; a value
    // past the end makes at() throw.
    constexpr std::array kNames{"Level_Uninit",        "Level_ShowMiniGamePrize",
                                "Level_Shuffle",       "Level_MakeAwardTiles",
                                "Level_Playing",       "Level_Pause",
                                "Level_BuyItem",       "Level_Complete",
                                "Level_NeedReshuffle", "Level_TimeUp",
                                "Level_Dead",          "Level_End"};
    return kNames.at(static_cast<std::size_t>(state));
}

int LevelManager::GetStar(int level, int pairs)
{
    return DataMgr::Instance().StarsForPairs(level, pairs);
}

// Defined here because the header only forward-declares LevelResult, and std::unique_ptr needs the
// complete type to destroy it.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

engine::Handle<Level> LevelManager::CurrentLevel() const
{
    return m_currentLevel.get();
}

engine::Handle<CountDownTimer> LevelManager::PlayTimer() const
{
    return m_playTimer.get();
}

// --- Loading

LevelLayout LevelManager::LoadLayout(int index)
{
    if (!DataMgr::Instance().HasLevel(index))
        throw InvalidLayout("the level table has no row for it");
    const engine::Json json = Utils::LoadLevelFile(LevelLayout::NameOf(index));
    if (!json.IsObject())
        throw InvalidLayout("its file is missing or unreadable");

    LevelLayout layout = LevelLayout::FromJson(json);
    std::set<std::string_view> faces;
    for (const auto* places : {&layout.Places, &layout.ExplicitPlaces})
    {
        for (const LevelLayout::Place& place : *places)
        {
            // insert().second is true only for a face not met before, so a face used by four tiles
            // has its mould loaded once.
            if (faces.insert(place.face).second && !LevelRenderer::LoadCurrentTileMould(place.face))
                throw InvalidLayout(fmt::format("there is no tile with the face {}", place.face));
        }
    }
    layout.RequirePairs(DataMgr::Instance().PairsCount(index));
    return layout;
}

void LevelManager::LoadLevel(int index, TileType awardTileType)
{
    // LoadLayout runs while the arguments are evaluated, before the other form unloads anything.
    // That is why a layout that throws leaves the level in play as it was.
    LoadLevel(index, awardTileType, LoadLayout(index));
}

void LevelManager::LoadLevel(int index, TileType awardTileType, LevelLayout layout)
{
    // Made now, so that the last pair is not followed by a hitch.
    SceneManager::Instance().GetScene("LevelComplete");

    UnloadLevel();
    LevelStats::Reset();
    // Boosters grow dearer with the frontier, and the level's offers must name the price that the server will charge.
    ItemData::Instance().UpdateStoreItemsFinalPrice();
    GameUtils::Log(fmt::format("load level:{}", index));
    // Assigned directly, since ChangeState does nothing without a board and refuses to leave
    // Level_End.
    m_levelState = Level_Uninit;
    m_levelIndex = index;
    m_levelData = std::move(layout);
    m_hasPlayBegun = false;
    m_hasUsedFreeReshuffle = false;
    m_nextStar = 1;
    m_autoHintTime = k_autoHintTime;

    // The table's time becomes milliseconds, multiplied in 64 bits: 90 gives 90000.
    m_playTimer = engine::MakeOwned<CountDownTimer>(std::int64_t{DataMgr::Instance().Level(index).time} * 1000);
    // Must come before the next line, which reads m_awardTileType. Outside a replay SeedLevel sets
    // that member from the argument; in a replay it ignores the argument.
    SeedLevel(awardTileType);
    m_needMakeAwardTiles = m_awardTileType != TileType::Normal;

    // The timer's tick is the replay clock and runs from here; its countdown waits for play.
    m_playTimer->Start([this] { OnUpdatePlayTimer(); }, {});
    m_playTimer->Pause();
    ShowRemainingTime();

    Level::GlobalInit();
    m_currentLevel = engine::MakeOwned<Level>();
    m_currentLevel->Init(index);
    // Draws the first star's bar for zero points. It picks thresholds and bar by m_levelIndex and
    // m_nextStar, so both must be set by now.
    OnUpdateStarPoint(0);

    // With a prize waiting, the deal is put off until OnPrizeShown has paid it out.
    if (CurrentAccount().mPlayerBaseInfo().MiniGameAwardAmount() >= 1)
        ChangeState(Level_ShowMiniGamePrize);
    else
        DealBoard();
    CountLevelStart();
}

// m_levelState keeps its old value. Without m_currentLevel, IsPlaying is false and ChangeState
// returns early, so the stale state moves nothing.
void LevelManager::UnloadLevel()
{
    LevelReplayer::Instance().StopReplay();
    m_currentLevel.reset();
    m_playTimer.reset();
    m_surpriseShowBlockTimer.reset();
    m_result.reset();
    m_isAway = false; // only the level screen hears of the focus
}

void LevelManager::SeedLevel(TileType awardTileType)
{
    if (LevelReplayer::IsReplayOn())
    {
        LevelRecorder::Instance().CancelRecord();
        LevelReplayer::Instance().StartReplay();
        return;
    }

    // One seed goes to both the generator and the record. It has to be set before the board is
    // dealt and shuffled, or the recorded seed would not describe that deal.
    const std::int64_t seed = engine::Clock::Instance().Now().Ticks();
    GameUtils::RandomSeed(seed);
    m_awardTileType = awardTileType;
    LevelRecorder::Instance().StartRecord(seed, awardTileType);
}

void LevelManager::CountLevelStart()
{
    PlayerLevelInfo& levels = CurrentAccount().mPlayerLevelInfo();
    levels.AddLevelCount(m_levelIndex);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerLevelInfo);
    // The count is read back after AddLevelCount, so the action reports a number that includes
    // this start.
    GameUtils::AddKeyAction(KeyAction::LevelStart, m_levelIndex, std::to_string(levels.GetLevelCount(m_levelIndex)));
}

void LevelManager::DealBoard()
{
    m_currentLevel->Create(m_levelData);
    // The parameter travels through ShuffleBoard to BeginPlaying. If award tiles come between,
    // PresentAwardTiles passes it again itself.
    ChangeState(Level_Shuffle, Param_IsBeginningLevel);
}

// --- States

void LevelManager::ChangeState(LevelState state, int param)
{
    // Play never starts without the award tiles, whatever has interrupted the opening.
    if (state == Level_Playing && m_needMakeAwardTiles)
        state = Level_MakeAwardTiles;
    // Tested after the redirection above, so a request for play during the award show turns into
    // the current state and is dropped, and the show does not start twice.
    if (state == m_levelState || m_levelState == Level_End || !m_currentLevel)
        return;

    GameUtils::Log(fmt::format("Change level state to:{}", NameOf(state)));
    // The new state is in place before EnterState runs, so a state change made from inside it
    // starts from the right one. Only one step back is remembered, for ResumeLevel.
    m_previousState = std::exchange(m_levelState, state);
    if (m_previousState == Level_Playing)
        RunTimers(false);
    EnterState(param);
}

void LevelManager::EnterState(int param)
{
    SceneManager& scenes = SceneManager::Instance();
    switch (m_levelState)
    {
    case Level_ShowMiniGamePrize:
        ShowMiniGamePrize();
        break;
    case Level_Shuffle:
        ShuffleBoard(param);
        break;
    case Level_MakeAwardTiles:
        PresentAwardTiles();
        break;
    case Level_Playing:
        BeginPlaying(param);
        break;
    case Level_Pause:
        scenes.PushScene("LevelPause");
        break;
    case Level_BuyItem:
        // m_currentBuyItemId must name the item before Level_BuyItem is entered.
        scenes.PushScene("ShopBuyList",
                         {{"storeItem", ItemData::Instance().GetStoreItem(m_currentBuyItemId)}, {"isInLevel", true}});
        break;
    case Level_NeedReshuffle:
        OfferReshuffle();
        break;
    case Level_TimeUp:
        scenes.PushScene("LevelTimeUp");
        break;
    case Level_Dead:
        scenes.PushScene("LevelDead");
        break;
    case Level_Uninit:
    case Level_Complete:
    case Level_End:
        break;
    }
}

// The popup of a replay that is paused already is opened through EnterState, because ChangeState
// would drop a change to the same state. m_previousState stays untouched, so ResumeLevel still
// knows where to return.
void LevelManager::PauseLevel()
{
    if (!IsLevelUnderWay() || m_levelState == Level_Shuffle)
        return;

    // A replay that waits for a reshuffle is paused already, and its viewer needs the popup to get out.
    if (m_levelState == Level_Pause && !SceneManager::Instance().HasPopUpScene())
        EnterState(0);
    else
        ChangeState(Level_Pause);
}

void LevelManager::SetIsAway(bool isAway)
{
    m_isAway = isAway;
    PauseIfAway();
}

void LevelManager::PauseIfAway()
{
    const SceneManager& scenes = SceneManager::Instance();
    if (m_isAway && IsPlaying() && !scenes.HasPopUpScene() && !scenes.HasTopmostScene() && !UIUtils::IsShowWaiting())
        PauseLevel();
}

void LevelManager::ResumeLevel()
{
    // Returning to play passes no parameter, so the timers run on and the idle count restarts, but
    // LevelPlayBegin is not sent a second time.
    if (m_levelState == Level_Pause)
        ChangeState(m_previousState);
}

void LevelManager::ShowMiniGamePrize()
{
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    LevelScene::Instance()->ShowMiniGamePrize(player.MiniGameAwardType(), player.MiniGameAwardAmount(),
                                              m_currentLevel->Guard([this] { OnPrizeShown(); }));
}

void LevelManager::OnPrizeShown()
{
    if (m_levelState != Level_ShowMiniGamePrize)
        return;

    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // A reshuffle prize adds one item whatever its amount, while a seconds prize of 15 adds 15000
    // ms. Another type gives nothing and is still cleared below.
    if (player.MiniGameAwardType() == PlayerBaseInfo::kReshuffleAward)
    {
        SetPlayerItemCount(ItemType::Shuffle, CurrentAccount().mPlayerItems().GetItemCount(ItemType::Shuffle) + 1);
        EventSystem::Instance().TriggerEvent(Events::RefreshItemsInLevel);
    }
    else if (player.MiniGameAwardType() == PlayerBaseInfo::kSecondsAward)
        AddTime(std::int64_t{player.MiniGameAwardAmount()} * 1000);

    // Cleared and saved before the deal, so that the next LoadLevel finds an amount of 0 and does
    // not pay the prize again.
    player.SetMiniGameAwardType(PlayerBaseInfo::kNoAward);
    player.SetMiniGameAwardAmount(0);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo);
    DealBoard();
}

void LevelManager::ShuffleBoard(int param)
{
    // Captures param by value, as it can run after ShuffleBoard has returned.
    const auto onShuffled = [this, param] {
        if (m_levelState != Level_Shuffle)
            return;
        ChangeState(Level_Playing, param);
        // Has to follow the state change, because PauseLevel refuses during Level_Shuffle. If
        // award tiles are still due, the level is not in play yet and this does nothing; makeTiles
        // asks again.
        PauseIfAway();
    };
    m_currentLevel->Shuffle(onShuffled, param == Param_IsBeginningLevel);
}

void LevelManager::PresentAwardTiles()
{
    for (const AwardShow& show : kAwardShows)
    {
        if (show.type != m_awardTileType)
            continue;
        AudioManager::Instance().PlaySoundEffect(show.sound);
        UIUtils::PlayAnimMould(*LevelScene::Instance(), show.mould, kAwardShowTime, LevelScene::kCacheGroup);
    }

    const auto makeTiles = [this] {
        // If something interrupted the show, no tiles are made now. m_needMakeAwardTiles stays
        // set, so the next attempt to play leads back to this state.
        if (m_levelState != Level_MakeAwardTiles)
            return;
        // Cleared before ChangeState: otherwise the request for play would be turned back into
        // Level_MakeAwardTiles, the current state, and the level would be stuck there.
        m_needMakeAwardTiles = false;
        m_currentLevel->MakeAwardTiles(m_awardTileType);
        ChangeState(Level_Playing, Param_IsBeginningLevel);
        PauseIfAway();
    };
    GameUtils::DelayCallAction(kAwardShowTime, m_currentLevel->Guard(makeTiles));
}

void LevelManager::BeginPlaying(int param)
{
    // The exchange stands first so that the flag is set on every entry. The event goes out on the
    // first play even if an interrupted opening lost its parameter, and not after an ordinary
    // pause.
    if (!std::exchange(m_hasPlayBegun, true) || param == Param_IsBeginningLevel)
        EventSystem::Instance().TriggerEvent(Events::LevelPlayBegin);
    RunTimers(true);
    ResetAutoHintStartTime();
}

void LevelManager::OfferReshuffle()
{
    if (LevelReplayer::IsReplayOn())
    {
        // Without the pause popup: the recorded reshuffle moves on.
        RunTimers(false);
        // Set without ChangeState, which would open the pause popup. It also leaves
        // m_previousState alone: when the need arose in play, ResumeLevel returns to play and not
        // to Level_NeedReshuffle.
        m_levelState = Level_Pause;
        GameUtils::Log("Need Reshuffle");
    }
    else
        SceneManager::Instance().PushScene(m_hasUsedFreeReshuffle ? "LevelPropertyShuffle" : "LevelFreeShuffle");
}

// --- Time and stars

void LevelManager::RunTimers(bool isRunning)
{
    // The surprise timer may not exist, so each pointer is checked. Both stop and run together.
    for (CountDownTimer* timer : {m_playTimer.get(), m_surpriseShowBlockTimer.get()})
    {
        if (timer)
            isRunning ? timer->Resume() : timer->Pause();
    }
}

void LevelManager::SwitchPlayTimer(bool isShow)
{
    if (m_playTimer)
        m_playTimer->SetIsDisabled(!isShow);
    LevelScene::Instance()->HideTime(!isShow);
}

void LevelManager::OnUpdatePlayTimer()
{
    ShowRemainingTime();

    // The timer counts down, so idle time is the older reading minus the current one. With 95000
    // ms left at the last action and 75000 now, 20000 ms have passed, which reaches
    // k_autoHintTime.
    const std::int64_t idleTime = m_autoHintStartTimestamp - m_playTimer->GetRemainingMilliseconds();
    if (idleTime >= m_autoHintTime && m_currentLevel->GetFreePairCount() > 0)
        m_currentLevel->ShowHint();

    // A further tick at zero changes nothing, since ChangeState ignores the state it is already
    // in. A replay only logs the moment and carries on.
    if (!m_playTimer->IsOver())
        return;
    if (LevelReplayer::IsReplayOn())
        GameUtils::Log("time up");
    else
        ChangeState(Level_TimeUp);
}

void LevelManager::ShowRemainingTime()
{
    LevelScene::Instance()->SetTimer(Watch::GetFormattedMinutesSeconds(m_playTimer->GetRemainingMilliseconds()));
}

void LevelManager::ResetAutoHintStartTime()
{
    if (m_playTimer)
        m_autoHintStartTimestamp = m_playTimer->GetRemainingMilliseconds();
}

void LevelManager::OnUpdateStarPoint(int point)
{
    const StarThresholds stars = DataMgr::Instance().Stars(m_levelIndex);
    const auto showNextStar = [this](float share, int missing) {
        // Star 1 uses the bar at index 0, so m_nextStar has to stay within 1 to 3.
        constexpr std::array kBars{&LevelScene::OnUpdateStarPoint1, &LevelScene::OnUpdateStarPoint2,
                                   &LevelScene::OnUpdateStarPoint3};
        (*LevelScene::Instance().*kBars.at(m_nextStar - 1))(share, missing);
    };

    const int goal = stars.PointsFor(m_nextStar);
    showNextStar(stars.ProgressTowards(m_nextStar, point), goal - point);
    if (point < goal || m_nextStar == StarThresholds::kStarCount)
        return;

    // With equal thresholds the next star is earned by the same pair.
    const int missing = stars.PointsFor(++m_nextStar) - point;
    // With thresholds 10, 10 and 30, a score of 10 fills the first bar, finds 0 missing for the
    // second star and calls again; that call fills the second bar and opens the third with 20
    // missing. m_nextStar rises each time, so the recursion ends at kStarCount at the latest.
    if (missing > 0)
        showNextStar(0, missing);
    else
        OnUpdateStarPoint(point);
}

// --- Input

void LevelManager::OnMouseDown(engine::Vec2 point)
{
    if (!IsPlaying())
        return;
    // Recorded only when the board will get it, and before it does, because handling the touch can
    // clear the board or change the state.
    LevelRecorder::Instance().RecordTouch(point.x, point.y);
    m_currentLevel->OnMouseDown(point);
}

void LevelManager::OnMouseDrag(engine::Vec2 delta)
{
    if (!IsPlaying())
        return;
    LevelRecorder::Instance().RecordMouseDrag(delta.x, delta.y);
    m_currentLevel->OnMouseDrag(delta);
}

void LevelManager::OnMouseZoom(float zoom)
{
    if (!IsPlaying())
        return;
    LevelRecorder::Instance().RecordMouseZoom(zoom);
    m_currentLevel->OnMouseZoom(zoom);
}

void LevelManager::OnAutoZoom(float scale)
{
    // Unlike the player's own zoom, this one is not written to the record.
    if (IsPlaying())
        m_currentLevel->OnAutoZoom(scale);
}

void LevelManager::OnZoomButton()
{
    if (!m_currentLevel)
        return;
    LevelRecorder::Instance().RecordZoomButton();
    m_currentLevel->ZoomBack();
}

// --- The end

void LevelManager::OnExitLevel(ExitType exitType)
{
    if (!m_currentLevel || m_levelState == Level_End)
        return;

    // Comes first: leaving play stops the timers before the result reads the play timer, and since
    // Level_End cannot be left, a second call returns at the check above.
    ChangeState(Level_End);
    LevelReplayer::Instance().StopReplay();
    LevelRecorder::Instance().EndRecord(m_levelIndex);
    // A debug level ends without a result, so it is unloaded here and goes straight back to the
    // start scene.
    if (LevelScene::Instance()->IsDebug())
    {
        UnloadLevel();
        SceneManager::Instance().BackToScene("StartScene");
        return;
    }

    // A cleared board has its win recorded already, and then exitType is ignored.
    if (!m_result)
        RecordResult(exitType);
    m_result->Show();
}

// The celebration only shows what the board has won, so a stop in it must not cost the win.
void LevelManager::OnBoardCleared()
{
    // The state is not changed, so the celebration can run on until OnExitLevel. The debug check
    // matches the one there.
    if (m_currentLevel && m_levelState != Level_End && !m_result && !LevelScene::Instance()->IsDebug())
        RecordResult(ExitType::Win);
}

void LevelManager::RecordResult(ExitType exitType)
{
    // In place before the result, so that the unlock which this very result brings is heard.
    EventSystem::Instance().RemoveAllEventListener(Events::NewLevelUnlock);
    EventSystem::Instance().AddEventListener(Events::NewLevelUnlock, this, &LevelManager::OnNewLevelUnlock);

    // Dereferences the board and the timer, so it must run before UnloadLevel. From here on
    // m_result is set, which keeps both callers from recording again.
    m_result = std::make_unique<LevelResult>(m_levelIndex, exitType, *m_currentLevel, *m_playTimer);
    m_result->Record();
}

void LevelManager::OnNewLevelUnlock()
{
    // When Record brings the unlock, the result's own popups are not open yet, so this leaves
    // flags for the main screen and opens nothing itself.
    MainScenePopupStateMachine& mainScreen = MainScenePopupStateMachine::Instance();
    mainScreen.SetIsShowNextLevel(true);
    mainScreen.SetIsShowChooseLevelScene(true);
}
