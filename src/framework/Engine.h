#pragma once

#include "engine/scene/Component.h"

namespace Vantrel
{

// The frame driver: advances the game clock, and its node hosts the routines that must outlive any screen.
class Engine final : public engine::Component
{
public:
    // The start scene's; made on first use where there is no start scene.
    static Engine& Instance();

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Vantrel
