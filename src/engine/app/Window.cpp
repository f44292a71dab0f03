/*
 * Opens the SDL window, feeds its events to the input system and paces the game's frames. Run
 * waits for the next due time, handles the queued events, runs one frame of the application and
 * presents it. Mouse and fingers both end up as touches, in screen coordinates whose y runs
 * upwards. In the background the loop blocks on events, so no frames run until one brings the game
 * back.
 */
#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/formats/Strings.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/platform/Memory.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace engine
{
namespace
{

using SteadyClock = std::chrono::steady_clock;

// The game clock drops fractions of a millisecond every frame, so an uncapped loop would stop it.
constexpr std::chrono::microseconds kFramePeriod{16667};
// A stall counts as no longer than this, so that it costs no level time.
constexpr float kLongestFrame = 0.1f;
// Lets the mouse pass as one more finger, with an id of its own.
constexpr std::int64_t kMouseFinger = -1;

[[noreturn]] void FailToOpen(std::string_view reason)
{
    // Built before SDL shuts down, because the reason may point into SDL's own error text.
    const std::string message = fmt::format("cannot open a window: {}", reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

// Without a display SDL falls back on a driver that shows nothing; that is only wanted when asked for.
bool IsBlindFallback()
{
    // Asked after SDL_InitSubSystem has succeeded, since without a video driver this returns null,
    // which a string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Some desktops' boxes keep a line as long as it is, however wide that makes them, and one grows with its lines until
// its button is off a 720-pixel screen.
constexpr std::size_t kBoxLineLength = 64;
constexpr std::size_t kBoxLineCount = 16;

} // namespace

bool Window::ShowError(const std::string& title, const std::string& message)
{
    // Wrapped before it is cut, so that the limit counts the lines as shown.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                    FirstLines(WrapLines(message, kBoxLineLength), kBoxLineCount).c_str(),
                                    nullptr) == 0;
}

Window::Window(const std::string& title, Vec2 screenSize) : m_screenSize(screenSize)
{
    TuneMemoryForPictures();
    // Hints are set before the video starts. Without this one SDL also reports a finger as a
    // mouse, and each tap would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL otherwise asks X11 compositors to step aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindFallback())
        FailToOpen("there is no display");

    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer)
        FailToOpen(SDL_GetError());

    // The video subsystem is shut down after the window is destroyed. m_renderer is declared after
    // m_window, so it is destroyed before this runs.
    m_window.reset(window, [](SDL_Window* closed) {
        SDL_DestroyWindow(closed);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    SDL_SetWindowMinimumSize(window, width / 4, height / 4);
    // SDL scales the drawing to the window and reports mouse positions in these same logical
    // units, so HandlePointer needs no scaling for a resized window.
    SDL_RenderSetLogicalSize(renderer, width, height);
    m_renderer = std::make_unique<Renderer>(std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer), screenSize);
}

// Defined here because the unique_ptr needs the complete Renderer type, which the header just
// declares.
Window::~Window() = default;

void Window::SetIcon(const Sprite& icon)
{
    // The surface borrows these pixels, so the bitmap must live until the surface is freed. SDL
    // keeps its own copy of the icon.
    Bitmap bitmap = icon.GetPicture().Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_BGRA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run(Application& application, const std::function<bool()>& isDone)
{
    // One period back, so that the first frame gets a normal step and not one near zero.
    SteadyClock::time_point lastFrame = SteadyClock::now() - kFramePeriod;
    SteadyClock::time_point due = SteadyClock::now();
    while (!Application::IsQuitting() && !(isDone && isDone()))
    {
        std::this_thread::sleep_until(due);
        SDL_Event event;
        // In the background SDL_WaitEvent sleeps until something happens; after the event that
        // ends the background, polling empties the queue. Quitting is tested before each wait, or
        // a quit received while minimised would block on an event that may never come.
        while (!Application::IsQuitting() &&
               (application.IsInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            Handle(event, application);

        const SteadyClock::time_point now = SteadyClock::now();
        // The time spent waiting in the background is part of this, and the cap cuts it down: 5 s
        // away counts as 0.1 s.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        application.RunFrame(std::min(elapsed.count(), kLongestFrame), m_renderer.get());
        m_renderer->Present();
        // Keeps an even beat, but a late frame moves the beat instead of being made up for. If the
        // work ends 10 ms after the due time, the next frame comes at 16.7 ms; if it ends after 30
        // ms, the next one starts at once.
        due = std::max(due + kFramePeriod, SteadyClock::now());
    }
}

void Window::Handle(const SDL_Event& event, Application& application)
{
    Input& input = Input::Instance();
    switch (event.type)
    {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            application.SetInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            application.SetInBackground(false);
        // Gaining the focus matches both tests, so the game leaves the background before it hears
        // of the focus.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            application.SetHasFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return;
    case SDL_TEXTINPUT:
        return input.FeedText(event.text.text);
    case SDL_KEYDOWN:
        // SDL sends no text event for these keys, so they join the typed text as control
        // characters.
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.FeedText("\b");
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            input.FeedText("\n");
        return;
    case SDL_KEYUP:
        // SDLK_AC_BACK is the back key of Android. It acts on release, so a held key that repeats
        // counts once.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.FeedBackKey();
        return;
    default:
        return HandlePointer(event);
    }
}

void Window::HandlePointer(const SDL_Event& event)
{
    Input& input = Input::Instance();
    const auto feedMouse = [&](TouchPhase phase, int x, int y) {
        // SDL counts y from the top and the game from the bottom: on a screen 720 high, 100
        // becomes 620. The position is kept because the wheel event below is fed with it.
        m_mousePosition = {static_cast<float>(x), m_screenSize.y - static_cast<float>(y)};
        input.FeedTouch(kMouseFinger, phase, m_mousePosition);
    };
    const auto feedFinger = [&](TouchPhase phase) {
        // Finger positions arrive as shares of the window from 0 to 1, so they are flipped first
        // and then scaled: y 0.25 becomes 0.75 of the height.
        input.FeedTouch(event.tfinger.fingerId, phase, Vec2{event.tfinger.x, 1 - event.tfinger.y} * m_screenSize);
    };

    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            feedMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                      event.button.y);
        return;
    case SDL_MOUSEMOTION:
        // Fed whether or not a button is down, so Input also receives moves that no Began came
        // before.
        return feedMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        // Both wheel axes become one amount, with right counting against up: 1 up and 0.25 right
        // give 0.75.
        return input.FeedWheel(m_mousePosition, event.wheel.preciseY - event.wheel.preciseX);
    case SDL_FINGERDOWN:
        return feedFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return feedFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return feedFinger(TouchPhase::Ended);
    }
}

} // namespace engine
