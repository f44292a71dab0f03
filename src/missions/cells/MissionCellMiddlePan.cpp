/*
 * Runs the cell in which a ready award tile can be picked. A pick is not stored as a value here: a
 * tap sends out the slot or kNoPick, and each listening cell marks itself only if the number is
 * its own, so a new pick clears the former one. The listeners for the icon and the pick are added
 * by the state handlers, and Destroy removes them together with those of the base. Create has to
 * run first, as it finds the views that the handlers use.
 */
#include "missions/cells/MissionCellMiddlePan.h"

#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "missions/MissionTexts.h"

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr std::string_view kIconButton = "btn_mission_icon";

} // namespace

NodeRef MissionCellMiddlePan::Create(Scene& scene, const NodeRef& parent, int index)
{
    const NodeRef root = CreateCell(scene, parent, index, "UI/ChooseLevelAndLevelWin/mission_cell_middle");
    m_btnMissionIcon = Require<Button>(kIconButton);
    m_panMissionCooldownDetail = Require("pan_mission_cooldown_detail");
    m_txtCooldownDetail = Require<Label>("txt_cooldown_detail");
    m_imgMissionGet = Require("img_mission_get");

    SetBoard(root, "middle");
    SetAwardIcon(kIconButton);
    SetAwardIcon("img_mission_detail_icon");
    SetAwardIcon("btn_mission_finish_icon");

    BindPurchaseViews();
    SetAction(kIconButton, [this] { OnShowProgress(); });
    SetAction("btn_mission_add", [this] { OnStateMissionDetail(); });
    SetAction("pan_mission_finish", [this] { OnTogglePick(); });
    return root;
}

void MissionCellMiddlePan::Destroy()
{
    MissionPurchasePan::Destroy();
    EventSystem& events = EventSystem::Instance();
    // Both are removed whichever states the cell has been through. A listener left behind would
    // hold a pointer to a cell that may be gone.
    events.RemoveEventListener(Events::DisableBtnMissionIcon, this, &MissionCellMiddlePan::OnDisableIcon);
    events.RemoveEventListener(Events::ChooseMission, this, &MissionCellMiddlePan::OnChooseMission);
}

void MissionCellMiddlePan::OnStateMission()
{
    MissionPurchasePan::OnStateMission();
    SetText("txt_mission_percent", MissionTexts::ProgressPercent(Mission()));
    // The icon may have been disabled by OnDisableIcon, and this is where it becomes usable again.
    m_btnMissionIcon->SetEnabled(true);
    EventSystem::Instance().AddEventListener(Events::DisableBtnMissionIcon, this, &MissionCellMiddlePan::OnDisableIcon);
}

void MissionCellMiddlePan::OnShowProgress() const
{
    SceneManager::Instance().PushScene("MissionProgressPromptScene",
                                       {{"index", Index()}, {"transform", Require(kIconButton)}});
}

void MissionCellMiddlePan::OnDisableIcon()
{
    m_btnMissionIcon->SetEnabled(false);
}

void MissionCellMiddlePan::OnStateCooldownDetail()
{
    MissionPurchasePan::OnStateCooldownDetail();
    // Filled on opening, so that no old time stands there until the next countdown event.
    m_txtCooldownDetail->SetText(CooldownText());
}

void MissionCellMiddlePan::UpdateCountdown()
{
    MissionPurchasePan::UpdateCountdown();
    // The base starts listening for the countdown inside CreateCell, before Create has found this
    // panel, so it can still be null here.
    if (m_panMissionCooldownDetail && m_panMissionCooldownDetail->IsActiveInHierarchy())
        m_txtCooldownDetail->SetText(CooldownText());
}

void MissionCellMiddlePan::OnStateDone()
{
    MissionPurchasePan::OnStateDone();

    // Added anew each time: the level start popup drops all listeners of this event whenever it opens.
    EventSystem& events = EventSystem::Instance();
    events.AddEventListener(Events::ChooseMission, this, &MissionCellMiddlePan::OnChooseMission);
    // Comes after the listener is added, so that this cell hears its own pick. Each pick replaces
    // the one before: if slots 0 and 2 are both ready and refresh in that order, slot 2 stays
    // picked.
    events.TriggerEvent(Events::ChooseMission, Index());
}

void MissionCellMiddlePan::OnTogglePick() const
{
    // The mark itself tells whether the tile is picked. It is read before the event, whose handler
    // changes it, so the sound plays for a pick and not for its removal.
    const bool wasPicked = m_imgMissionGet->IsActive();
    EventSystem::Instance().TriggerEvent(Events::ChooseMission, wasPicked ? kNoPick : Index());
    if (!wasPicked)
        AudioManager::Instance().PlaySoundEffect("click_mission_tile");
}

void MissionCellMiddlePan::OnChooseMission(int slot)
{
    // kNoPick equals no slot index, so it clears the mark in every cell that listens.
    m_imgMissionGet->SetActive(slot == Index());
    Require("img_icon_effect")->SetActive(slot == Index());
}
