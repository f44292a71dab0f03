#pragma once

#include "social/results/AfterLevelPopup.h"

// The player has moved past a friend on the map, and may tell the world.
class FriendPassedScene final : public AfterLevelPopup
{
public:
    FriendPassedScene();

    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
};
