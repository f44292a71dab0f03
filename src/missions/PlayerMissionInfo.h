#pragma once

#include "data/records/AccountRecord.h"
#include "data/tables/TableRows.h"
#include "missions/MissionInfo.h"

#include <array>
#include <memory>

// The account's three mission slots. They stay on the device: the game server never sees them.
class PlayerMissionInfo final : public AccountRecord
{
public:
    static constexpr int MissionCount = kMissionSlotCount;

    using Slots = std::array<std::unique_ptr<MissionInfo>, MissionCount>;

    explicit PlayerMissionInfo(LocalAccount& account);

    bool IsUnlocked() const;
    void SetIsUnlocked(bool isUnlocked);
    bool EnableTutorial() const;
    void SetEnableTutorial(bool isEnabled);

    const Slots& MissionInfos() const { return m_missionInfos; }
    MissionInfo& Slot(int index) const { return *m_missionInfos.at(index); }

    // Locks or unlocks the missions by the player's level. True when they have just unlocked at the very level that
    // opens them, which gives three free tiles and the tutorial.
    bool CheckAndUnlockMission();
    // The same for a level that has come from the game server, except that missions which open at that very level are
    // left to the level start popup, where the player is told of them as after a win.
    void CheckAndUnlockMergedMission();

    // The next slot that was completed since the level began, or null. Each is handed out once.
    MissionInfo* GetFirstDoneMission();
    // Forgets which slots were just completed.
    void CheckMissionFirstDone();

    // Whether that slot's award tile is ready to use.
    bool IsMissionFinish(int index) const;
    // Whether the level has already counted for a running mission.
    bool IsMissionLevel(int level) const;

    // The pool of the next draw: the types that no slot holds and that the player can still fulfil.
    std::vector<MissionInfo::MissionType> DrawableTypes() const;

    // For an account that is no longer the current one.
    void StopListening();

    bool MoveTimesBy(engine::TimeSpan change) override;
    bool LimitTimesTo(engine::DateTime now) override;

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    LocalAccount& m_account;
    SecretJson m_secretJson{SecretJson::Type::Object};
    Slots m_missionInfos;
};
