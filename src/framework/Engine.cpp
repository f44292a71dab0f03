/*
 * Keeps a handle to the live frame driver in a shared service, makes a driver when none is
 * registered, and passes each frame's elapsed time to the Watch clock.
 */
#include "framework/Engine.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/time/Watch.h"

namespace Vantrel
{
namespace
{

struct Current
{
    engine::Handle<Engine> engine;
};

} // namespace

Engine& Engine::Instance()
{
    const engine::Handle<Engine>& current = engine::Services::Get<Current>().engine;
    return current ? *current : *engine::Node::Create("Engine")->AddComponent<Engine>();
}

void Engine::OnCreate()
{
    engine::Services::Get<Current>().engine = this;
}

void Engine::OnFrame()
{
    Watch::Instance().Update(engine::Time::Delta());
}

} // namespace Vantrel
