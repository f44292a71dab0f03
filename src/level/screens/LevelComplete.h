#pragma once

#include "level/screens/LevelPopup.h"

// Pelmuk strikes the gong for a cleared board. The level is won a few seconds later, whatever the player does.
class LevelComplete final : public LevelPopup
{
public:
    LevelComplete();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void OnCelebrated();
};
