/*
 * Fills the cells that show a slot without selling anything. Each state handler calls its base
 * first, which brings up the right panel, and then writes what its own level adds. The Create
 * functions choose the mould and set what stays the same for the slot's whole life.
 */
#include "missions/cells/MissionReadOnlyCells.h"

#include "engine/ui/Widgets.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "missions/MissionInfo.h"
#include "missions/MissionTexts.h"

using namespace engine;
using namespace Vantrel;

void MissionPercentPan::OnStateMission()
{
    MissionSlotPan::OnStateMission();
    // The name must match the node in the moulds of these cells; the purchase cells use another
    // spelling.
    Require<Slider>("slider_mission_precent")->SetValue(Mission().ProgressShare());
    SetText("txt_mission_percent", MissionTexts::ProgressPercent(Mission()));
}

void MissionDescribedPan::OnStateMission()
{
    MissionPercentPan::OnStateMission();
    SetText("txt_mission_desc", UIUtils::GetMissionDesc(Mission()));
}

void MissionDescribedPan::OnStateDone()
{
    MissionPercentPan::OnStateDone();
    // A free tile has no mission to describe.
    SetText("txt_mission_finish_desc",
            Mission().IsInitMission() ? MissionTexts::RewardPower(Index()) : UIUtils::GetMissionDesc(Mission()));
}

NodeRef MissionCellPan::Create(Scene& scene, const NodeRef& parent, int index)
{
    const NodeRef root = CreateCell(scene, parent, index, "UI/ChooseLevelAndLevelWin/mission_cell");
    SetBoard(root, "middle");
    SetText("txt_diffcult", MissionTexts::Difficulty(index));
    return root;
}

NodeRef MissionPauseCellPan::Create(Scene& scene, const NodeRef& parent, int index)
{
    const NodeRef root = CreateCell(scene, parent, index, "UI/GameScene/mission_pause_cell");
    SetText("txt_difficult", MissionTexts::Difficulty(index));
    return root;
}

NodeRef MissionHeadPan::Create(Scene& scene, const NodeRef& parent, int index)
{
    const NodeRef root = CreateCell(scene, parent, index, "UI/MainMenu/mission_head");
    SetBoard(root, "middle");
    SetAwardIcon("img_mission_icon");
    // The whole badge is the button. The action captures nothing of the cell, so it is added
    // directly, without the Guard that SetAction puts around an action.
    Scene::AddButtonAction(root->GetComponent<Button>(), [] { SceneManager::Instance().PushScene("MissionScene"); });
    return root;
}

std::string MissionHeadPan::CooldownText() const
{
    // Whole hours only, rounded down: 1 hour 59 minutes reads as 1, and the last hour as 0. The
    // base calls this whenever it redraws the cooldown.
    return Text("time_format_h", static_cast<int>(Mission().CooldownLeft().TotalHours()));
}
