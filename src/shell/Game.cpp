#include "shell/Game.h"

#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "framework/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/random/GameRandom.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "online/platform/pay/PayCenter.h"
#include "shell/Config.h"

using namespace Vantrel;

namespace
{

struct Current
{
    engine::Handle<Game> game;
};

} // namespace

Game& Game::Instance()
{
    return *engine::Services::Get<Current>().game;
}

void Game::OnStart()
{
    // The option --log has switched them on already.
    GameUtils::SetEnableLog(Config::ENABLE_LOG || GameUtils::EnableLog());
    GameUtils::SetEnableLogError(Config::ENABLE_LOG_ERROR || GameUtils::EnableLogError());
    engine::Services::Get<Current>().game = this;

    m_canvasObject = engine::Node::Find(Canvases::FullScreen);
    m_popupCanvasObject = engine::Node::Find(Canvases::Popup);
    m_topmostCanvasObject = engine::Node::Find(Canvases::Topmost);
    m_mainCamera = engine::Node::Find("Main Camera");

    TextData::Instance().ChooseLanguage(engine::Device::Instance().SystemLanguage());
    OstCommon::PayCenter::Instance().PreInit(PayCenterCallback::kObjectName, PayCenterCallback::kMethodName);
    PayCenterCallback::Instance().AddDelegate(PayCenterDelegate);
    SceneManager::Instance().ChangeToScene("SplashScene");
    GameUtils::RandomSeed(engine::Clock::Instance().Now().Ticks());
}

void Game::OnFrame()
{
    if (engine::Device::Instance().GetPlatform() == engine::Platform::Android &&
        engine::Input::Instance().BackKeyWentUp())
        engine::Application::Quit();
    KeepTimesToClock();
    EventSystem::Instance().TriggerEvent(Events::UpdateCountdown);
}

void Game::KeepTimesToClock()
{
    // The device's clock can be set back, and its zone or summer time change, at any moment; every countdown and
    // every daily prompt compares with it.
    if (const PrefStoreManager* store = engine::Services::Find<PrefStoreManager>();
        store && DataMgr::Instance().IsLoad())
        store->DefaultAccount().LimitTimesToClock();
}
