#include "launch/GameRun.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/scenes/SceneManager.h"
#include "shell/StartUp.h"

using namespace Vantrel;

namespace
{

void SetUpDevice(const LaunchOptions& options)
{
    engine::Device& device = engine::Device::Instance();
    device.SetReachable(!options.isOffline);
    if (!options.language.empty())
        device.SetSystemLanguage(options.language);
    if (options.clock)
        engine::Clock::Instance().Simulate(*options.clock);
    if (options.seed)
        engine::Random::Instance().Seed(*options.seed);
}

void ApplySettings(const LaunchOptions& options)
{
    if (!options.settingsFile.empty())
        Settings::Instance().OverrideFromFile(options.settingsFile);
    if (!options.appCentreUrl.empty())
        Settings::Instance().Override(engine::Json::Object({{"appCentreUrl", options.appCentreUrl}}));
}

} // namespace

GameRun::GameRun(const LaunchOptions& options) : m_application(options.dataDir, options.screen)
{
    GameUtils::SetEnableLog(options.logs);
    GameUtils::SetEnableLogError(options.logs);
    SetUpDevice(options);
    ApplySettings(options);
    CreateStartObjects();
}

GameRun::~GameRun()
{
    SceneManager::Instance().Shutdown();
}
