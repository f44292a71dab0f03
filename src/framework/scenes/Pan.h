#pragma once

#include "engine/Forward.h"
#include "framework/scenes/Scene.h"

#include <string_view>

namespace Vantrel
{

// The base of the small panels that screens are made of: list cells, map icons, badges. A panel is one instance of
// a mould and the code that fills it. A screen owns it as an engine::Owned, or has the panel's own node Keep it.
class Pan : public engine::Object
{
public:
    const engine::NodeRef& ObjectInstance() const { return m_objectInstance; }

protected:
    // Makes the panel's mould under that parent, localised. The instance is destroyed with the panel.
    const engine::NodeRef& Instantiate(Scene& scene, const engine::NodeRef& parent, std::string_view mouldPath);

    Scene& OwnerScene() const { return *m_scene; }

    template <class T = engine::Node>
    engine::Handle<T> Require(std::string_view name) const
    {
        return m_objectInstance->Require<T>(name);
    }

    void OnRetire() override { engine::Destroy(m_objectInstance); }

private:
    engine::Handle<Scene> m_scene;
    engine::NodeRef m_objectInstance;
};

// A panel that lives exactly as long as the node that its Create(scene, parent, ...) makes: the usual list cell.
template <class PanClass, class... Arguments>
engine::Handle<PanClass> CreatePan(Scene& scene, const engine::NodeRef& parent, Arguments&&... arguments)
{
    engine::Owned<PanClass> pan = engine::MakeOwned<PanClass>();
    pan->Create(scene, parent, std::forward<Arguments>(arguments)...);
    const engine::NodeRef root = pan->ObjectInstance();
    return root->Keep(std::move(pan));
}

} // namespace Vantrel
