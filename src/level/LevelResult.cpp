/*
 * Freezes the outcome of a play into plain numbers, then writes them to the player's records and
 * shows them. The constructor reads the board, the timer and the old best once, so later steps see
 * the same values even after the records have changed. Record() must come before Show(), which
 * looks for missions that this play may have completed. The stars alone decide between win and
 * loss; the exit type only labels a failure.
 */
#include "level/LevelResult.h"

#include "data/records/FriendLevelInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelFinishStateMachine.h"
#include "level/LevelManager.h"
#include "level/LevelStats.h"
#include "level/board/Level.h"
#include "map/MainScenePopupStateMachine.h"
#include "map/trophies/NewTrophyManager.h"
#include "missions/PlayerMissionInfo.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/KeyActions.h"
#include "online/server/ProgressSync.h"

#include <cmath>

using namespace Vantrel;

namespace
{

// Handed to SaveDefaultAccount() near the end of Record(). A step that starts to change another
// record needs that record's flag here too.
constexpr SaveMask kResultRecords = SaveMask::PlayerBaseInfo | SaveMask::PlayerLevelInfo | SaveMask::CityUnlockInfo |
                                    SaveMask::PlayerMissionInfo | SaveMask::PlayerAchievements |
                                    SaveMask::PlayerAnalyticsInfo;

int WholeSeconds(std::int64_t milliseconds)
{
    // Integer division drops the fraction: 59,999 ms left count as 59 seconds.
    return static_cast<int>(milliseconds / 1000);
}

} // namespace

// Members are initialised in the order the class declares them, so m_pairs must stay ahead of
// m_stars, and m_account ahead of the old best values read through it. Seconds played are total
// plus added minus remaining: 300 with 60 added and 45 left give 315.
LevelResult::LevelResult(int levelIndex, ExitType exitType, const Level& board, const CountDownTimer& playTimer)
    : m_account(CurrentAccount().shared_from_this()), m_levelIndex(levelIndex), m_exitType(exitType),
      m_scoreSpeed(static_cast<int>(board.GetScoreSpeed())),
      m_score(static_cast<int>(board.GetScoreTiles() + board.GetScoreSpeed())),
      m_pairs(static_cast<int>(board.GetStarPoint())), m_stars(LevelManager::GetStar(levelIndex, m_pairs)),
      m_remainTime(WholeSeconds(playTimer.GetRemainingMilliseconds())),
      m_secondsPlayed(WholeSeconds(playTimer.GetTotoalMilliseconds() + playTimer.GetTotalAddTime() -
                                   playTimer.GetRemainingMilliseconds())),
      m_oldScore(m_account->mPlayerLevelInfo().BestScore(levelIndex)),
      m_oldStars(LevelManager::GetStar(levelIndex, m_account->mPlayerLevelInfo().BestPairs(levelIndex))),
      m_friendData(board.FriendData())
{}

// Call it once per result: a second call would add the life, the stars and the mission progress
// again.
void LevelResult::Record()
{
    ReportPlayToMissions();
    m_account->mPlayerAchievements().SetAchievementProgressByType(AchievementType::WinPoints, FinalScore());
    // Comes before NoteWin(), because QueueFriendPassed() hands its data to this same state
    // machine.
    LevelFinishStateMachine::Instance().Reinit();

    // These look at the frontier as it stood before this result.
    IsWin() ? NoteWin() : NoteLoss();
    PrepareMainScreen();

    // The recorded score includes the time left: 1,200 points and 30 seconds give 1,200 + 30 * 10
    // = 1,500. Losses are passed on as well.
    m_account->mPlayerLevelInfo().UpdateLevel(m_levelIndex, FinalScore(), m_pairs);
    IsWin() ? RewardWin() : CountFailure();
    PrefStoreManager::Instance().SaveDefaultAccount(kResultRecords);
    Synchronise();
}

void LevelResult::ReportPlayToMissions() const
{
    EventSystem& events = EventSystem::Instance();
    events.TriggerEvent(Events::MissionPlayMinutes, m_secondsPlayed);
    events.TriggerEvent(Events::MissionMatchTiles, m_pairs);
    events.TriggerEvent(Events::MissionMatchFriendTiles, m_friendData ? 1 : 0);
}

void LevelResult::NoteWin() const
{
    if (m_account->mPlayerBaseInfo().IsPaidUser())
        NotePaidAttempt(ExitType::Win);
    // Only a win on the newest unlocked level can pass a friend; replaying an older one queues
    // nobody.
    if (m_levelIndex == m_account->mPlayerLevelInfo().LevelUnlocked())
        QueueFriendPassed();
    // No star before this play makes it the first win. A replay of a level already won doesn't
    // count as another layout.
    if (m_oldStars == 0)
        m_account->mPlayerAchievements().AddAchievementProgressByType(AchievementType::CompleteLayout, 1);
    GameUtils::AddKeyAction(KeyAction::LevelWin, m_levelIndex);
    m_account->mPlayerAnalyticsInfo().AddLevelSuccessTimes(m_levelIndex);
}

void LevelResult::NoteLoss() const
{
    if (m_exitType == ExitType::ManuallyQuit)
        GameUtils::AddKeyAction(KeyAction::LoseByQuit, m_levelIndex);
    else if (m_exitType == ExitType::Reshuffle)
        GameUtils::AddKeyAction(KeyAction::LoseByReshuffle, m_levelIndex);
    else if (m_exitType == ExitType::TimeUp)
        GameUtils::AddKeyAction(KeyAction::LoseByTimeUp, m_levelIndex);
}

// Serves wins as well as failures: NoteWin() passes ExitType::Win, CountFailure() the actual exit
// type. The reshuffle and 60-second counts come from LevelStats, which must not be reset before
// this has run.
void LevelResult::NotePaidAttempt(ExitType exitType) const
{
    const LevelStats& used = LevelStats::Current();
    m_account->mPlayerAnalyticsInfo().AddPaidFailed(m_levelIndex,
                                                    m_account->mPlayerLevelInfo().GetLevelCount(m_levelIndex), exitType,
                                                    used.UnFreeReshuffleTimes, used.Add60SecsTimes, ProgressPercent());
}

int LevelResult::PercentOfPairs(int levelIndex, int pairs)
{
    // At least 1, so that a pair count of 0 can't lead to a division by zero. With 72 pairs, 50
    // star points give 69.4, rounded up to 70.
    const auto pairCount = static_cast<float>(std::max(1, DataMgr::Instance().PairsCount(levelIndex)));
    return static_cast<int>(std::ceil(static_cast<float>(pairs) * 100.0f / pairCount));
}

void LevelResult::QueueFriendPassed() const
{
    for (const auto& [facebookId, levelUnlocked] : m_account->mFriendLevelInfo().FriendLevelMaxMap())
    {
        if (levelUnlocked != m_levelIndex)
            continue;
        if (const FacebookFriendPtr passed = FacebookManager::Instance().GetFriendById(facebookId))
            LevelFinishStateMachine::Instance().SetFriendPassedData(passed, m_levelIndex);
    }
}

void LevelResult::PrepareMainScreen() const
{
    MainScenePopupStateMachine& mainScreen = MainScenePopupStateMachine::Instance();
    if (m_levelIndex > 0)
    {
        mainScreen.SetIsResetCamera(true);
        mainScreen.SetResetLevelIndex(m_levelIndex);
    }
    // Only an improvement is animated: going from one star to three is, earning three again is
    // not.
    if (m_stars > m_oldStars)
    {
        mainScreen.SetIsShowStarAnimation(true);
        mainScreen.SetLevelIndex(m_levelIndex);
        mainScreen.SetStarCount(m_stars);
    }
}

void LevelResult::RewardWin() const
{
    // The life that the start took comes back.
    m_account->mPlayerBaseInfo().IncreaseLife(1);
    m_account->mPlayerAchievements().AddAchievementProgressByType(AchievementType::CollectStars, m_stars);
    EventSystem::Instance().TriggerEvent(Events::MissionLevelFinish, m_levelIndex);
}

void LevelResult::CountFailure() const
{
    if (m_account->mPlayerBaseInfo().IsPaidUser())
        NotePaidAttempt(m_exitType);
    else
        m_account->mPlayerAnalyticsInfo().AddFreeFailed(m_levelIndex, m_exitType, ProgressPercent());
}

void LevelResult::Synchronise() const
{
    if (StartAndLoginManager::Instance().IsOnline())
        GameUtils::SyncChanges(*m_account);
}

void LevelResult::Show() const
{
    if (MissionInfo* mission = m_account->mPlayerMissionInfo().GetFirstDoneMission())
    {
        // The callback holds its own copy of the result, as this object may be gone by the time
        // the mission scene runs it. The copy also shares ownership of the account.
        SceneManager::Instance().PushScene("MissionCompleteScene",
                                           {{"missionInfo", engine::Handle<MissionInfo>(mission)},
                                            {"callback", [result = *this] { result.PushResultPopup(); }}});
    }
    else
        PushResultPopup();
    NewTrophyManager::Instance().ShowNext();
}

void LevelResult::PushResultPopup() const
{
    if (!IsWin())
    {
        SceneManager::Instance().PushScene("LevelLoseScene", {{"level", m_levelIndex}});
        return;
    }

    // The score goes without the points for the seconds left, which travel beside it as
    // remainTime. The old score is the best from before this play.
    SceneData data{{"level", m_levelIndex}, {"score", m_score},           {"scoreSpeed", m_scoreSpeed},
                   {"pairs", m_pairs},      {"remainTime", m_remainTime}, {"oldScore", m_oldScore}};
    if (m_friendData)
        data.Set({"facebookFriendData", m_friendData});
    SceneManager::Instance().PushScene("LevelWinScene", data);
}
