#pragma once

#include "level/screens/LevelPopup.h"

// Says that no reshuffle could free another pair, and ends the level.
class LevelDead final : public LevelPopup
{
public:
    LevelDead();

    void Create() override;
};
