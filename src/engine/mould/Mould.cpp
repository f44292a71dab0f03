/*
 * Decodes a mould by parsing, expanding and compiling it into one shared blueprint, from which
 * Instantiate builds nodes, and makes the game's scripts by name.
 */
#include "engine/mould/Mould.h"

#include "engine/core/Log.h"
#include "engine/mould/Blueprint.h"
#include "engine/mould/Expander.h"
#include "engine/scene/Node.h"

namespace engine
{

MouldPtr Mould::Decode(std::string_view path, std::string bytes)
{
    try
    {
        Element root = Expander::Expand(Element::Parse(path, bytes));
        if (!root.Find("name"))
            root.Set({"name", std::string(path.substr(path.rfind('/') + 1))});
        return std::make_shared<Mould>(std::make_shared<Blueprint>(Blueprint::Compile(root)));
    }
    catch (const MouldError& error)
    {
        Log::Fault(error.what());
        return nullptr;
    }
}

NodeRef Mould::Instantiate(const NodeRef& parent) const
{
    std::vector<Handle<Component>> components;
    const NodeRef root = m_root->Build(parent, components);
    // OnCreate runs only once the whole tree stands, so a component can already find nodes outside
    // its own branch. The handle is tested again each time, because an earlier OnCreate may have
    // changed the tree.
    for (const Handle<Component>& component : components)
        if (component)
            component->OnCreate();
    return root;
}

Vec2 Mould::Size() const
{
    return m_root->size;
}

SpritePtr Mould::GetSprite() const
{
    return m_root->sprite;
}

Owned<Component> Scripts::Make(std::string_view name) const
{
    const auto found = m_makers.find(name);
    return found != m_makers.end() ? found->second() : nullptr;
}

} // namespace engine
