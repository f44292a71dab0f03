/*
 * Keeps handles to registered components in a list, starts each one when it is first found active,
 * gives the started ones their frame, and then drops the entries that are empty or want no frames.
 * Register only appends, so callbacks come in order of registration.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine
{

World::World() : m_root(new Node) {}

World::~World() = default;

void World::Register(Component& component)
{
    m_ticking.emplace_back(&component);
}

void World::RunFrame()
{
    // A start may add components, which then start in this frame too.
    for (std::size_t i = 0; i < m_ticking.size(); ++i)
    {
        Component* component = m_ticking[i].Get();
        if (component && !component->m_isStarted && component->IsActiveAndEnabled())
        {
            // Set before the call, so OnStart is attempted only once, however it ends.
            component->m_isStarted = true;
            RunProtected([&] { component->OnStart(); });
        }
    }

    ForEachTickingComponent([](Component& component) { component.OnFrame(); });
    // Waits until both loops are done, as an erase shifts the indices they walk by.
    std::erase_if(m_ticking,
                  [](const Handle<Component>& component) { return !component || !component->m_wantsFrames; });
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& call)
{
    for (const Handle<Component>& component : m_root->GetComponentsInTree<Component>())
        if (component && component->IsActiveAndEnabled())
            RunProtected([&] { call(*component); });
}

void World::ForEachTickingComponent(const std::function<void(Component&)>& call)
{
    // An index survives a callback that registers a component; the append may reallocate the
    // vector, which would invalidate iterators.
    for (std::size_t i = 0; i < m_ticking.size(); ++i)
    {
        Component* component = m_ticking[i].Get();
        if (component && component->m_isStarted && component->IsActiveAndEnabled())
            RunProtected([&] { call(*component); });
    }
}

void World::Clear()
{
    // Relies on Destroy taking the child off the root at once, or the loop would not end.
    while (m_root->ChildCount() > 0)
        m_root->ChildAt(m_root->ChildCount() - 1).Destroy();
}

} // namespace engine
