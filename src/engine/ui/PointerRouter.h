#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

namespace engine
{

class Widget;

// Hands the primary touch, the wheel and typed text to the widgets: what lies in front takes the tap.
class PointerRouter : public Service<PointerRouter>
{
public:
    // The foremost node that blocks taps at that screen point.
    static NodeRef NodeAt(Vec2 screenPoint);
    // The widget that a tap there would work.
    static Handle<Widget> TapTargetAt(Vec2 screenPoint);

    // Gives the keyboard to that field, ending the edit of another.
    void Focus(const InputFieldRef& field);
    bool HasFocus() const { return static_cast<bool>(m_focused); }

    void RunFrame();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Turn(Vec2 point, float notches);

    Handle<Widget> m_pressed;
    Handle<Widget> m_draggable;
    InputFieldRef m_focused;
    Vec2 m_pressPoint;
    bool m_isDragging = false;
};

} // namespace engine
