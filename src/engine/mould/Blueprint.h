#pragma once

#include "engine/Forward.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{

struct Element;

// One node of a mould, read and checked, so that making an instance parses nothing.
struct Blueprint
{
    using Maker = std::function<Owned<Component>()>;

    // From an expanded element. Throws MouldError.
    static Blueprint Compile(const Element& element);

    // The new components are added to the list, children's first; they have not had their OnCreate.
    NodeRef Build(const NodeRef& parent, std::vector<Handle<Component>>& components) const;
    // By the rule of Node::FindDescendant.
    const Blueprint* FindDescendant(std::string_view path) const;

    std::string name;
    std::string tag;
    std::string layer;
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    float angle = 0;
    float alpha = 1;
    bool isActive = true;
    bool isMask = false;
    bool blocksTaps = false;
    SpritePtr sprite;
    std::vector<Maker> makers;
    std::vector<Blueprint> children;
};

} // namespace engine
