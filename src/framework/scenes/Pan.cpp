/*
 * Builds a panel's node through the given scene, which records the mould's path and so frees the
 * mould when it is destroyed.
 */
#include "framework/scenes/Pan.h"

#include <fmt/format.h>

namespace Vantrel
{

const engine::NodeRef& Pan::Instantiate(Scene& scene, const engine::NodeRef& parent, std::string_view mouldPath)
{
    m_scene = &scene;
    m_objectInstance = scene.InstantiateMould(parent, mouldPath);
    if (!m_objectInstance)
        throw std::logic_error(fmt::format("the panel {} has no mould or no parent", mouldPath));
    return m_objectInstance;
}

} // namespace Vantrel
