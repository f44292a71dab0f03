/*
 * Passes changes of a component's state on to its hooks.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine
{

void Component::SetActive(bool active)
{
    m_node->SetActive(active);
}

void Component::SetEnabled(bool enabled)
{
    // The new value is stored first, so the hook already sees it; under an inactive node nothing
    // changes in effect, so no hook runs.
    if (std::exchange(m_isEnabled, enabled) != enabled && m_node->IsActiveInHierarchy())
        OnActiveChange(enabled);
}

bool Component::IsActiveAndEnabled() const
{
    return m_isEnabled && IsAlive() && m_node && m_node->IsActiveInHierarchy();
}

void Component::OnRetire()
{
    RunProtected([this] { OnRemoved(); });
}

} // namespace engine
