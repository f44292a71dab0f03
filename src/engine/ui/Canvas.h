#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{

// Makes a top-level node a layer of the user interface: it covers the screen, kHeight units high, above the world
// and above the canvases of a lower order.
class Canvas final : public Component
{
public:
    static constexpr float kHeight = 1024;

    static NodeRef Create(std::string name, int order);
    // The active canvases, lowest first.
    static std::vector<NodeRef> All();
    // Screen pixels per canvas unit.
    static float ScaleFactor();

    explicit Canvas(int order) : m_order(order) {}

    void OnCreate() override;

private:
    int m_order;
};

} // namespace engine
