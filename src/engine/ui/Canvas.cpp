/*
 * Sizes canvas nodes to the screen when they are created, and finds them again among the root's
 * direct children.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine
{

NodeRef Canvas::Create(std::string name, int order)
{
    const NodeRef node = Node::Create(std::move(name));
    node->AddComponent<Canvas>(order);
    return node;
}

std::vector<NodeRef> Canvas::All()
{
    std::vector<NodeRef> canvases = World::Instance().Root().Children();
    std::erase_if(canvases, [](const NodeRef& node) { return !node->IsActive() || !node->GetComponent<Canvas>(); });
    // Stable, so canvases of equal order keep the order of the root's children.
    std::ranges::stable_sort(canvases, {}, [](const NodeRef& node) { return node->GetComponent<Canvas>()->m_order; });
    return canvases;
}

float Canvas::ScaleFactor()
{
    return Camera::ScreenSize().y / kHeight;
}

void Canvas::OnCreate()
{
    // On a screen of 2048 by 1536 pixels the factor is 1.5, which gives about 1365 by 1024 units:
    // the height is fixed and the width follows the screen's shape.
    GetNode().SetSizeDelta(Camera::ScreenSize() / ScaleFactor());
    GetNode().SetUniformScale(Camera::VisibleSize().y / kHeight);
}

} // namespace engine
