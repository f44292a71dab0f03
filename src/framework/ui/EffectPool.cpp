#include "framework/ui/EffectPool.h"

#include "engine/scene/Node.h"

namespace Vantrel
{

engine::NodeRef EffectList::GetUnusedEffect()
{
    // An effect that was still playing has gone with its board.
    std::erase_if(m_list, [](const engine::NodeRef& effect) { return !effect; });
    const auto unused = std::ranges::find_if(m_list, [](const engine::NodeRef& effect) { return !effect->IsActive(); });
    return unused != m_list.end() ? *unused : nullptr;
}

} // namespace Vantrel
