#pragma once

#include "data/masking/SecretJson.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

#include <string>
#include <vector>

class LocalAccount;

// One mission slot. It counts progress from the game's events until its mission is done, holds the award tile until a
// level uses it, cools down, and draws the next mission. The slot's index is also the TileType of its award.
class MissionInfo final : public engine::Object
{
public:
    enum class MissionType
    {
        TypeWinLevelInCity,
        TypeUseSurprise,
        TypeUseUndo,
        TypeMagicWand,
        TypeAddSeconds,
        TypeShuffle,
        TypePlayMinutes, // counted in seconds
        TypeMatchTiles,
        TypeMatchFriendTiles,
        TypePlayMinigame
    };

    enum class MissionState
    {
        Uninit,
        InProgress,
        Done,
        Cooldown
    };

    static constexpr int kMagnetSlot = 0;
    static constexpr int kStarSlot = 1;
    static constexpr int kClockSlot = 2;

    MissionInfo(LocalAccount& account, int index);

    // From InProgress to InProgress is a skip. Fires Events::MissionStateChange and saves nothing.
    void ChangeState(MissionState state);

    int Index() const;
    MissionState mMissionState() const;
    MissionType mMissionType() const;
    void SetMissionType(MissionType type);
    // The goal.
    int Param1() const;
    void SetParam1(int goal);
    // The first of the two cities whose levels count for TypeWinLevelInCity.
    int Param2() const;
    void SetParam2(int city);
    int Progress() const;
    void SetProgress(int progress);
    // Done, and not yet celebrated.
    bool IsFirstDone() const;
    void SetIsFirstDone(bool isFirstDone);
    // Holds the free tile of the unlock, and no real mission yet.
    bool IsInitMission() const;
    void SetIsInitMission(bool isInitMission);
    engine::DateTime CooldownFinishTime() const;
    void SetCooldownFinishTime(engine::DateTime time);
    engine::DateTime CreateTime() const;
    void SetCreateTime(engine::DateTime time);
    // The levels that have counted for TypeWinLevelInCity.
    const SecretJson& MissionLevelList() const { return m_missionLevelList; }

    // Whether its type is taken, so that no slot can draw it.
    bool HoldsMission() const;
    // From 0 to 1.
    float ProgressShare() const;
    // Never negative.
    engine::TimeSpan CooldownLeft() const;
    // From 1 when the cooldown starts to 0 at its end.
    float CooldownShareLeft() const;
    std::string GetMissionId() const;
    // Minutes since the mission was drawn.
    double GetStateTime() const;

    void MoveTimesBy(engine::TimeSpan change);
    // A cooldown ends at the latest when one begun now would end. True when its end has moved.
    bool LimitTimesTo(engine::DateTime now);

    // Listens for what its state waits for: the mission's progress, or the end of the cooldown.
    void InitEventListener();
    void ClearEventListener();

    engine::Json ToJson() const;
    // Throws, and changes nothing, unless the value is a saved slot of this index.
    void FromJson(const engine::Json& json);

private:
    engine::TimeSpan CooldownLength() const;
    void ReinitInProgress(const std::vector<MissionType>& pool);

    void OnLevelWon(int level);
    void OnCountOne() { OnCount(1); }
    void OnCount(int amount);
    void OnCooldownTick();

    LocalAccount& m_account;
    SecretJson m_secretJson{SecretJson::Type::Object};
    SecretJson m_missionLevelList{SecretJson::Type::Array};
};
