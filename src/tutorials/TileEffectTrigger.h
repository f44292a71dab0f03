#pragma once

#include "engine/scene/Component.h"

// Lets a tutorial's clips play an effect under the child that their event names.
class TileEffectTrigger final : public engine::Component
{
public:
    void TriggerEffect(std::string_view holderName);
    void TriggerStarEffect(std::string_view holderName);

    bool OnMessage(std::string_view name, std::string_view argument) override;

private:
    void Play(std::string_view mouldPath, std::string_view holderName);
};
