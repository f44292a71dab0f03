/*
 * Ties a cell on the screen to one mission slot. CreateCell builds the nodes and starts listening;
 * from then on a change of the slot, or Show, leads to RefreshData, which calls the virtual
 * handler of the slot's state, and that handler brings up one panel. Countdown events redraw just
 * the time left. The slot is looked up in the current account at each use, so the cell keeps no
 * pointer that a login or a load could make stale. Destroy has to be called to end the listening.
 */
#include "missions/cells/MissionSlotPan.h"

#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "missions/MissionTexts.h"
#include "missions/PlayerMissionInfo.h"

#include <fmt/format.h>

using namespace engine;
using namespace Vantrel;

namespace
{

// The names of all of a cell's panels start like this one's.
constexpr std::string_view kMissionPanel = "pan_mission";
constexpr std::string_view kCooldownPanel = "pan_mission_cooldown";

} // namespace

const NodeRef& MissionSlotPan::CreateCell(Scene& scene, const NodeRef& parent, int index, std::string_view mouldPath)
{
    // Set before anything else, as the slot lookup and the helpers for icons and boards depend on
    // it.
    m_index = index;
    const NodeRef& root = Instantiate(scene, parent, mouldPath);
    m_panels = root->Children();
    // Children with other names are left out, so switching panels does not touch them.
    std::erase_if(m_panels, [](const NodeRef& child) { return !child->Name().starts_with(kMissionPanel); });
    m_panMissionCooldown = Require(kCooldownPanel);
    m_sliderCooldown = Require<Slider>("slider_cooldown");
    m_txtCooldown = Require<Label>("txt_cooldown");

    EventSystem& events = EventSystem::Instance();
    // Listening starts after the cooldown views are found, because the countdown handler uses
    // them. Both listeners need this object to stay at its address until Destroy.
    events.AddEventListener(Events::MissionStateChange, this, &MissionSlotPan::OnMissionStateChange);
    events.AddEventListener(Events::UpdateCountdown, this, &MissionSlotPan::UpdateCountdown);
    return root;
}

void MissionSlotPan::Destroy()
{
    EventSystem& events = EventSystem::Instance();
    events.RemoveEventListener(Events::MissionStateChange, this, &MissionSlotPan::OnMissionStateChange);
    events.RemoveEventListener(Events::UpdateCountdown, this, &MissionSlotPan::UpdateCountdown);
}

void MissionSlotPan::Show(bool isShown)
{
    ObjectInstance()->SetActive(isShown);
    // A hidden cell ignores the changes of its slot, so it has to catch up when it is shown.
    if (isShown)
        RefreshData();
}

void MissionSlotPan::RefreshData()
{
    using enum MissionInfo::MissionState;
    switch (Mission().mMissionState())
    {
    case InProgress:
        return OnStateMission();
    case Cooldown:
        return OnStateCooldown();
    case Done:
        return OnStateDone();
    // A slot without a state has no panel of its own; the panels stay as they are.
    case Uninit:
        return;
    }
}

void MissionSlotPan::OnStateMission()
{
    ShowOnly(kMissionPanel);
}

void MissionSlotPan::OnStateCooldown()
{
    ShowOnly(kCooldownPanel);
    // Drawn at once rather than at the next countdown event, which would leave old values standing
    // until then.
    ShowCooldownLeft();
}

void MissionSlotPan::OnStateDone()
{
    ShowOnly("pan_mission_finish");
}

void MissionSlotPan::OnMissionStateChange(int index)
{
    // The event reaches the cells of all slots, so each one picks out its own index.
    if (index == m_index && ObjectInstance() && ObjectInstance()->IsActive())
        RefreshData();
}

void MissionSlotPan::UpdateCountdown()
{
    if (m_panMissionCooldown && m_panMissionCooldown->IsActiveInHierarchy())
        ShowCooldownLeft();
}

void MissionSlotPan::ShowCooldownLeft()
{
    m_sliderCooldown->SetValue(Mission().CooldownShareLeft());
    m_txtCooldown->SetText(CooldownText());
}

std::string MissionSlotPan::CooldownText() const
{
    const TimeSpan left = Mission().CooldownLeft();
    // Takes the total hours, not the hours within a day: a cooldown of 26 hours and 5 minutes
    // gives 26, 5 and 0.
    return Text("time_format_hms", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

const MissionInfo& MissionSlotPan::Mission() const
{
    return CurrentAccount().mPlayerMissionInfo().Slot(m_index);
}

void MissionSlotPan::ShowOnly(std::string_view panelName)
{
    // The whole name must match: "pan_mission" does not bring up "pan_mission_cooldown", though
    // the latter starts with it. A name that no panel has hides them all.
    for (const NodeRef& panel : m_panels)
        panel->SetActive(panel->Name() == panelName);
}

void MissionSlotPan::SetText(std::string_view labelName, std::string_view text) const
{
    Require<Label>(labelName)->SetText(text);
}

void MissionSlotPan::SetAction(std::string_view buttonName, Action action) const
{
    Scene::AddButtonAction(Require<Button>(buttonName), Guard(std::move(action)));
}

void MissionSlotPan::SetAwardIcon(std::string_view imageName) const
{
    Require<Image>(imageName)->SetSprite(
        UIUtils::GetIconSprite(MissionTexts::IconName(m_index), OwnerScene().CacheGroupName()));
}

void MissionSlotPan::SetBoard(const NodeRef& image, std::string_view size) const
{
    // Size "middle" and slot 1 give "board_mission_middle_1".
    const std::string name = fmt::format("board_mission_{}_{}", size, m_index);
    image->GetComponent<Image>()->SetSprite(UIUtils::GetBoardSprite(name, OwnerScene().CacheGroupName()));
}
