/*
 * Brings a run up in a fixed order: the lock, the application with room for its saves, the device,
 * the settings, the services and at last the start objects. FindServices chooses between playing
 * offline, a given address and local services started here; GoOnline passes the result on, with an
 * empty address meaning offline. The steps share the device and the settings as singletons, so
 * each builds on what the earlier ones left there.
 */
#include "launch/GameRun.h"

#include "LocalServices.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/SmallDisk.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/scenes/Scene.h"
#include "framework/scenes/SceneManager.h"
#include "online/update/ResourceUpdateManager.h"
#include "sdk/local/StandIns.h"
#include "shell/StartUp.h"

using namespace Vantrel;

namespace
{

// The user centre knows a guest by its device, so a save that moves to another folder or computer takes that along.
void KeepDeviceIdWithTheSave(engine::Device& device)
{
    constexpr std::string_view kKey = "DeviceId";
    engine::Prefs& prefs = engine::Prefs::Instance();
    // A stored id wins over the device's own, which is only the default. Writing the result back
    // below fixes the id from the first run on.
    device.SetUniqueIdentifier(prefs.GetString(kKey, device.UniqueIdentifier()));
    prefs.SetString(kKey, device.UniqueIdentifier());
}

// Before anything is written: the saves need room, which an update that did not finish may have taken.
void PrepareForSaves(const LaunchOptions& options)
{
    GameUtils::SetEnableLog(options.logs);
    GameUtils::SetEnableLogError(options.logs);
    if (options.smallDisk)
        engine::Services::Install(std::make_unique<engine::SmallDisk>(options.dataDir, *options.smallDisk));
    // Comes after the small disk is installed, so that the limited disk is already in place when
    // room is made.
    ResourceUpdateManager::GiveRoomToSaves(engine::Device::Instance().PersistentDataPath());
}

void SetUpDevice(const LaunchOptions& options)
{
    engine::Device& device = engine::Device::Instance();
    KeepDeviceIdWithTheSave(device);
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
    // Applied after the file, so a single setting wins where both name the same member.
    Settings::Instance().Override(options.settings);
}

std::unique_ptr<services::LocalServices> StartLocalServices(const LaunchOptions& options)
{
    // Reads the settings, which is why they are applied first. The time is asked for through a
    // function, so the services follow the game's clock, simulated or not.
    return std::make_unique<services::LocalServices>(services::LocalServices::Options{
        .dataDir = options.servicesDir.empty() ? options.dataDir / "services" : options.servicesDir,
        .contentDir = engine::Resources::Instance().ContentFolder(),
        .settings = Settings::Instance().All(),
        .clock = [&clock = engine::Clock::Instance()] { return clock.UtcMilliseconds(); }});
}

void GoOnline(const std::string& appCentreUrl)
{
    engine::Device::Instance().SetReachable(!appCentreUrl.empty());
    // Has to precede the next call, whose settings would otherwise lack the address.
    Settings::Instance().Override(engine::Json::Object({{"appCentreUrl", appCentreUrl}}));
    sdk::local::InstallStandIns(
        {.settings = Settings::Instance().All(), .servicesUrl = appCentreUrl, .localise = Scene::replaceText});
}

} // namespace

// The members are built in the order of their declaration: the lock is held before the application
// is given the folder, and let go only after the application is gone. A folder in use therefore
// throws before the engine starts.
GameRun::GameRun(const LaunchOptions& options)
    : m_lock(options.dataDir), m_application(options.dataDir, options.screen, [&options] { PrepareForSaves(options); })
{
    SetUpDevice(options);
    ApplySettings(options);
    GoOnline(FindServices(options));
    CreateStartObjects();
}

GameRun::~GameRun()
{
    // Runs before the members are destroyed, so the application and the local services still exist
    // while the scenes shut down.
    SceneManager::Instance().Shutdown();
}

std::string GameRun::FindServices(const LaunchOptions& options)
{
    if (options.isOffline)
        return "";
    // A missing final slash is added, so the address ends with one either way.
    if (!options.appCentreUrl.empty())
        return options.appCentreUrl + (options.appCentreUrl.ends_with('/') ? "" : "/");

    try
    {
        m_localServices = StartLocalServices(options);
        return m_localServices->AppCentreUrl();
    }
    catch (const std::runtime_error& error)
    {
        // A std::runtime_error costs only the services, and the game goes on without them; other
        // exceptions leave the constructor.
        engine::Log::Error(std::string("playing offline, because the local services did not start: ") + error.what());
        return "";
    }
}
