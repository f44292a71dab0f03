#pragma once

#include "engine/scene/Component.h"

namespace Vantrel
{

// Runs the slider on its node forwards to a value, over the end and round again when that value lies behind it.
class SliderUpdate final : public engine::Component
{
public:
    void init(float precent);

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::SliderRef m_sliderDownload;
    float m_targetPrecent = 0;
    float m_speed = 0;
    float m_diffPercent = 0;
};

} // namespace Vantrel
