#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

// Dips while it is pressed and reports a tap. A disabled button still keeps taps from what lies behind it.
class Button final : public Widget
{
public:
    Signal<> Clicked;

    // A button that is a whole screen or a hole in one should stand still.
    void SetDips(bool dips) { m_dips = dips; }
    bool IsDipped() const { return m_dips && m_isPressed; }

    void OnPress(Vec2) override { m_isPressed = true; }
    void OnRelease() override { m_isPressed = false; }
    void OnTap() override { Clicked.Fire(); }

private:
    bool m_dips = true;
    bool m_isPressed = false;
};

} // namespace engine
