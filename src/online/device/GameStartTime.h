#pragma once

#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"

// When loading and login began, and whether each is still being timed.
struct GameStartTime : engine::Service<GameStartTime>
{
    engine::DateTime SplashTime;
    bool IsFacebookPlay = false;
    engine::DateTime BeginPlayTime;
    bool EnableLoadingTime = false;
    bool EnableLoginTime = false;
};
