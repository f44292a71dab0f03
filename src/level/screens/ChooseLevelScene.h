#pragma once

#include "level/TileType.h"
#include "level/screens/LevelCard.h"

// The popup before a level: its goal, the player's best so far, the wheel's waiting prize, and the choice of a
// mission's award tile to take along. Open it with UIUtils::PushChooseLevelScene.
class ChooseLevelScene final : public LevelCard
{
public:
    ChooseLevelScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
    void DidOut() override;

    void OnPlay();

private:
    // A slot's number is also the TileType of its award.
    static constexpr int kNoMission = static_cast<int>(TileType::Normal);

    void ShowPrize();
    void ShowStarsAndTarget();
    void ShowGoal();
    void OnChooseMission(int slot) { m_chosenMissionIndex = slot; }

    int m_chosenMissionIndex = kNoMission;
};
