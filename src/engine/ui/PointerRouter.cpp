/*
 * Finds the foremost node under the pointer and turns the frame's input into calls on widgets.
 * Press picks two targets, one for taps and one for drags, which may differ, as with a button
 * inside a scroll view. Move gives up the tap once the touch becomes a drag, and Release ends
 * whatever is left. Focus keeps at most one field in editing.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace engine
{
namespace
{

constexpr float kDragThreshold = 14; // canvas units
constexpr float kPinchPerNotch = 0.1f;

// The point is in the space of the node's parent.
NodeRef Foremost(Node& node, Vec2 point)
{
    // A scale of zero has no inverse, so such a node is passed over with all its children.
    if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0)
        return {};

    const Vec2 local = node.LocalTransform().Inverse()(point);
    const bool isInside = node.LocalRect().Contains(local);
    // Later children lie in front, so they are tried first, and before the node itself. Unless the
    // node is a mask, children that reach outside its rectangle can be hit too.
    if (isInside || !node.IsMask())
        for (std::size_t i = node.ChildCount(); i-- > 0;)
            if (const NodeRef hit = Foremost(node.ChildAt(i), local))
                return hit;
    return isInside && node.BlocksTaps() ? &node : nullptr;
}

bool IsInteractive(NodeRef node)
{
    // One node that is not interactive switches off everything below it.
    for (; node; node = node->Parent())
        if (!node->IsInteractive())
            return false;
    return true;
}

// The nearest widget of that sort at or above the node; empty when that one is not working.
Handle<Widget> NearestWidget(NodeRef node, bool (Widget::*isOfSort)() const)
{
    // The search ends at the first widget of the sort even if it is disabled, so a disabled button
    // does not pass its tap to a widget further up.
    for (; node; node = node->Parent())
        if (const Handle<Widget> widget = node->GetComponent<Widget>(); widget && (*widget.*isOfSort)())
            return widget->IsEnabled() && IsInteractive(node) ? widget : nullptr;
    return {};
}

} // namespace

NodeRef PointerRouter::NodeAt(Vec2 screenPoint)
{
    const std::vector<NodeRef> canvases = Canvas::All();
    // Canvases come lowest first, so the walk runs backwards.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (const NodeRef hit = Foremost(**canvas, Camera::ScreenToWorld(screenPoint)))
            return hit;
    return {};
}

Handle<Widget> PointerRouter::TapTargetAt(Vec2 screenPoint)
{
    return NearestWidget(NodeAt(screenPoint), &Widget::TakesTaps);
}

void PointerRouter::Focus(const InputFieldRef& field)
{
    // Without this, a tap on the field being edited would fire its EndEdit.
    if (field == m_focused)
        return;
    // m_focused already holds the new field when the old one fires EndEdit, so a handler that asks
    // HasFocus gets the new state.
    if (const InputFieldRef previous = std::exchange(m_focused, field))
        previous->SetEditing(false);
    if (field)
        field->SetEditing(true);
}

void PointerRouter::RunFrame()
{
    const Input& input = Input::Instance();
    const Vec2 point = input.PointerPosition();

    // Comes before the press, so text typed in the frame of a tap elsewhere still reaches the
    // field.
    if (m_focused && !input.TypedText().empty())
        m_focused->Type(input.TypedText());
    if (input.WheelNotches() != 0)
        Turn(point, input.WheelNotches());

    if (input.PointerWentDown())
        Press(point);
    else if (input.IsPointerDown())
        Move(point);
    else if (input.PointerWentUp())
        Release(point);
}

void PointerRouter::Press(Vec2 point)
{
    const NodeRef hit = NodeAt(point);
    // Set by the node rather than the widget: a plain panel that blocks taps counts as user
    // interface too.
    Input::Instance().SetPointerOverUi(static_cast<bool>(hit));
    m_pressPoint = point;
    m_isDragging = false;
    m_pressed = NearestWidget(hit, &Widget::TakesTaps);
    m_draggable = NearestWidget(hit, &Widget::TakesDrags);

    // A press on nothing also ends an edit, as an empty m_pressed differs from the focused field.
    if (m_pressed.Get() != m_focused.Get())
        Focus({});
    if (m_pressed)
        m_pressed->OnPress(Camera::ScreenToWorld(point));
    // A finger laid on moving content holds it.
    if (m_draggable)
        m_draggable->OnDragBegin(Camera::ScreenToWorld(point));
}

void PointerRouter::Move(Vec2 point)
{
    if (!m_draggable)
        return;

    // On a screen 2048 pixels high the factor is 2, so a drag begins beyond 28 pixels.
    if (!m_isDragging && (point - m_pressPoint).Length() > kDragThreshold * Canvas::ScaleFactor())
    {
        m_isDragging = true;
        // Emptying m_pressed also keeps Release from reporting a tap.
        if (const Handle<Widget> pressed = std::exchange(m_pressed, {}))
            pressed->OnRelease();
    }
    if (m_isDragging)
        m_draggable->OnDrag(Camera::ScreenToWorld(point));
}

void PointerRouter::Release(Vec2 point)
{
    if (const Handle<Widget> draggable = std::exchange(m_draggable, {}))
        draggable->OnDragEnd();

    const Handle<Widget> pressed = std::exchange(m_pressed, {});
    if (!pressed)
        return;
    pressed->OnRelease();
    // The target is looked up again where the finger lifts, so one that has slid off the widget
    // causes OnRelease but no OnTap.
    if (!Input::Instance().PointerWasCanceled() && TapTargetAt(point) == pressed)
        pressed->OnTap();
}

void PointerRouter::Turn(Vec2 point, float notches)
{
    const NodeRef hit = NodeAt(point);
    // Away from the interface, two notches give a pinch of 1.2 and minus one gives 0.9. Over a
    // node with no working widget that takes drags, the wheel does nothing.
    if (!hit)
        Input::Instance().FeedPinch(1 + notches * kPinchPerNotch);
    else if (const Handle<Widget> widget = NearestWidget(hit, &Widget::TakesDrags))
        widget->OnWheel(notches);
}

} // namespace engine
