#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"
#include "level/TileType.h"

// Opens the steps of the mission tutorial.
class MissionTutorialManager : public engine::Service<MissionTutorialManager>
{
public:
    // On the mission-complete popup, at its reward.
    void CheckTutorialMissionComplete(const engine::NodeRef& sceneNode);
    // Explains the award tile in play, once for each kind.
    void CheckTutorialInLevel(TileType awardTileType);
    // On the main screen, at the mission badges. Returns whether a step has opened.
    bool CheckTutorialMissionDetail(const engine::NodeRef& sceneNode);

    // On the level start popup: leads the player to a ready award tile, and then to Play.
    void CheckTutorialChooseLevel(const engine::NodeRef& playBorder, const engine::NodeRef& clockTilesBorder,
                                  const engine::NodeRef& starTilesBorder, engine::Action onPlay);

    // On a result popup: points at the running mission.
    void CheckTutorialLevelEnd(const engine::NodeRef& missionBorder);
};
