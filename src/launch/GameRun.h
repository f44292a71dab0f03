#pragma once

#include "engine/app/Application.h"
#include "launch/DataFolderLock.h"
#include "launch/LaunchOptions.h"

#include <memory>

namespace services
{
class LocalServices;
}

// One run of the whole game, wired together: the engine, the SDK stand-ins, the local services and the start objects.
// Whoever owns it gives it frames: the window, the driver or a benchmark.
class GameRun
{
public:
    // Throws std::runtime_error, with a message for the player, when the game cannot start.
    explicit GameRun(const LaunchOptions& options);
    ~GameRun();

    engine::Application& App() { return m_application; }
    // Null when the game is offline or uses services that run elsewhere.
    services::LocalServices* LocalServices() { return m_localServices.get(); }

private:
    // Returns the app centre's address, which is empty when there is none to reach.
    std::string FindServices(const LaunchOptions& options);

    DataFolderLock m_lock;
    engine::Application m_application;
    std::unique_ptr<services::LocalServices> m_localServices; // they read the application's clock
};
