/*
 * Paints the scene in layers: world drawables, then canvases, then overlays. World drawables are
 * first collected with their screen transform and alpha and then sorted, because their order cuts
 * across the tree. Canvas nodes are drawn straight from the tree walk, parents before children,
 * with masks narrowing the renderer's clip on the way down. Transforms and alpha multiply from
 * parent to child in both walks.
 */
#include "engine/app/ScenePainter.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine
{
namespace
{

constexpr float kDipScale = 0.93f;

Drawable* EnabledDrawable(Component& component)
{
    return component.IsEnabled() ? dynamic_cast<Drawable*>(&component) : nullptr;
}

// A dip is only drawn, so that the button does not slip from under the finger.
Transform DrawnTransform(Node& node)
{
    const ButtonRef button = node.BlocksTaps() ? node.GetComponent<Button>() : nullptr;
    if (!button || !button->IsDipped())
        return node.LocalTransform();
    // The shift keeps the centre in place: with the centre at 100, it moves to 100 * 0.93 + 7 =
    // 100.
    return node.LocalTransform() * Transform::Of(node.LocalRect().Centre() * (1 - kDipScale), {kDipScale, kDipScale});
}

} // namespace

void ScenePainter::Paint(Renderer& renderer, bool isInMotion)
{
    // The whole frame is painted again for as long as the renderer reports that it waited for
    // pictures, so a pass must be repeatable.
    do
    {
        renderer.BeginFrame(isInMotion ? Renderer::Frame::InMotion : Renderer::Frame::Still);
        PaintLayers(renderer);
    } while (renderer.AwaitMissingPictures());
}

void ScenePainter::PaintLayers(Renderer& renderer)
{
    PaintWorld(renderer);
    for (const NodeRef& canvas : Canvas::All())
        PaintCanvasNode(renderer, *canvas, Camera::WorldToScreenTransform(), 1);

    Overlay overlay(renderer);
    World::Instance().ForEachTickingComponent([&](Component& component) { component.OnOverlayDraw(overlay); });
}

void ScenePainter::PaintWorld(Renderer& renderer)
{
    // Refilled on each pass, since the raw drawable pointers must not outlive the frame they were
    // collected in.
    m_worldItems.clear();
    Node& root = World::Instance().Root();
    // Canvases directly under the root are left out here, or PaintLayers would draw them twice.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (!root.ChildAt(i).GetComponent<Canvas>())
            CollectWorld(root.ChildAt(i), Camera::WorldToScreenTransform(), 1);

    // Layers compare first, then the order within a layer. The sort is stable, so equal items keep
    // tree order and a child lands on top of its parent.
    std::ranges::stable_sort(m_worldItems, [](const WorldItem& a, const WorldItem& b) {
        const int byLayer = a.drawable->SortingLayer().compare(b.drawable->SortingLayer());
        return byLayer != 0 ? byLayer < 0 : a.drawable->SortingOrder() < b.drawable->SortingOrder();
    });
    for (const WorldItem& item : m_worldItems)
        item.drawable->Draw(renderer, item.toScreen, item.alpha);
}

void ScenePainter::CollectWorld(Node& node, const Transform& parentToScreen, float parentAlpha)
{
    if (!node.IsActive())
        return;

    const Transform toScreen = parentToScreen * node.LocalTransform();
    const float alpha = parentAlpha * node.Alpha();
    for (const Owned<Component>& component : node.Components())
        if (Drawable* drawable = EnabledDrawable(*component); drawable && drawable->DrawsInWorld())
            m_worldItems.push_back({drawable, toScreen, alpha});
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectWorld(node.ChildAt(i), toScreen, alpha);
}

void ScenePainter::PaintCanvasNode(Renderer& renderer, Node& node, const Transform& parentToScreen, float parentAlpha)
{
    const float alpha = parentAlpha * node.Alpha();
    // Alpha multiplies downwards, so at zero the whole subtree is invisible and can be skipped.
    if (!node.IsActive() || alpha <= 0)
        return;

    const Transform toScreen = parentToScreen * DrawnTransform(node);
    for (const Owned<Component>& component : node.Components())
        if (Drawable* drawable = EnabledDrawable(*component))
            drawable->Draw(renderer, toScreen, alpha);

    // The node's own drawables are already painted, so a mask cuts its children and not itself.
    // The clip is remembered for the siblings that follow.
    const Rect outerClip = renderer.Clip();
    if (node.IsMask())
    {
        const Rect clip = outerClip.Intersection(toScreen(node.LocalRect()));
        // Less than a unit of room leaves nothing to show. Returning here is sound because the
        // clip has not been changed yet.
        if (clip.Width() < 1 || clip.Height() < 1)
            return;
        renderer.SetClip(clip);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        PaintCanvasNode(renderer, node.ChildAt(i), toScreen, alpha);
    if (node.IsMask())
        renderer.SetClip(outerClip);
}

} // namespace engine
