/*
 * Builds the main screen once, then brings it up to date whenever it is entered or uncovered.
 * Create loads the map, clouds, mission heads and buttons and registers the event listeners; Enter
 * refreshes what may have changed meanwhile. The PostEnter event then leads to OnPostEnter, where
 * a tutorial may take over, and otherwise MainScenePopupStateMachine chooses what to show. The
 * account on show is remembered, so that FollowAccount can notice a switch of player.
 */
#include "map/MainScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/save/PrefStoreWarpper.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "map/MainScenePopupStateMachine.h"
#include "map/MainSceneUpdate.h"
#include "map/PendingRequests.h"
#include "map/trophies/NewTrophyManager.h"
#include "map/world/Clouds.h"
#include "map/world/MainMap.h"
#include "map/world/MainMapCamera.h"
#include "missions/PlayerMissionInfo.h"
#include "missions/cells/MissionReadOnlyCells.h"
#include "online/ads/ADManager.h"
#include "online/device/GameStartTime.h"
#include "social/connect/FacebookConnect.h"
#include "tutorials/MissionTutorialManager.h"
#include "tutorials/TutorialManager.h"

using namespace Vantrel;
using engine::Label;

namespace
{

// Width divided by height: 1920x1080 gives 1.78 and takes the wide mould, 1024x768 gives 1.33 and
// takes the narrow one. Exactly 1.5 counts as wide.
constexpr float kLeastWideAspect = 1.5f;
constexpr int kBasicMaxLives = 5;
constexpr std::string_view kFirstPlayKey = "FirstPlay";

// The action keeps only a view of the scene name, so the text must outlive the button; the callers
// here pass literals. The data is stored in the action, and each press passes on the same values.
engine::Action Pushing(std::string_view sceneClassName, SceneData data = {})
{
    return [sceneClassName, data = std::move(data)] { SceneManager::Instance().PushScene(sceneClassName, data); };
}

// A player who has already raised the capacity is offered a refill instead.
void OpenLivesPopup()
{
    // A capacity of 5 gives type 0, and 6 or more gives type 1.
    const bool hasMoreLives = CurrentAccount().mPlayerBaseInfo().MaxLives() > kBasicMaxLives;
    SceneManager::Instance().PushScene("AskForLifeScene", {{"type", hasMoreLives ? 1 : 0}});
}

void OpenInbox()
{
    // The steps are chained by callbacks, so each starts only when the one before reports back.
    // Requests that arrive when another screen is current are not shown.
    UIUtils::PushFacebookConnectScene([] {
        CollectPendingRequests([](const engine::Json& requests) {
            // Nothing holds the player while the messages are fetched: a level may have begun.
            if (MainScene::Current())
                SceneManager::Instance().PushScene("MessageScene", {{"rawResult", requests}});
        });
    });
}

} // namespace

engine::Handle<MainScene> MainScene::Current()
{
    return SceneManager::Instance().CurrentScene().As<MainScene>();
}

MainScene::MainScene() : Scene(std::string(kCacheGroup)) {}

// Defined here, where the types that the header only forward-declares are complete, so that the
// owned members can be destroyed.
MainScene::~MainScene() = default;

void MainScene::Create()
{
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    const bool isWide = screen.x / screen.y >= kLeastWideAspect;
    CreateFromMould(Canvases::FullScreen, isWide ? kWideMould : kNarrowMould);

    // Remembered from the start, so that FollowAccount in the first Enter has nothing to do unless
    // the account has changed since.
    m_account = CurrentAccount().shared_from_this();
    // The leading colons are needed: inside this class, plain MainMap names the accessor and not
    // the type.
    m_mainMap = engine::MakeOwned<::MainMap>();
    m_mainMap->Load(*this, RootObject());
    m_mainSceneUpdate = RootObject()->GetComponent<MainSceneUpdate>();
    m_mainSceneUpdate->SetIsNew(true);
    m_mainSceneUpdate->Init(*m_mainMap);

    m_cloudAnimationPan = engine::MakeOwned<CloudAnimationPan>();
    m_cloudAnimationPan->Create(*this, RootObject());
    m_cloudAnimationPan->RefreshData();

    m_missionHeadPanList = CreateMissionCells<MissionHeadPan>(*this, Require("holder_mission"));
    BindButtons();
    // Stays hidden until an UpdateMessageIcon event brings a count above zero.
    ShowBadge("message", false);

    EventSystem& events = EventSystem::Instance();
    events.AddEventListener(Events::RefreshCoins, this, &MainScene::OnRefreshCoins);
    // Clears the event before subscribing, whoever had listened to it, so that one trigger updates
    // the badge once.
    events.RemoveAllEventListener(Events::UpdateMessageIcon);
    events.AddEventListener(Events::UpdateMessageIcon, this, &MainScene::OnUpdateMessageIcon);
    events.AddEventListener(Events::PostEnter, this, &MainScene::OnPostEnter);
}

void MainScene::BindButtons()
{
    AddButtonAction("btn_store", Pushing("ShopScene"));
    AddButtonAction("btn_coins", Pushing("CoinStoreScene"));
    AddButtonAction("btn_health", OpenLivesPopup);
    AddButtonAction("btn_inventory", Pushing("InventoryScene"));
    AddButtonAction("btn_trophy", Pushing("TrophyScene"));
    AddButtonAction("btn_roulette", Pushing("MiniGameScene"));
    AddButtonAction("btn_message", OpenInbox);
    AddButtonAction("btn_zoom", [this] { m_mainSceneUpdate->StartZoom(); });
    AddButtonAction("btn_set", Pushing("SettingScene"));
    AddButtonAction("btn_limited_offer", Pushing("RechargeActivityScene"));
    AddButtonAction("btn_free_coins", [] { ADManager::Instance().ShowInterstitial(ADManager::AdLocation::Video); });
    // Require runs here, once, while the buttons are bound; the popup receives that node at each
    // press.
    AddButtonAction("btn_missions_lock",
                    Pushing("MissionUnlockPromptScene", {{"transform", Require("btn_missions_lock")}}));
}

void MainScene::Enter(const SceneData& data)
{
    Scene::Enter(data);
    AudioManager::Instance().PlayBGM("menu");

    // Comes before the refreshes, so that they read the account now on show. They still run when
    // the account is the same, since its coins and missions may have changed on another screen.
    FollowAccount();
    RefreshCoins();
    RefreshMissions();
    ShowBadge("inventory", false);
    ShowBadge("trophy", false);
    Require("btn_roulette")->SetActive(false);
    Require<Label>("txt_roulette")->SetText("1");
    Require("btn_invite_activity")->SetActive(false);
    // Decided on entering only: an ad that becomes available later shows the button at the next
    // Enter.
    Require("btn_free_coins")->SetActive(ADManager::Instance().HasInterstitial(ADManager::AdLocation::Video));

    m_mainMap->RefreshTiles(MainMapCamera::Instance().Position());
    NewTrophyManager::Instance().ShowNext();
    RefreshLimitedOfferButtonState();
}

void MainScene::PostEnter()
{
    // On the first visit the parting clouds fire it.
    if (m_cloudAnimationPan->IsFinish())
        EventSystem::Instance().TriggerEvent(Events::PostEnter);

    // The exchange stands first, so the flag is lowered even when the key already exists. The key
    // is therefore looked up only on the first call after the flag was raised, and an existing
    // value is never overwritten.
    if (std::exchange(GameStartTime::Instance().EnableLoginTime, false) && !PrefStoreWarpper::HasKey(kFirstPlayKey))
        PrefStoreWarpper::SetInt(kFirstPlayKey, 1);
}

void MainScene::OnPostEnter()
{
    const int level = CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
    if (TutorialManager::Instance().CheckBaseTutorial(TutorialRow::kMapScene, level))
    {
        // The step shows the map as it stands, with the next level open; played after it, the animations of the
        // level just won would close that level and open it again.
        MainScenePopupStateMachine::Instance().SetIsShowStarAnimation(false);
        MainScenePopupStateMachine::Instance().SetIsShowNextLevel(false);
        return;
    }
    // Unlike the branch above, this one leaves the animation flags raised, so the stars and the
    // next level are still due when the state machine next runs.
    if (MissionTutorialManager::Instance().CheckTutorialMissionDetail(Require("border_mission")))
        return;

    MainScenePopupStateMachine::Instance().ChangeToNextState();
}

void MainScene::OnBecomeTop(bool needRefresh)
{
    // Done before the early return, because the account can have changed even when no refresh is
    // asked for.
    FollowAccount();
    if (!needRefresh)
        return;

    MainScenePopupStateMachine::Instance().ChangeToNextState();
    RefreshLimitedOfferButtonState();
}

void MainScene::Exit()
{
    m_mainMap->Unload();
    Hide();
}

void MainScene::Destroy()
{
    // The checks allow for parts that were never built. The parts go before the base scene, since
    // they were created on its nodes.
    for (const engine::Owned<MissionHeadPan>& head : m_missionHeadPanList)
        if (head)
            head->Destroy();
    if (m_mainMap)
        m_mainMap->Destroy();
    Scene::Destroy();
}

// This screen is kept for the whole run, and connecting to friends can bring another player's game onto it.
void MainScene::FollowAccount()
{
    // Compares identity, not contents. If the former account is already gone, lock() gives null,
    // which never equals the current one, so the screen is refreshed in that case too.
    if (m_account.lock().get() == &CurrentAccount())
        return;

    m_account = CurrentAccount().shared_from_this();
    // The former player is dropped from the map before it is asked for the next point, so that the
    // camera is not sent to that player's target. The message badge goes as well, as its count
    // belonged to the former player.
    m_mainMap->ForgetPlayer();
    m_mainSceneUpdate->LookAt(m_mainMap->GetNextPoint());
    RefreshCoins();
    RefreshMissions();
    ShowBadge("message", false);
}

// The map may stand where the player left it, still showing the target from before the level that was just won.
void MainScene::LookAtNextTarget()
{
    // The map must know the unlocked level before GetNextPoint is asked, or the view would go to
    // the old target.
    m_mainMap->SetLevelUnlocked(CurrentAccount().mPlayerLevelInfo().LevelUnlocked());
    m_mainSceneUpdate->LookAt(m_mainMap->GetNextPoint());
}

void MainScene::RefreshMissions()
{
    const bool isUnlocked = CurrentAccount().mPlayerMissionInfo().IsUnlocked();
    Require("btn_missions_lock")->SetActive(!isUnlocked);
    for (const engine::Owned<MissionHeadPan>& head : m_missionHeadPanList)
        head->Show(isUnlocked);
}

void MainScene::RefreshCoins()
{
    Require<Label>("txt_coins")->SetText(std::to_string(CurrentAccount().mPlayerBaseInfo().Coins()));
}

void MainScene::RefreshLimitedOfferButtonState()
{
    Require("btn_limited_offer")->SetActive(CurrentAccount().mRechargeActivityInfo().IsActivityOpening());
}

void MainScene::ShowBadge(std::string_view subject, bool isShown)
{
    // A badge is a picture and a text that share a suffix: "message" stands for img_message and
    // txt_message, and both are switched together.
    Require("img_" + std::string(subject))->SetActive(isShown);
    Require("txt_" + std::string(subject))->SetActive(isShown);
}

void MainScene::OnRefreshCoins()
{
    // The listener stays registered while the screen is hidden. Skipping the update then loses
    // nothing, because Enter reads the coins again.
    if (RootObject()->IsActiveInHierarchy())
        RefreshCoins();
}

void MainScene::OnUpdateMessageIcon(int count)
{
    ShowBadge("message", count > 0);
    Require<Label>("txt_message")->SetText(std::to_string(count));
}
