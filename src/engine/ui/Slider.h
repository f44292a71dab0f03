#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// A progress bar. Its child "fill" is stretched from the left over the value's share of the width.
class Slider final : public Component
{
public:
    explicit Slider(float value = 0) : m_value(value) {}

    float Value() const { return m_value; }
    // Clamped to 0..1.
    void SetValue(float value);

    void OnCreate() override { SetValue(m_value); }

private:
    float m_value;
};

} // namespace engine
