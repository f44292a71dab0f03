/*
 * Builds the large card of a mission slot and fills it as the slot changes. Texts and pictures
 * that depend on the slot alone are set once in Create, while the state handlers write the rest at
 * each refresh. A purchase returns no result to the card, which redraws when the slot reports its
 * change.
 */
#include "missions/cells/MissionCellLargePan.h"

#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "missions/MissionPurchases.h"
#include "missions/MissionTexts.h"

using namespace engine;
using namespace Vantrel;

NodeRef MissionCellLargePan::Create(Scene& scene, const NodeRef& parent, int index)
{
    const NodeRef root = CreateCell(scene, parent, index, "UI/Mission/mission_cell_large");
    for (const NodeRef& panel : Panels())
        SetBoard(panel, "large");
    SetText("txt_diffcult", MissionTexts::Difficulty(index));
    SetText("str_mission_used_power_up", MissionTexts::RewardPower(index));
    SetAwardIcon("img_mission_icon");
    SetAwardIcon("img_mission_icon_finish");

    BindPurchaseViews();
    SetPrice("txt_skip_mission_coins", ConsumeConst::MissionSkipCoinsId);
    SetAction("btn_skip_mission", [this] { MissionPurchases::SkipMission(Index()); });
    SetAction("btn_mission_add", [this] {
        // The event goes out first, so whatever its listeners do to the cells happens before this
        // card opens its detail view.
        EventSystem::Instance().TriggerEvent(Events::OnMissionDetail);
        OnStateMissionDetail();
    });
    return root;
}

void MissionCellLargePan::OnStateMission()
{
    MissionPurchasePan::OnStateMission();
    // Written at every refresh, since a skip brings a new mission without leaving this state.
    SetText("txt_mission_desc", UIUtils::GetMissionDesc(Mission()));
    SetText("txt_mission_percent", MissionTexts::ProgressCount(Mission()));
    ShowTriangles(true);
}

void MissionCellLargePan::OnStateCooldown()
{
    MissionPurchasePan::OnStateCooldown();
    ShowTriangles(false);
}

void MissionCellLargePan::OnStateDone()
{
    MissionPurchasePan::OnStateDone();
    ShowTriangles(true);
}

void MissionCellLargePan::ShowTriangles(bool isShown) const
{
    // The triangles are not among the panels that ShowOnly switches, so each state handler has to
    // set them.
    for (const std::string_view name : {"img_triangle1", "img_triangle2"})
    {
        Require(name)->SetActive(isShown);
        // The table has one colour for each slot, and an index outside it throws.
        Require<Image>(name)->SetColor(TriangleColors.at(Index()));
    }
}
