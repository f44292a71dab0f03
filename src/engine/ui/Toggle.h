#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

// On or off, flipped by a tap. It shows its child "on" while on and its child "off" while off, where it has them.
class Toggle final : public Widget
{
public:
    // Fires on every change, by a finger or by SetOn.
    Signal<bool> ValueChanged;

    explicit Toggle(bool isOn = false) : m_isOn(isOn) {}

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnCreate() override;
    void OnTap() override { SetOn(!m_isOn); }

private:
    bool m_isOn;
};

} // namespace engine
