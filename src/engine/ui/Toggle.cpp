/*
 * Keeps the state and the two child nodes in step through SetOnSilently, which OnCreate uses to
 * show the first state without a report.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace engine
{

void Toggle::OnCreate()
{
    Widget::OnCreate();
    SetOnSilently(m_isOn);
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == m_isOn)
        return;
    // Comes before the signal, so handlers already see the new state.
    SetOnSilently(isOn);
    ValueChanged.Fire(isOn);
}

void Toggle::SetOnSilently(bool isOn)
{
    m_isOn = isOn;
    if (const NodeRef on = GetNode().FindDescendant("on"))
        on->SetActive(isOn);
    if (const NodeRef off = GetNode().FindDescendant("off"))
        off->SetActive(!isOn);
}

} // namespace engine
