#pragma once

#include "framework/scenes/Popup.h"

// Celebrates the slot "missionInfo", then each other mission that the last level completed, and then runs "callback".
class MissionCompleteScene final : public Vantrel::Popup
{
public:
    MissionCompleteScene() : Popup("mission_complete", "UI/Mission/mission_complete") {}

    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
    void DidOut() override;

private:
    void OnPublish();

    int m_slot = 0;
    engine::Action m_callback;
    engine::Handle<Vantrel::Scene> m_screenBelow;
};
