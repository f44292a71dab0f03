#pragma once

#include "engine/ui/Widget.h"

namespace Vantrel
{

class Scene;

// Sits on the root of every scene and turns the events of its clips into sounds and life-cycle calls.
class UIEventController final : public engine::Component
{
public:
    engine::Signal<> AnimEndEvent;

    void SetScene(engine::Handle<Scene> scene) { m_scene = std::move(scene); }

    bool OnMessage(std::string_view name, std::string_view argument) override;

private:
    void OnPageIn();
    void OnPageOut();

    engine::Handle<Scene> m_scene;
};

} // namespace Vantrel
