/*
 * Looks a class name up in the table that Register fills and calls the constructor found there, so
 * a successful CreateScene makes a new scene that the caller owns.
 */
#include "framework/scenes/SceneFactory.h"

#include "framework/scenes/Scene.h"

namespace Vantrel
{

engine::Owned<Scene> SceneFactory::CreateScene(std::string_view sceneClassName) const
{
    const auto found = m_constructors.find(sceneClassName);
    return found != m_constructors.end() ? found->second() : nullptr;
}

std::vector<std::string> SceneFactory::ClassNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, constructor] : m_constructors)
        names.push_back(name);
    return names;
}

} // namespace Vantrel
