/*
 * Shows a value by stretching the anchors of a child, which is switched off at zero.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"

namespace engine
{

void Slider::SetValue(float value)
{
    // A NaN fails the comparison and becomes 0.
    m_value = value > 0 ? std::min(value, 1.f) : 0;

    const NodeRef fill = GetNode().Require("fill");
    fill->SetAnchors({0, 0}, {m_value, 1});
    fill->SetActive(m_value > 0);
}

} // namespace engine
