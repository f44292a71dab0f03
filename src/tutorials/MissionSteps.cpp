/*
 * Scripts the announcement of the missions and the steps that explain them. Small base classes
 * hold the shared behaviour, and most concrete steps add no more than a script naming their mould,
 * step, screen and button. The nodes to point at come from the scene data, from the current level
 * or, for the steps on the map, from the missions popup. Those map steps run in two halves: a tap
 * opens the popup, and an event from it delivers the nodes that the explanation needs.
 */
#include "tutorials/MissionSteps.h"

#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "level/screens/LevelScene.h"
#include "missions/MissionInfo.h"

using namespace Vantrel;
using Step = MissionTutorialInfo::TutorialStep;

// The step value is left empty because this announcement is not one of the tutorial's numbered
// steps. Its Begin does nothing, so the mould and its button carry the whole scene.
MissionTutorialUnockScene::MissionTutorialUnockScene()
    : TutorialStepScene(
          {"MissionTutorialUnockScene", "UI/MissionTutorialMenu/mission_tutorial_unlock", {}, Over::Popup, "btn_cool"})
{}

AwardTileSelectStep::AwardTileSelectStep(const Script& script, engine::Vec2 arrowOffset, float arrowAngle)
    : TutorialStepScene(script), m_arrowOffset(arrowOffset), m_arrowAngle(arrowAngle)
{}

// Both nodes are uncovered together, so the player sees the award tile next to the button. The
// arrow points at the first node alone, with the offset and angle that the concrete step gave its
// constructor.
void AwardTileSelectStep::Begin()
{
    ClearDimming();
    AddAlphaBgWithObjects(DataNode("sceneNode1"), DataNode("sceneNode2"), Finishing());
    AddIndicateArrowWithObject(DataNode("sceneNode1"), m_arrowOffset, m_arrowAngle, 1);
}

MissionTutorialClockTileSelectScene::MissionTutorialClockTileSelectScene()
    : AwardTileSelectStep({"MissionTutorialClockTileSelectScene",
                           "UI/MissionTutorialMenu/mission_tutorial_clock_tile_select", Step::ClockTileSelect,
                           Over::Popup},
                          {0, 80}, 0)
{}

MissionTutorialStarTileSelectScene::MissionTutorialStarTileSelectScene()
    : AwardTileSelectStep({"MissionTutorialStarTileSelectScene",
                           "UI/MissionTutorialMenu/mission_tutorial_star_tile_select", Step::StarTileSelect,
                           Over::Popup},
                          {200, 40}, 315)
{}

void MissionTutorialStarTileSelectScene::Enter(const SceneData& data)
{
    AwardTileSelectStep::Enter(data);
    // The star mission is selected once the step has been entered. The braces turn the slot
    // constant into a plain int, which is the type the event then carries.
    EventSystem::Instance().TriggerEvent(Events::ChooseMission, int{MissionInfo::kStarSlot});
}

// Uncovers the whole board, not single tiles, so the same code serves the clock, star and magnet
// steps, whatever their tiles' positions are.
void AwardTileDetailStep::Begin()
{
    OpenHole(LevelScene::Instance()->GameArea());
}

MissionTutorialClockTileDetailScene::MissionTutorialClockTileDetailScene()
    : AwardTileDetailStep({"MissionTutorialClockTileDetailScene",
                           "UI/MissionTutorialMenu/mission_tutorial_clock_tile_detail", Step::ClockTileDetail,
                           Over::Level, "btn_ok1"})
{}

MissionTutorialStarTileDetailScene::MissionTutorialStarTileDetailScene()
    : AwardTileDetailStep({"MissionTutorialStarTileDetailScene",
                           "UI/MissionTutorialMenu/mission_tutorial_star_tile_detail", Step::StarTileDetail,
                           Over::Level, "btn_ok1"})
{}

MissionTutorialMagnetTileDetailScene::MissionTutorialMagnetTileDetailScene()
    : AwardTileDetailStep({"MissionTutorialMagnetTileDetailScene",
                           "UI/MissionTutorialMenu/mission_tutorial_magent_tile_detail", Step::MagnetTileDetail,
                           Over::Level, "btn_ok1"})
{}

MissionTutorialNewMissionScene::MissionTutorialNewMissionScene()
    : ShowNodeStep({"MissionTutorialNewMissionScene", "UI/MissionTutorialMenu/mission_tutorial_new_mission",
                    Step::NewMission, Over::Popup, "btn_got_it"})
{}

MissionTutorialMissionProgressScene::MissionTutorialMissionProgressScene()
    : ShowNodeStep({"MissionTutorialMissionProgressScene", "UI/MissionTutorialMenu/mission_tutorial_mission_progress",
                    Step::MissionProgress, Over::Popup, "btn_cool"})
{}

MissionTutorialMissionCompleteScene::MissionTutorialMissionCompleteScene()
    : ShowNodeStep({"MissionTutorialMissionCompleteScene", "UI/MissionTutorialMenu/mission_tutorial_mission_complete",
                    Step::MissionComplete, Over::Popup, "btn_of_course"})
{}

// First half of the step: the badges are uncovered, and a tap on them goes to OpenMissions, which
// opens the popup in place of the badges' own action.
void MissionPopupStep::Begin()
{
    CatchHole(DataNode("sceneNode"), [this] { OpenMissions(); });
    AddIndicateArrowWithObject(DataNode("sceneNode"), {-350, 0}, 90, 1);
}

void MissionPopupStep::OpenMissions()
{
    DimAll();
    // Listening starts before the popup is pushed, so its MissionSceneIn event cannot be missed
    // even if it is raised during the push. The dimming closes the hole over the badges in the
    // meantime.
    EventSystem::Instance().AddEventListener(Events::MissionSceneIn, this, &MissionPopupStep::OnMissionSceneIn);
    SceneManager::Instance().PushScene("MissionScene");
}

// Second half of the step. The nodes must be stored before Explain runs, because the derived steps
// read them from m_parts by the Part indices. The popup therefore has to send them in that order:
// mission, reward, plus button, buy buttons. Listening ends first, so that the explanation starts
// once.
void MissionPopupStep::OnMissionSceneIn(const std::array<engine::NodeRef, 4>& parts)
{
    EventSystem::Instance().RemoveAllEventListener(Events::MissionSceneIn);
    m_parts = parts;
    Explain();
    PlayClip("in1");
}

MissionTutorialMissionDetailScene::MissionTutorialMissionDetailScene()
    : MissionPopupStep({"MissionTutorialMissionDetailScene", "UI/MissionTutorialMenu/mission_tutorial_mission_detail",
                        Step::MissionDetail, Over::Map, "btn_great"})
{}

// Two stages: the mission is shown first, and "btn_got_it" moves the hole on to the reward. That
// button belongs to the first stage only; the one named in the script is "btn_great".
void MissionTutorialMissionDetailScene::Explain()
{
    CatchHole(m_parts[kMission]);
    AddButtonAction("btn_got_it", [this] {
        CatchHole(m_parts[kReward]);
        PlayClip("in2");
    });
}

MissionTutorialMissionSkipScene::MissionTutorialMissionSkipScene()
    : MissionPopupStep({"MissionTutorialMissionSkipScene", "UI/MissionTutorialMenu/mission_tutorial_mission_skip",
                        Step::MissionSkip, Over::Map, "btn_got_it"})
{}

void MissionTutorialMissionSkipScene::Explain()
{
    // The plus button is opened for real use, since the second stage waits for the OnMissionDetail
    // event that follows from it and has no callback on the hole.
    OpenHole(m_parts[kPlusButton]);
    AddIndicateArrowWithObject(m_parts[kPlusButton], {-100, 0}, 90, 1);
    EventSystem::Instance().AddEventListener(Events::OnMissionDetail, this,
                                             &MissionTutorialMissionSkipScene::OnMissionDetail);
}

// Moves the hole from the plus button to the buy buttons. These are caught without an action, so
// they are shown here and not used. Dropping the listener first keeps a repeated event from
// replaying the clip.
void MissionTutorialMissionSkipScene::OnMissionDetail()
{
    EventSystem::Instance().RemoveAllEventListener(Events::OnMissionDetail);
    CatchHole(m_parts[kBuyButtons]);
    PlayClip("in2");
}
