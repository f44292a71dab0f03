/*
 * Answers whether a tutorial step is finished or a feature unlocked, from two sets of flags and
 * the player's level. Flags are raised by play through SetFinish and SetUnlock or by the server's
 * masks through Merge, and neither way lowers one. The level is asked anew at each query, so
 * passing the tutorial raises no flag.
 */
#include "data/records/TutorialInfo.h"

#include "data/RecordHooks.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreExtend.h"
#include "data/tables/DataMgr.h"
#include "shell/Config.h"

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "TutorialInfo";

// In the order of the enumerations.
constexpr std::string_view kStepNames[] = {"None",           "BaseAndScore", "Welcome",     "TimeLimit",
                                           "Star",           "FreeTileSide", "FreeTileTop", "Hint",
                                           "ShopAndNewTile", "AutoHint",     "Highlight",   "Reshuffle"};
// The enumerator's value picks the flag, so the two sets do not share numbers: Hint is 7 as a step
// but 1 as an unlock.
constexpr std::string_view kUnlockNames[] = {"TimeLimit", "Hint", "AutoHint", "Highlight", "Reshuffle", "Add60Seconds"};

} // namespace

// Only a reference to the levels is kept, so they must outlive this record; LocalAccount::Records
// declares them first.
TutorialInfo::TutorialInfo(const PlayerLevelInfo& levels)
    : m_levels(levels), m_stepMap(kStepNames), m_unlockMap(kUnlockNames)
{}

bool TutorialInfo::IsFinish(TutorialStep step) const
{
    return m_stepMap.IsRaised(static_cast<int>(step)) || IsPastTutorial();
}

bool TutorialInfo::IsUnlock(UnlockType type) const
{
    return HasUnlockMark(type) || IsPastTutorial();
}

bool TutorialInfo::IsPastTutorial() const
{
    // Reaching tutorialMaxLevel is enough: with a maximum of 20, unlocking level 20 already ends
    // the tutorial.
    return !Config::ENABLE_TUTORIAL || m_levels.LevelUnlocked() >= DataMgr::Instance().GameConfig().tutorialMaxLevel;
}

void TutorialInfo::SetFinish(TutorialStep step)
{
    m_stepMap.Raise(static_cast<int>(step));
    // Raised first, so that the reported mask includes this step; the unlocks' place gets 0.
    RecordHooks::Instance().onTutorialProgress(StepMapToInt(), 0, 0);
}

void TutorialInfo::SetUnlock(UnlockType type)
{
    m_unlockMap.Raise(static_cast<int>(type));
    RecordHooks::Instance().onTutorialProgress(0, UnlockMapToInt(), 0);
}

void TutorialInfo::Merge(const Json& json)
{
    const Json* masks = json.Find("tutorialData");
    if (!masks)
        return;

    // Both masks are read before either is applied, so a read that throws changes neither set.
    const int steps = (*masks)["tutorialStep"].AsInt();
    const int unlocks = (*masks)["tutorialUnlock"].AsInt();
    m_stepMap.RaiseAll(steps);
    m_unlockMap.RaiseAll(unlocks);
}

void TutorialInfo::Save(const std::string& uidString) const
{
    const Json saved = Json::Object({{"StepMap", m_stepMap.ToJson()}, {"UnlockMap", m_unlockMap.ToJson()}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void TutorialInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        // Read into a copy, so that the steps are replaced only after the unlocks have been read
        // as well.
        NamedFlags steps(kStepNames);
        steps.FromJson(saved["StepMap"]);
        m_unlockMap.FromJson(saved["UnlockMap"]);
        m_stepMap = std::move(steps);
    });
}
