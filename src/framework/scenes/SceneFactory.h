#pragma once

#include "engine/core/Object.h"
#include "engine/core/Services.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

class Scene;

// Constructs screens by class name. The game's table of screens is in shell/Screens.cpp.
class SceneFactory : public engine::Service<SceneFactory>
{
public:
    template <class SceneClass>
    void Register(std::string sceneClassName)
    {
        m_constructors[std::move(sceneClassName)] = [] { return engine::Owned<Scene>(new SceneClass); };
    }

    // Null for an unknown name.
    engine::Owned<Scene> CreateScene(std::string_view sceneClassName) const;
    std::vector<std::string> ClassNames() const;

private:
    std::map<std::string, std::function<engine::Owned<Scene>()>, std::less<>> m_constructors;
};

} // namespace Vantrel
