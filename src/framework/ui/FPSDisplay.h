#pragma once

#include "engine/scene/Component.h"

namespace Vantrel
{

// Shows the frame rate in the top left corner. For a mould to carry while it is being worked on.
class FPSDisplay final : public engine::Component
{
public:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlayDraw(engine::Overlay& overlay) override;

private:
    double m_nextTime = 0;
    int m_frameCount = 0;
    int m_fps = 0;
};

} // namespace Vantrel
