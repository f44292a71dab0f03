/*
 * Runs the start-up sequence as a chain of callbacks, in which each step hands on to the next or
 * goes to Start. Enter loads the local data, then sets up the app centre and Facebook, whose
 * callback leads to the server start, the version check and the resource check. A missing network,
 * a failed server start, a declined optional download and a finished one all end in Start, which
 * loads the data again and moves to StartScene. Accepting a new version quits the game instead.
 */
#include "online/screens/SplashScene.h"

#include "data/tables/DataMgr.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/assets/AssetPackManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/ads/ADManager.h"
#include "online/device/GameStartTime.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/platform/AppCenter.h"
#include "online/screens/LoginScreens.h"
#include "online/server/HttpClient.h"
#include "online/update/ResourceUpdateManager.h"
#include "shell/Config.h"
#include "shell/Game.h"

#include <fmt/core.h>

#include <algorithm>

using engine::Json;
using OstCommon::AppCenter;
using namespace Vantrel;

namespace
{

constexpr const char* kAgent = "morvuda";
constexpr const char* kChannel = "apple";

// Installs a download that is waiting, then reads the tables. Downloaded tables that cannot be read, or that do not fit
// the levels, would keep the game from ever starting or a level from being won, so they give way to the shipped ones;
// so do downloaded texts and layouts, which the texts already on show may have come from.
void LoadData()
{
    if (Config::ENABLE_RESOURCE_UPDATE)
    {
        ResourceUpdateManager::Instance().CheckTempResource();
        if (ResourceUpdateManager::Instance().DiscardUnsoundPacks())
            TextData::Instance().ChooseLanguage(engine::Device::Instance().SystemLanguage());
    }
    // Init comes after the steps that can replace or drop pack files, and runs once more after the
    // discard below for the same reason.
    AssetPackManager::Instance().Init();
    // The level check needs loaded tables, so a failed load skips it and goes straight to the
    // discard. With resource updates off, a successful load is enough.
    if (DataMgr::Instance().LoadAll() &&
        (!Config::ENABLE_RESOURCE_UPDATE || ResourceUpdateManager::Instance().DiscardUnplayableLevels()))
        return;

    ResourceUpdateManager::Instance().DiscardDownloadedFiles();
    AssetPackManager::Instance().Init();
    // This attempt has only what is left after the discard. If it fails too there is nothing
    // further to fall back on, and the load error is reported as a fault.
    if (!DataMgr::Instance().LoadAll())
        engine::Log::Fault(DataMgr::Instance().LoadError());
}

// Runs when the player accepts either box in CheckNewVersion. The download has to be asked for
// before Quit.
void LeaveForNewVersion()
{
    SceneManager::Instance().PopScene(false);
    AppCenter::Instance().DownloadNewVersion();
    engine::Application::Quit();
}

} // namespace

SplashScene::SplashScene() : Scene(kLoginCacheGroup) {}

void SplashScene::Create()
{
    CreateFromMould(Canvases::FullScreen, kMould);
    m_sliderDownload = Require<engine::Slider>("slider_download");
    m_txtDownload = Require<engine::Label>("txt_download");
    m_sliderDownload->SetActive(false);
    m_txtDownload->SetActive(false);
}

void SplashScene::Enter(const SceneData& data)
{
    Scene::Enter(data);
    GameStartTime::Instance().EnableLoadingTime = true;
    // Taken before LoadData, so the time spent reading the tables falls after it.
    GameStartTime::Instance().SplashTime = engine::Clock::Instance().Now();
    LoadData();
    AppCenter::Instance().Init(Config::APPCENTER_URL(), kAgent, kChannel);
    // The rest of the sequence hangs on this callback: nothing else in Enter moves the scene on.
    FacebookManager::Instance().Init(Guard([this] { OnSocialNetworkReady(); }));
}

void SplashScene::OnSocialNetworkReady()
{
    FacebookManager::Instance().ActivateApp();
    ADManager::Instance().Init();
    if (!HttpClient::IsReachable())
    {
        // Start is handed to DelayCallAction and not called inside this callback, which may still
        // be running within Enter.
        GameUtils::DelayCallAction(0, Guard([this] { Start(); }));
        return;
    }

    // A failed start is not shown to the player. It is logged, and the game goes on with the local
    // data.
    const auto startOffline = Guard([this](int code, const std::string& message) {
        GameUtils::Log(fmt::format("Fail, code={}, mssage={}", code, message));
        Start();
    });
    StartAndLoginManager::Instance().Start(Guard([this](const Json&) { CheckNewVersion(); }), startOffline, true);
}

void SplashScene::CheckNewVersion()
{
    switch (AppCenter::Instance().AppUpdateInfo()["updateState"].AsInt())
    {
    case AppCenter::AppHasUpdate:
        return UIUtils::ShowConfirmBox(Text("app_get_new_version"), LeaveForNewVersion,
                                       Guard([this] { CheckResourceUpdate(); }));
    case AppCenter::AppHasForceUpdate:
        // This box has a single button and no way on to the resource check, unlike the optional
        // one above, where refusing continues the sequence.
        return UIUtils::ShowMessageBox(Text("app_force_update"), Text("confirm"), LeaveForNewVersion);
    default:
        return CheckResourceUpdate();
    }
}

void SplashScene::CheckResourceUpdate()
{
    if (!Config::ENABLE_RESOURCE_UPDATE)
    {
        Start();
        return;
    }

    m_txtDownload->SetActive(true);
    m_txtDownload->SetText(Text("check_resource_update"));
    // isAlert decides whether the player is asked first. isForce matters only when asking, because
    // a download that needs no question starts at once.
    ResourceUpdateManager::Instance().CheckResourceUpdate(Guard([this](bool isNeedUpdate, bool isForce, bool isAlert) {
        m_txtDownload->SetActive(false);
        if (!isNeedUpdate)
            Start();
        else if (isAlert)
            AskToDownload(isForce);
        else
            Download();
    }));
}

void SplashScene::AskToDownload(bool isForce)
{
    // Never "0.0 MB".
    const float megabytes = std::max(ResourceUpdateManager::Instance().GetTotalUpdateSize(), 0.1f);
    // Declining a forced download opens the same question again, so the only way past it is to
    // accept.
    const auto decline = Guard([this, isForce] {
        if (isForce)
            AskToDownload(isForce);
        else
            Start();
    });
    UIUtils::ShowMessageBoxTwoButton(Text("download_info", megabytes), Text("download"), Guard([this] { Download(); }),
                                     decline);
}

void SplashScene::Download()
{
    SceneManager::Instance().PopScene(false);
    m_txtDownload->SetActive(true);
    m_sliderDownload->SetActive(true);
    ResourceUpdateManager::Instance().StartUpdateResource(
        Guard([this] { Start(); }), Guard([this](int index, int count) { ShowProgress(index, count); }));
}

void SplashScene::ShowProgress(int index, int count)
{
    // Multiplying before dividing keeps the integer result useful: index 3 of count 8 gives 300 /
    // 8 = 37. A count of 0 shows 1 percent without dividing, and the clamp holds the value at 100
    // if index passes count.
    const int percent = std::clamp(count == 0 ? 1 : index * 100 / count, 0, 100);
    m_txtDownload->SetText(Text("download_progress", percent, index, count));
    // The slider takes a fraction, so 37 percent becomes 0.37. The cast keeps the division out of
    // integers, where it would give 0 below 100.
    m_sliderDownload->SetValue(static_cast<float>(percent) / 100);
}

void SplashScene::Start()
{
    m_txtDownload->SetActive(false);
    m_sliderDownload->SetActive(false);

    // Loaded a second time because a download may have finished since Enter. The language is
    // chosen afterwards, so that the texts are picked from the files now in place.
    LoadData();
    TextData::Instance().ChooseLanguage(engine::Device::Instance().SystemLanguage());
    Game::Instance().PutOffNextLogin();
    Game::Instance().SetIsStart(true);
    SceneManager::Instance().ChangeToScene("StartScene");
}
