#pragma once

#include "engine/core/Services.h"

// The scoring numbers that are not in the designers' tables.
struct GameplayConfig : engine::Service<GameplayConfig>
{
    int s_scoreSpeedPerSec = 2; // points of a speed bonus for each second left
};
