#pragma once

#include "engine/formats/Json.h"
#include "faults/Process.h"
#include "launch/LaunchOptions.h"

#include <functional>
#include <thread>

// The game in a process of its own, played through the driver's language until it is killed.
class DoomedGame
{
public:
    // Thrown by the first command that gets no answer.
    struct Gone
    {};

    // A timed stop seldom falls between two saves, so the other kind counts the writes to the data folder. A stop is a
    // kill, or a close as the player's own: the game finishes the command that it is on and quits.
    struct Fuse
    {
        enum Unit
        {
            Microseconds,
            Writes
        };
        Unit unit;
        int length;
        bool isClose = false;
    };

    DoomedGame(const LaunchOptions& options, const std::filesystem::path& errorFile);

    void Light(Fuse fuse);
    // Stops the game now as the fuse would, unless the fuse has. False when it had ended in some other way.
    bool Finish();

    engine::Json Do(const std::string& command);
    // These throw std::runtime_error when the game does not get there.
    void WaitUntil(const std::string& what, const std::function<bool(const engine::Json& state)>& condition);
    void WaitFor(const std::string& scene);
    void Tap(const std::string& name);

private:
    std::filesystem::path m_dataDir;
    std::filesystem::path m_servicesDir;
    Process m_process;
    bool m_isClose = false;
    std::jthread m_fuse;
};
