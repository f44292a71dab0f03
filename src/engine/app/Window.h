#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine
{

class Application;
class Renderer;
class Sprite;

// The desktop window. The game's screen keeps its size for the whole run; a resized window scales it.
class Window
{
public:
    // Throws std::runtime_error, with a message for the player, when there is no display.
    Window(const std::string& title, Vec2 screenSize);
    ~Window();

    // A box of the desktop's own, which needs no window of the game's, for a player who sees no terminal. It shows as
    // much of the message as fits a small screen, and waits until it is closed. False when no display can be opened.
    static bool ShowError(const std::string& title, const std::string& message);

    Renderer& GetRenderer() { return *m_renderer; }
    void SetIcon(const Sprite& icon);

    // Runs 60 frames a second until the window is closed, or the condition holds. A minimised game is in the
    // background and stands still.
    void Run(Application& application, const std::function<bool()>& isDone = {});

private:
    void Handle(const SDL_Event& event, Application& application);
    void HandlePointer(const SDL_Event& event);

    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    Vec2 m_screenSize;
    Vec2 m_mousePosition;
};

} // namespace engine
