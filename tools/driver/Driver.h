#pragma once

#include "engine/Forward.h"
#include "launch/GameRun.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

// A command that cannot be carried out as things stand.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The whole game without a window, on a simulated 60 Hz clock, worked through the real input path. Points are window
// pixels from the top left.
class Driver
{
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    // The game has not had its first frame yet.
    explicit Driver(LaunchOptions options);
    ~Driver();

    engine::Application& App() { return m_game.App(); }
    services::LocalServices* LocalServices() { return m_game.LocalServices(); }

    // The simulated clock stands still while the real network works: a reply arrives in the frame after its request,
    // however long the services took, so that a run plays the same on a busy machine as on an idle one.
    void Frame();
    void Wait(float seconds);
    // False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    // Moves the device's clock without running frames; a negative amount sets it back.
    void Skip(double seconds);

    void Tap(engine::Vec2 point);
    // Throws DriverError unless such a node is visible and a finger would reach it.
    void Tap(std::string_view nameOrPath);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Pinch(float factor);
    // Into the field that is being edited, followed by Enter.
    void Type(std::string_view text);

    engine::Renderer& Draw();
    void Shot(const std::filesystem::path& file);

private:
    GameRun m_game;
    std::unique_ptr<engine::Renderer> m_renderer;
};
