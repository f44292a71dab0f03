#pragma once

#include "level/screens/LevelCard.h"

// The result of a lost level: play it again, or go back to the map.
class LevelLoseScene final : public LevelCard
{
public:
    LevelLoseScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void Leave();
    void PlayAgain();
};
