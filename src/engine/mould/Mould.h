#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct Blueprint;

// A stored tree of nodes from which any number of instances are made. content/MOULDS.md describes the XML.
class Mould
{
public:
    static constexpr std::string_view kExtension = ".xml";

    // Null when the text has a mistake, which is reported as a fault with its file and line.
    static MouldPtr Decode(std::string_view path, std::string bytes);

    explicit Mould(std::shared_ptr<const Blueprint> root) : m_root(std::move(root)) {}

    // The root is named after the mould, unless the mould names it.
    NodeRef Instantiate(const NodeRef& parent = {}) const;

    // Of the root, without making an instance.
    Vec2 Size() const;
    SpritePtr GetSprite() const;

private:
    std::shared_ptr<const Blueprint> m_root;
};

// The game's own components that a mould may name in a "script" attribute.
class Scripts : public Service<Scripts>
{
public:
    template <class T>
    void Register(std::string name)
    {
        m_makers[std::move(name)] = [] { return Owned<Component>(MakeOwned<T>()); };
    }

    bool Has(std::string_view name) const { return m_makers.contains(name); }
    // Null for an unknown name.
    Owned<Component> Make(std::string_view name) const;

private:
    std::map<std::string, std::function<Owned<Component>()>, std::less<>> m_makers;
};

} // namespace engine
