#pragma once

#include "framework/scenes/Popup.h"

// A speech bubble beside the node that the data names as "transform". Any tap closes it.
class MissionPromptScene : public Vantrel::Popup
{
public:
    MissionPromptScene(std::string cacheGroupName, std::string mouldPath, engine::Vec2 offset);

    void Enter(const Vantrel::SceneData& data) override;

private:
    engine::Vec2 m_offset;
};

// What the mission of the slot "index" asks, and how far along it is.
class MissionProgressPromptScene final : public MissionPromptScene
{
public:
    MissionProgressPromptScene();

    void Enter(const Vantrel::SceneData& data) override;
};

// Names the city in which the missions open.
class MissionUnlockPromptScene final : public MissionPromptScene
{
public:
    MissionUnlockPromptScene();

    void Enter(const Vantrel::SceneData& data) override;
};
