/*
 * init measures how far the slider must run forwards, and OnFrame uses that distance up within
 * kSeconds, however long it is.
 */
#include "framework/ui/SliderUpdate.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"

namespace Vantrel
{
namespace
{
constexpr float kSeconds = 0.8f;
}

void SliderUpdate::OnCreate()
{
    m_sliderDownload = GetNode().GetComponent<engine::Slider>();
}

void SliderUpdate::init(float precent)
{
    const float value = m_sliderDownload->Value();
    m_targetPrecent = precent;
    // From 0.9 to 0.2 the way is 0.2 + 1 - 0.9 = 0.3, over the end. An equal value gives 1, a full
    // round.
    m_diffPercent = value < precent ? precent - value : precent + 1 - value;
    m_speed = m_diffPercent / kSeconds;
}

void SliderUpdate::OnFrame()
{
    if (m_diffPercent <= 0)
        return;

    const float step = std::min(m_speed * engine::Time::Delta(), m_diffPercent);
    const float value = m_sliderDownload->Value() + step;
    m_diffPercent -= step;
    // Rounding must not carry a full bar over the end.
    m_sliderDownload->SetValue(m_diffPercent <= 0 ? m_targetPrecent : value > 1 ? value - 1 : value);
}

} // namespace Vantrel
