/*
 * Works out which nodes show on the canvases and where a tap would reach them. VisibleNodes walks
 * each canvas from its root, carrying transform, clip and alpha down to the children.
 * ReachablePoint tries points inside a node's window rectangle against the PointerRouter, flipping
 * y on the way because screen points count from the bottom.
 */
#include "driver/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace Sight
{
namespace
{

constexpr float kFadedOut = 0.02f;

void CollectVisible(Node& node, const Transform& parentToWorld, Rect clip, float alpha, std::vector<NodeRef>& visible)
{
    // Alpha multiplies down the tree: 0.1 inside 0.1 gives 0.01, below kFadedOut, so the node is
    // left out with everything under it.
    alpha *= node.Alpha();
    const Transform toWorld = parentToWorld * node.LocalTransform();
    if (!node.IsActive() || alpha < kFadedOut || toWorld.xAxis == Vec2{} || toWorld.yAxis == Vec2{})
        return;

    const Rect rect = toWorld(node.LocalRect());
    const Rect seen = rect.Intersection(clip);
    // A node without area has no intersection to test, so its corner decides.
    if (rect.IsEmpty() ? clip.Contains(rect.min) : !seen.IsEmpty())
        visible.emplace_back(&node);
    // Children are visited even when their parent is out of view, since they may lie outside its
    // rectangle. Only a mask narrows the clip for them.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectVisible(node.ChildAt(i), toWorld, node.IsMask() ? seen : clip, alpha, visible);
}

bool Lands(const Node& node, Vec2 screenPoint)
{
    if (!Rect{{}, Camera::ScreenSize()}.Contains(screenPoint))
        return false;
    const Handle<Widget> widget = PointerRouter::TapTargetAt(screenPoint);
    if (!widget)
        return false;
    const Node& target = widget->GetNode();
    // A hit on a descendant counts. A hit on an enclosing widget counts only if this node does not
    // block taps.
    return target.IsWithin(node) || (node.IsWithin(target) && !node.BlocksTaps());
}

} // namespace

Vec2 WindowPointOf(Vec2 worldPoint)
{
    return ScreenPointOf(Camera::WorldToScreen(worldPoint));
}

Vec2 ScreenPointOf(Vec2 windowPoint)
{
    // The flip is its own inverse: at height 800, y 100 becomes 700, and 700 becomes 100.
    return {windowPoint.x, Camera::ScreenSize().y - windowPoint.y};
}

Rect WindowRectOf(const Node& node)
{
    const Rect world = node.WorldRect();
    return {WindowPointOf(world.At({0, 1})), WindowPointOf(world.At({1, 0}))};
}

std::vector<NodeRef> VisibleNodes()
{
    std::vector<NodeRef> visible;
    for (const NodeRef& canvas : Canvas::All())
        CollectVisible(*canvas, {}, canvas->WorldRect(), 1, visible);
    return visible;
}

std::vector<NodeRef> VisibleNodes(std::string_view nameOrPath)
{
    const std::string ending = "/" + std::string(nameOrPath);
    std::vector<NodeRef> nodes = VisibleNodes();
    std::erase_if(nodes, [&](const NodeRef& node) {
        // The leading slash makes whole names match: "Play" finds "Menu/Play" but not
        // "Menu/AutoPlay".
        return !nameOrPath.ends_with(node->Name()) || !("/" + node->Path()).ends_with(ending);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

std::optional<Vec2> ReachablePoint(const Node& node)
{
    const Rect rect = WindowRectOf(node);
    // The centre is tried first, then points around it, 25 at most, so a partly covered node can
    // still be reached.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
            if (Lands(node, ScreenPointOf(rect.At({x, y}))))
                return rect.At({x, y});
    return std::nullopt;
}

bool IsTappable(const Node& node)
{
    const Handle<Widget> widget = node.GetComponent<Widget>();
    return widget && widget->TakesTaps() && widget->IsEnabled() && ReachablePoint(node);
}

} // namespace Sight
