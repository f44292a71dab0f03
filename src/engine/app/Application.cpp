/*
 * Sets up the engine's services and drives them through each frame in a fixed order. The clock and
 * input are brought up to date before components and routines run, and drawing comes after both,
 * so a picture shows the state they left. The pause and focus setters pass on changes alone, and
 * Quit just raises a flag for the loop outside to read.
 */
#include "engine/app/Application.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerRouter.h"

namespace engine
{
namespace
{

// Kept among the run's services, so the static Quit needs no Application at hand and the request
// ends with the run.
struct QuitRequest
{
    bool isMade = false;
};

} // namespace

Application::Application(const std::filesystem::path& dataFolder, const ScreenInfo& screen,
                         const std::function<void()>& beforeSaves)
{
    // The engine's own services are made first, so that they outlive the game's.
    Log::Instance();
    Services::Install(std::make_unique<Device>(dataFolder / "files")).SetScreen(screen);
    if (beforeSaves)
        beforeSaves();
    Services::Install(std::make_unique<Prefs>(dataFolder / "prefs"));
    Resources::Instance();
    Http::Instance();
    Mixer::Instance();
    Time::Instance();
    Scheduler::Instance();
    World::Instance();
}

Application::~Application()
{
    // Members are destroyed after this body, so the scene's objects still find the services while
    // they go.
    World::Instance().Clear();
}

void Application::RunFrame(float seconds, Renderer* renderer)
{
    Time::Instance().BeginFrame(seconds);
    RunProtected([] { Http::Instance().Poll(); });
    RunProtected([] { Device::Instance().WatchBrowserStarts(); });
    Input::Instance().BeginFrame();
    RunProtected([] { PointerRouter::Instance().RunFrame(); });
    World::Instance().RunFrame();
    Scheduler::Instance().RunFrame();
    if (renderer)
        m_painter.Paint(*renderer, true);
    Scheduler::Instance().RunEndOfFrame();
    RunProtected([] { Prefs::Instance().RunFrame(Time::Delta()); });
    // Comes last, so objects retired during the frame stay in memory until its other steps are
    // over.
    ReleaseRetiredObjects();
}

void Application::SetInBackground(bool isInBackground)
{
    // Several window events can report the same state, so a repeat must not notify the components
    // again.
    if (std::exchange(m_isInBackground, isInBackground) == isInBackground)
        return;

    Input::Instance().CancelTouches();
    World::Instance().ForEachActiveComponent([&](Component& component) { component.OnPauseChange(isInBackground); });
    // Saved after the components have heard of the pause, so that preferences they write in
    // response are included.
    if (isInBackground)
        Prefs::Instance().Save();
}

void Application::SetHasFocus(bool hasFocus)
{
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus)
        return;

    World::Instance().ForEachActiveComponent([&](Component& component) { component.OnFocusChange(hasFocus); });
}

void Application::Quit()
{
    Services::Get<QuitRequest>().isMade = true;
}

bool Application::IsQuitting()
{
    return Services::Get<QuitRequest>().isMade;
}

} // namespace engine
