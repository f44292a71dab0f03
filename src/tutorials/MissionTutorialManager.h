#pragma once

#include "engine/core/Services.h"
#include "level/TileType.h"

// Opens the steps of the mission tutorial.
class MissionTutorialManager : public engine::Service<MissionTutorialManager>
{
public:
    // Explains the award tile in play, once for each kind.
    void CheckTutorialInLevel(TileType awardTileType);
};
