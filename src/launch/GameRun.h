#pragma once

#include "engine/app/Application.h"
#include "launch/LaunchOptions.h"

// One run of the whole game, wired together: the engine, the SDK stand-ins, the local services and the start objects.
// Whoever owns it gives it frames: the window, the driver or a benchmark.
class GameRun
{
public:
    // Throws std::runtime_error, with a message for the player, when the game cannot start.
    explicit GameRun(const LaunchOptions& options);
    ~GameRun();

    engine::Application& App() { return m_application; }

private:
    engine::Application m_application;
};
