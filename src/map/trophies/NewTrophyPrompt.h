#pragma once

#include "framework/scenes/Scene.h"

// The toast that names a new trophy. Its clip "in" is its whole appearance, after which the next toast may follow.
//
// Data: "achievementId" (text).
class NewTrophyPrompt final : public Vantrel::Scene
{
public:
    NewTrophyPrompt() : Scene("global") {}

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
};
