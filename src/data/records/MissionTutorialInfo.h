/*
 * Declares the account record that keeps finished tutorial steps as flags and can give them as one
 * number.
 */
#pragma once

#include "data/records/AccountRecord.h"
#include "data/records/NamedFlags.h"

// The finished steps of the mission tutorial.
class MissionTutorialInfo final : public AccountRecord
{
public:
    // A step's number is both the index of its name and its bit in the mask. Inserting or
    // reordering steps would change the meaning of the masks already stored, so a new one belongs
    // at the end of both lists.
    enum class TutorialStep
    {
        None,
        ClockTileSelect,
        NewMission,
        MissionDetail,
        StarTileSelect,
        MissionProgress,
        MissionSkip,
        StarTileDetail,
        ClockTileDetail,
        MagnetTileDetail,
        MissionComplete
    };

    MissionTutorialInfo();

    bool IsFinish(TutorialStep step) const;
    // Reports to the game server and saves nothing.
    void SetFinish(TutorialStep step);

    NamedFlags& StepMap() { return m_stepMap; }
    // ClockTileSelect and NewMission alone give 2 + 4 = 6.
    int StepMapToInt() const { return m_stepMap.ToMask(); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;

    NamedFlags m_stepMap;
};
