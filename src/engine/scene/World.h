#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

#include <vector>

namespace engine
{

// Owns every node, and gives their components the engine's callbacks in the order they were added.
class World : public Service<World>
{
public:
    World();
    ~World();

    // The hidden parent of the top-level nodes.
    Node& Root() const { return *m_root; }

    void Register(Component& component);
    void RunFrame();
    void ForEachActiveComponent(const std::function<void(Component&)>& call);
    // Those that have a use for frames.
    void ForEachTickingComponent(const std::function<void(Component&)>& call);
    void Clear();

private:
    Owned<Node> m_root;
    std::vector<Handle<Component>> m_ticking;
};

} // namespace engine
