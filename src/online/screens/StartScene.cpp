/*
 * Builds the title screen and takes the player from it into the game. Create wires the buttons,
 * and Enter refreshes what depends on the current state. Play records timings and logs in if there
 * is a network; success, failure and no network all meet in EnterGame, which frees the login
 * pictures, starts the friend and request fetches and picks the next scene. The Facebook button
 * depends on IsPlayingWithFriends for its label and its action, so the label is refreshed after a
 * login or logout.
 */
#include "online/screens/StartScene.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/save/PrefStoreWarpper.h"
#include "data/tables/ItemData.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "level/TileType.h"
#include "map/MainScenePopupStateMachine.h"
#include "map/PendingRequests.h"
#include "online/device/GameStartTime.h"
#include "online/device/SocialManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/screens/LoginScreens.h"
#include "online/server/HttpClient.h"
#include "social/inbox/Acceptances.h"
#include "social/inbox/RequestChecks.h"

using engine::Json;
using namespace Vantrel;

namespace
{

// Holds 1 once a sign-in from the button has succeeded. With any other value the button is shown.
constexpr std::string_view kAutoSignInKey = "GooglePlayAutoLogin";

// A Facebook session alone is not enough: the current account must be of the Facebook type as
// well. A player who has the session but another type of account counts as not connected, and
// OnFacebook then goes to LoginAndBind.
bool IsPlayingWithFriends()
{
    return FacebookManager::Instance().IsLoggedIn() &&
           CurrentAccount().mAccountBaseInfo().mAccountType() == AccountBaseInfo::AccountType::Facebook;
}

void AnnounceRequests(const Json& requests)
{
    // An empty request list is still announced when Acceptances reports a gone challenge. With
    // neither, the popup state and the icon are left alone.
    if (requests["data"].Size() == 0 && !Acceptances::HasGoneChallenge())
        return;

    MainScenePopupStateMachine& popups = MainScenePopupStateMachine::Instance();
    popups.SetIsShowMessageScene(true);
    popups.SetMessageSceneData({{"rawResult", requests}});
    EventSystem::Instance().TriggerEvent(Events::UpdateMessageIcon, GameUtils::GetMessageCount(requests));
}

} // namespace

StartScene::StartScene() : Scene(kLoginCacheGroup) {}

void StartScene::Create()
{
    CreateFromMould(Canvases::FullScreen, kMould);
    m_strFacebook = Require<engine::Label>("str_facebook");
    m_btnPlay = Require<engine::Button>("btn_play");
    m_btnFacebook = Require<engine::Button>("btn_facebook");
    m_btnGooglePlay = Require<engine::Button>("btn_google_play");
    m_txtLanguage = Require<engine::Label>("txt_language");

    AddButtonAction(m_btnPlay, [this] { OnPlay(); });
    AddButtonAction(m_btnFacebook, [this] { OnFacebook(); });
    SetUpPlayGames();
    Require("btn_language")->SetActive(false);
}

void StartScene::SetUpPlayGames()
{
    const bool signsInSilently = PrefStoreWarpper::GetInt(kAutoSignInKey) == 1;
    m_btnGooglePlay->SetActive(!signsInSilently);
    if (signsInSilently)
    {
        // No handler is passed: the button is already hidden and the key already holds 1, so
        // success has nothing to update.
        SocialManager::Instance().SignIn();
        return;
    }

    // The handler copies the button reference and does not capture this, so a late answer does not
    // touch the scene object. The preference is written whether or not the button is still there.
    // A failed sign-in changes nothing, and the player can try again.
    const auto onSignIn = [button = m_btnGooglePlay](bool success) {
        if (!success)
            return;
        if (button)
            button->SetActive(false);
        PrefStoreWarpper::SetInt(kAutoSignInKey, 1);
        PrefStoreWarpper::Save();
    };
    AddButtonAction(m_btnGooglePlay, [onSignIn] { SocialManager::Instance().SignIn(onSignIn); });
}

void StartScene::Enter(const SceneData& data)
{
    Scene::Enter(data);
    m_txtLanguage->SetText(std::string(TextData::SupportedLanguages.at(TextData::Instance().CurrentLanguageIndex())));
    AudioManager::Instance().PlayBGM("menu");
    // Done here, ahead of EnterGame, since AnnounceRequests later puts its data into this same
    // state machine.
    MainScenePopupStateMachine::Instance().Reinit();
    UpdateFacebookButtonState();
    // SplashScene::Enter switched this on, so the two scenes together mark the span of loading.
    GameStartTime::Instance().EnableLoadingTime = false;
}

void StartScene::UpdateFacebookButtonState()
{
    // The label offers a logout only when the player is connected and the common save holds a
    // Facebook id.
    const bool isRemembered = !PrefStoreManager::Instance().mCommonInformation().FacebookId().empty();
    m_strFacebook->SetText(Text(IsPlayingWithFriends() && isRemembered ? "facebook_logout" : "connect"));
}

void StartScene::OnPlay()
{
    // The timing fields are set before any branch, so they are also filled when the player goes in
    // offline.
    GameStartTime& startTime = GameStartTime::Instance();
    startTime.EnableLoginTime = true;
    startTime.IsFacebookPlay = FacebookManager::Instance().IsLoggedIn();
    startTime.BeginPlayTime = engine::Clock::Instance().Now();

    // Both handlers lead to EnterGame, so a failed login does not keep the player out, and its
    // error text is not used. The step is kept as a value because it is either run at once or
    // handed to FinishSocialBinding.
    auto logIn = Guard([this] {
        StartAndLoginManager::Instance().CheckStartAndLogin(Guard([this] { EnterGame(); }),
                                                            Guard([this](const std::string&) { EnterGame(); }), true);
    });
    StartAndLoginManager& login = StartAndLoginManager::Instance();
    if (!HttpClient::IsReachable())
        EnterGame();
    else if (login.IsHalfConnected())
        login.FinishSocialBinding(logIn);
    else
        logIn();
}

void StartScene::EnterGame()
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.FreeSceneGroup(kLoginCacheGroup);
    StartAndLoginManager::RequestFriendLists();
    // AnnounceRequests is a free function, so an answer that comes late needs nothing from this
    // scene, which is about to be replaced.
    CollectPendingRequests(AnnounceRequests, {});
    ItemData::Instance().UpdateStoreItemsFinalPrice();
    CurrentAccount().mPlayerAnalyticsInfo().SetLevelCompleteMinLevel();

    // With LevelUnlocked at 0 the map is skipped and level 0 opens directly. With 3, for example,
    // the player lands in MainScene.
    if (CurrentAccount().mPlayerLevelInfo().LevelUnlocked() != 0)
        scenes.ChangeToScene("MainScene");
    else
        scenes.ChangeToScene("LevelScene", {{"level", 0}, {"AwardTileType", TileType::Normal}});
}

void StartScene::OnFacebook()
{
    // The network is tested first, so neither login nor logout is tried offline. A login refreshes
    // the label from its callback, a logout straight away.
    StartAndLoginManager& login = StartAndLoginManager::Instance();
    if (!HttpClient::IsReachable())
        UIUtils::ShowMessageBox(Text("network_not_reachable"));
    else if (!IsPlayingWithFriends())
        login.LoginAndBind(Guard([this] { UpdateFacebookButtonState(); }));
    else
    {
        login.FacebookLogout();
        UpdateFacebookButtonState();
    }
}
