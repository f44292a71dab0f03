/*
 * Ties each tutorial step to a named flag: the step's number selects the flag, the flag's name
 * goes into the save and its bit into the mask shared with the server.
 */
#include "data/records/MissionTutorialInfo.h"

#include "data/RecordHooks.h"
#include "data/save/PrefStoreExtend.h"
#include "shell/Config.h"

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "MissionTutorialInfo";

// In the order of the enumeration.
constexpr std::string_view kStepNames[] = {
    "None",        "ClockTileSelect", "NewMission",      "MissionDetail",    "StarTileSelect", "MissionProgress",
    "MissionSkip", "StarTileDetail",  "ClockTileDetail", "MagnetTileDetail", "MissionComplete"};

} // namespace

MissionTutorialInfo::MissionTutorialInfo() : m_stepMap(kStepNames) {}

bool MissionTutorialInfo::IsFinish(TutorialStep step) const
{
    // With the tutorial switched off in Config every step counts as finished, whatever the flags
    // hold.
    return !Config::ENABLE_MISSION_TUTORIAL || m_stepMap.IsRaised(static_cast<int>(step));
}

void MissionTutorialInfo::SetFinish(TutorialStep step)
{
    // Raised before the report, so that the mask already includes this step: NewMission, number 2,
    // contributes 4.
    m_stepMap.Raise(static_cast<int>(step));
    RecordHooks::Instance().onTutorialProgress(0, 0, StepMapToInt());
}

void MissionTutorialInfo::Merge(const Json& json)
{
    // The server's bits are added to the local flags, so a step finished here stays finished even
    // if the server's mask lacks it.
    if (const Json* masks = json.Find("tutorialData"))
        m_stepMap.RaiseAll((*masks)["missionTutorialStep"].AsInt());
}

void MissionTutorialInfo::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kEntry, m_stepMap.ToJson().Dump());
}

void MissionTutorialInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) { m_stepMap.FromJson(saved); });
}
