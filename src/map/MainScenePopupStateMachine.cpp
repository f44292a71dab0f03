/*
 * Picks the next thing for the main screen to show, one at a time and in a fixed order of
 * priority. Prompts come first; only when none is due do the camera reset, the star animation, the
 * opening of the next level and the start popup get their turn. Each step lowers its flag or
 * stamps its date before it shows anything, so a later run passes on to the next step. Animations
 * return through FinishAnimation, popups through the main screen becoming top again.
 */
#include "map/MainScenePopupStateMachine.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"
#include "framework/DelayedCalls.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/Watch.h"
#include "level/LevelNavigation.h"
#include "map/MainScene.h"
#include "map/world/LevelIconSinglePan.h"
#include "map/world/MainMap.h"
#include "map/world/MainMapCamera.h"
#include "missions/PlayerMissionInfo.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "social/Friends.h"

using namespace Vantrel;

namespace
{

// The first two levels belong to the tutorial, which leads the player by itself.
constexpr int kLastGuidedLevel = 1;
constexpr float kStarSeconds = 1.5f;

PlayerBaseInfo& Player()
{
    return CurrentAccount().mPlayerBaseInfo();
}

// Counted from zero: levels 0 and 1 are the guided ones, and TryConnectPrompt adds one before
// comparing with tutorialMaxLevel.
int CurrentLevel()
{
    return CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
}

int CurrentCity()
{
    return DataMgr::Instance().Level(CurrentLevel()).city;
}

bool IsCurrentCityOpen()
{
    // With city 2 unlocked and the current level in city 3, the player has reached a closed city:
    // the new-level animation waits and the unlock popup is offered.
    return CurrentAccount().mCityUnlockInfo().CityUnlocked() >= CurrentCity();
}

bool IsLoggedIn()
{
    return StartAndLoginManager::Instance().IsLogin();
}

bool HasGiftableFriend()
{
    return !Friends::GiftableToday(FacebookManager::Instance().GetAllFriendList()).empty();
}

engine::DateTime Now()
{
    return engine::Clock::Instance().Now();
}

// A path that raises the cover must end in FinishAnimation, the one place here that lowers it.
void CoverScreen(bool isCovered)
{
    EventSystem::Instance().TriggerEvent(Events::ShowImgCover, isCovered);
}

} // namespace

void MainScenePopupStateMachine::ChangeToNextState()
{
    // The || chain stops at the first step that was due, so the order of the calls is their
    // priority and at most one popup opens per run.
    if (TryLogout() || TryPrizeWheel() || TryInbox() || TrySendSeconds() || TryLimitedOffer() || TryConnectPrompt())
        return;

    // The camera reset does not end the run; an animation may follow it at once.
    ResetCameraIfAsked();
    if (!TryStarAnimation() && !TryNewLevelAnimation())
        OpenStartPopupIfAsked();
}

// --- Once a day, or once a login

bool MainScenePopupStateMachine::TryLogout()
{
    if (!m_isLogout)
        return false;

    StartAndLoginManager::Instance().Logout(true);
    return true;
}

bool MainScenePopupStateMachine::TryPrizeWheel()
{
    // Both the last play and the last showing must lie on an earlier day, so a wheel that was
    // closed without a spin is not offered again the same day.
    if (CurrentLevel() <= kLastGuidedLevel || !Watch::IsDayBeforeThisDay(Player().LastMiniGameTime()) ||
        !Watch::IsDayBeforeThisDay(Player().LastShowMiniGameTime()))
        return false;

    Player().SetLastShowMiniGameTime(Now());
    SceneManager::Instance().PushScene("MiniGameScene");
    return true;
}

bool MainScenePopupStateMachine::TryInbox()
{
    // Without a login the flag stays raised, and the inbox opens on a later run.
    if (!m_flags.showMessageScene || !IsLoggedIn())
        return false;

    m_flags.showMessageScene = false;
    SceneManager::Instance().PushScene("MessageScene", m_messageSceneData);
    return true;
}

bool MainScenePopupStateMachine::TrySendSeconds()
{
    const bool canSend = StartAndLoginManager::Instance().IsOnline() && FacebookManager::Instance().IsLoggedIn();
    // The friend list is filtered last, only once the cheaper conditions have passed.
    if (CurrentLevel() == 0 || !Watch::IsDayBeforeThisDay(Player().LastShowSendSecondTime()) || !canSend ||
        !HasGiftableFriend())
        return false;

    Player().SetLastShowSendSecondTime(Now());
    SceneManager::Instance().PushScene("SendSecondsScene");
    return true;
}

bool MainScenePopupStateMachine::TryLimitedOffer()
{
    RechargeActivityInfo& offer = CurrentAccount().mRechargeActivityInfo();
    if (!offer.ShouldPopupActivity())
        return false;

    offer.SetHasPopupedActivity();
    SceneManager::Instance().PushScene("RechargeActivityScene");
    return true;
}

bool MainScenePopupStateMachine::TryConnectPrompt()
{
    const bool isConnected =
        CurrentAccount().mAccountBaseInfo().mAccountType() == AccountBaseInfo::AccountType::Facebook;
    // With a tutorialMaxLevel of 8, level 7 gives 8 > 8 and is held back, while level 8 gives 9 >
    // 8 and passes.
    const bool isPastTutorial = CurrentLevel() + 1 > DataMgr::Instance().GameConfig().tutorialMaxLevel;
    if (!m_flags.showFacebookConnect || !IsLoggedIn() || isConnected || !isPastTutorial ||
        !Watch::IsDayBeforeThisDay(Player().LastFacebookConnectTime()))
        return false;

    m_flags.showFacebookConnect = false;
    Player().SetLastFacebookConnectTime(Now());
    SceneManager::Instance().PushScene("FacebookConnectScene");
    return true;
}

// --- After a level

void MainScenePopupStateMachine::ResetCameraIfAsked()
{
    if (std::exchange(m_flags.resetCamera, false))
        EventSystem::Instance().TriggerEvent(Events::ResetCamera, m_resetLevelIndex);
}

bool MainScenePopupStateMachine::TryStarAnimation()
{
    const engine::Handle<MainScene> mainScene = MainScene::Current();
    // The screen is checked first, so the flag survives while another one is current. Once it is
    // lowered, a level without an icon simply skips its stars, and the caller tries the next
    // animation.
    if (!mainScene || !std::exchange(m_flags.showStarAnimation, false))
        return false;

    const int level = m_levelIndex;
    const engine::Handle<LevelIconSinglePan> icon = mainScene->MainMap().GetLevelIcon(level);
    if (!icon)
        return false;

    CoverScreen(true);
    mainScene->MainMap().SetShowIndicateArrow(false);
    icon->RefreshData(level);
    icon->PlayerAnimation(std::string(LevelIconSinglePan::kStarClip) + std::to_string(m_starCount));
    // Hidden while the stars play; ShowMissionCheck brings it back for a mission level.
    icon->SetMissionCheckEnable(false);
    // The level is captured by value, so a later SetLevelIndex cannot change which icon the second
    // half works on.
    GameUtils::DelayCallAction(kStarSeconds,
                               mainScene->Guard([this, mainScene, level] { ShowMissionCheck(mainScene, level); }));
    return true;
}

void MainScenePopupStateMachine::ShowMissionCheck(const engine::Handle<MainScene>& mainScene, int level)
{
    // Undoes what TryStarAnimation set up, the hidden arrow and the cover. Both branches below end
    // in it: at once when there is no check to show, otherwise after the check clip.
    const engine::Action finish = mainScene->Guard([this, mainScene] {
        mainScene->MainMap().SetShowIndicateArrow(true);
        FinishAnimation();
    });
    if (!MainScene::Current() || !CurrentAccount().mPlayerMissionInfo().IsMissionLevel(level))
    {
        finish();
        return;
    }

    const engine::Handle<LevelIconSinglePan> icon = mainScene->MainMap().GetLevelIcon(level);
    icon->SetMissionCheckEnable(true);
    icon->PlayerAnimation(LevelIconSinglePan::kCheckClip);
    GameUtils::DelayCallAction(LevelIconSinglePan::kCheckSeconds, finish);
}

bool MainScenePopupStateMachine::TryNewLevelAnimation()
{
    const engine::Handle<MainScene> mainScene = MainScene::Current();
    // While the city is closed the flag stays raised, so the opening is played once the city has
    // been unlocked.
    if (!mainScene || !m_flags.showNextLevel || !IsCurrentCityOpen())
        return false;

    m_flags.showNextLevel = false;
    CoverScreen(true);

    MainMap& map = mainScene->MainMap();
    // An icon may be missing for this level; the camera still travels to the target, and its end
    // lowers the cover.
    if (const engine::Handle<LevelIconSinglePan> icon = map.GetLevelIcon(CurrentLevel()))
    {
        icon->RefreshData(CurrentLevel());
        icon->PlayerAnimation(LevelIconSinglePan::kNewOpenClip);
    }

    // Set before GetNextPoint, so that the target is that of the newly opened level.
    map.SetLevelUnlocked(CurrentLevel());
    const engine::Vec2 target = map.GetNextPoint();
    MainMapCamera::Instance().ZoomAndMoveTo(MainMapCamera::kGlideSeconds, target.x, target.y, MainMapCamera::kZoomedIn,
                                            [this] { FinishAnimation(); });
    return true;
}

void MainScenePopupStateMachine::FinishAnimation()
{
    // The cover goes even if the main screen has been left meanwhile; only the next step depends
    // on that screen.
    CoverScreen(false);
    if (MainScene::Current())
        ChangeToNextState();
}

void MainScenePopupStateMachine::OpenStartPopupIfAsked()
{
    // The request is used up even if nothing opens: at level 1 in an open city the tutorial leads,
    // while at level 2 the start popup appears.
    if (!std::exchange(m_flags.showChooseLevelScene, false))
        return;

    if (!IsCurrentCityOpen())
        SceneManager::Instance().PushScene("UnlockMoreLevelsScene", {{"city", CurrentCity()}});
    else if (CurrentLevel() > kLastGuidedLevel)
        UIUtils::PushChooseLevelScene(CurrentLevel());
}
