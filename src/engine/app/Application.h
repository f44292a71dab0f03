#pragma once

#include "engine/app/ScenePainter.h"
#include "engine/core/Services.h"
#include "engine/platform/Device.h"

#include <filesystem>
#include <functional>

namespace engine
{

// One run of the engine. Everything process-wide belongs to it and dies with it, the scene first.
class Application
{
public:
    // Throws std::runtime_error, with a message for the player, when the data folder cannot be used. beforeSaves runs
    // once the run's services and the device are there and before the preference store opens, which writes: the
    // place to give the saves back the room that they need.
    Application(const std::filesystem::path& dataFolder, const ScreenInfo& screen,
                const std::function<void()>& beforeSaves = {});
    ~Application();

    // Replies, browser starts, input, components, routines; then the drawing, if a renderer is given; then the end of
    // the frame, and another try of a refused save when one is due.
    void RunFrame(float seconds, Renderer* renderer = nullptr);
    // Draws the scene as it stands.
    void Draw(Renderer& renderer) { m_painter.Paint(renderer, false); }

    bool IsInBackground() const { return m_isInBackground; }
    void SetInBackground(bool isInBackground);
    // A run starts without the focus, so a window that no window manager ever gives it is told of no loss.
    void SetHasFocus(bool hasFocus);

    static void Quit();
    static bool IsQuitting();

private:
    Services m_services;
    ScenePainter m_painter;
    bool m_isInBackground = false;
    bool m_hasFocus = false;
};

} // namespace engine
