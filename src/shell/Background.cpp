// The application root's way into the background and back, and the word that the window has lost the focus.

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"
#include "framework/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "map/MainScenePopupStateMachine.h"
#include "online/device/GameStartTime.h"
#include "online/device/LocalNotificationManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/platform/pay/PayCenter.h"
#include "online/server/HttpClient.h"
#include "online/server/ServerConfig.h"
#include "shell/Game.h"

using engine::DateTime;
using namespace Vantrel;

namespace
{

enum ReminderId
{
    LivesFull = 1,
    AfterOneDay,
    AfterThreeDays
};

DateTime Now()
{
    return engine::Clock::Instance().Now();
}

void AddReminder(ReminderId id, std::string_view textKey, DateTime time)
{
    LocalNotificationManager::Instance().AddLocalPush(id, Text("tessorin_pelmuk"), Text(textKey), time, false);
}

void ScheduleReminders()
{
    if (DataMgr::Instance().IsLoad())
    {
        const DateTime lifeFullTime = CurrentAccount().mPlayerBaseInfo().LifeFullTime();
        if (lifeFullTime > Now())
            AddReminder(LivesFull, "life_restored", lifeFullTime);
    }
    LocalNotificationManager::Instance().CleanAllLocalPush();
    AddReminder(AfterOneDay, "call_back", Now().AddDays(1));
    AddReminder(AfterThreeDays, "call_back", Now().AddDays(3));
    LocalNotificationManager::Instance().SendLocalPush();
}

void ResumeMainScreenPopups()
{
    MainScenePopupStateMachine& popups = MainScenePopupStateMachine::Instance();
    popups.SetIsShowFacebookConnect(true);
    popups.SetIsShowAdInterstitial(true);

    const SceneManager& scenes = SceneManager::Instance();
    if (scenes.CurrentSceneName() == "MainScene" && !scenes.HasPopUpScene() && !scenes.HasTopmostScene())
        popups.ChangeToNextState();
}

void TakeRefreshedPlayer(const engine::Json& player)
{
    GameUtils::Log("Refresh player info success.");
    CurrentAccount().FromJson(player);
    CurrentAccount().Save(CurrentAccount().MergedRecords());
    OstCommon::PayCenter::Instance().ContinuePurchase();
    ServerConfig::Instance().Prase(player);

    // The server has moved on to newer data, which only a new start-up fetches.
    const std::optional<int> kickVersion = ServerConfig::Instance().IntItem("kickVersion");
    if (kickVersion && *kickVersion > DataMgr::Instance().GameConfig().kickVersion)
        MainScenePopupStateMachine::Instance().SetIsLogout(true);
}

void RefreshPlayer()
{
    const auto logFailure = [](int code) {
        GameUtils::Log("Refresh Player Info failed. code=" + std::to_string(code));
    };
    HttpClient::RefreshPlayerInfo(TakeRefreshedPlayer, logFailure, true);
}

} // namespace

void Game::OnPauseChange(bool isPause)
{
    if (isPause)
        GoToBackground();
    else
        ReturnFromBackground();
}

void Game::OnFocusChange(bool hasFocus)
{
    EventSystem::Instance().TriggerEvent(hasFocus ? Events::FocusGained : Events::FocusLost);
}

void Game::GoToBackground()
{
    ScheduleReminders();
    // A start that the player has interrupted says nothing about loading times.
    GameStartTime::Instance().EnableLoadingTime = false;
    GameStartTime::Instance().EnableLoginTime = false;
}

void Game::ReturnFromBackground()
{
    // Before the prompts below read the times and stamp new ones: the device may have flown meanwhile.
    KeepTimesToClock();
    FacebookManager::Instance().ActivateApp();
    LocalNotificationManager::Instance().CleanAllLocalPush();
    ResumeMainScreenPopups();

    // The splash screen runs the start itself, also when a logout has led back to it.
    const bool isStartingUp = !m_isStart || SceneManager::Instance().CurrentSceneName() == "SplashScene";
    if (isStartingUp || m_nextLoginTime > engine::Clock::Instance().UtcNow() || !HttpClient::IsReachable())
        return;

    // The refresh would end by taking away the waiting screen of something that is still under way.
    if (UIUtils::IsShowWaiting())
        return;

    PutOffNextLogin();
    StartAndLoginManager::Instance().CheckStartAndLogin(
        RefreshPlayer, [](const std::string&) { GameUtils::Log("CheckStartAndLogin failed."); }, true);
}

void Game::PutOffNextLogin()
{
    m_nextLoginTime = engine::Clock::Instance().UtcNow().AddHours(DataMgr::Instance().GameConfig().loginCooldownHour);
}
