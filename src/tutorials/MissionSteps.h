#pragma once

#include "tutorials/TutorialStepScene.h"

#include <array>

// The announcement of the missions and the ten steps of their tutorial.

// Missions have just been unlocked. Data: "callback".
class MissionTutorialUnockScene final : public TutorialStepScene
{
public:
    MissionTutorialUnockScene();

private:
    void Begin() override {}
};

// --- On the level start popup

// Shows a ready award tile and leads to Play. Data: "sceneNode1" (Play), "sceneNode2" (the tile), "callback".
class AwardTileSelectStep : public TutorialStepScene
{
protected:
    AwardTileSelectStep(const Script& script, engine::Vec2 arrowOffset, float arrowAngle);

private:
    void Begin() override;

    engine::Vec2 m_arrowOffset;
    float m_arrowAngle;
};

class MissionTutorialClockTileSelectScene final : public AwardTileSelectStep
{
public:
    MissionTutorialClockTileSelectScene();
};

class MissionTutorialStarTileSelectScene final : public AwardTileSelectStep
{
public:
    MissionTutorialStarTileSelectScene();

    void Enter(const Vantrel::SceneData& data) override;
};

// --- In a level

// Shows the board and says what its award tiles do.
class AwardTileDetailStep : public TutorialStepScene
{
protected:
    using TutorialStepScene::TutorialStepScene;

private:
    void Begin() override;
};

class MissionTutorialClockTileDetailScene final : public AwardTileDetailStep
{
public:
    MissionTutorialClockTileDetailScene();
};

class MissionTutorialStarTileDetailScene final : public AwardTileDetailStep
{
public:
    MissionTutorialStarTileDetailScene();
};

class MissionTutorialMagnetTileDetailScene final : public AwardTileDetailStep
{
public:
    MissionTutorialMagnetTileDetailScene();
};

// --- After a level

// Shows the data's "sceneNode", which cannot be used meanwhile.
class ShowNodeStep : public TutorialStepScene
{
protected:
    using TutorialStepScene::TutorialStepScene;

private:
    void Begin() override { CatchHole(DataNode("sceneNode")); }
};

class MissionTutorialNewMissionScene final : public ShowNodeStep
{
public:
    MissionTutorialNewMissionScene();
};

class MissionTutorialMissionProgressScene final : public ShowNodeStep
{
public:
    MissionTutorialMissionProgressScene();
};

class MissionTutorialMissionCompleteScene final : public ShowNodeStep
{
public:
    MissionTutorialMissionCompleteScene();
};

// --- On the map

// Leads from the mission badges, the data's "sceneNode", into the missions popup.
class MissionPopupStep : public TutorialStepScene
{
protected:
    using TutorialStepScene::TutorialStepScene;

    // The parts of the popup, in the order in which it hands them over.
    enum Part
    {
        kMission,
        kReward,
        kPlusButton,
        kBuyButtons
    };

    virtual void Explain() = 0;

    std::array<engine::NodeRef, 4> m_parts;

private:
    void Begin() override;
    void OpenMissions();
    void OnMissionSceneIn(const std::array<engine::NodeRef, 4>& parts);
};

// What a mission asks, and what it gives.
class MissionTutorialMissionDetailScene final : public MissionPopupStep
{
public:
    MissionTutorialMissionDetailScene();

private:
    void Explain() override;
};

// Coins can stand in for a mission.
class MissionTutorialMissionSkipScene final : public MissionPopupStep
{
public:
    MissionTutorialMissionSkipScene();

private:
    void Explain() override;
    void OnMissionDetail();
};
