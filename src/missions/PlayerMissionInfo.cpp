/*
 * Owns the account's mission slots and the two flags beside them, and opens the missions once the
 * player's level is high enough. The slots hold their own state; the queries here and the pool for
 * the next draw are worked out from them at each call. Saving writes flags and slots as one entry.
 * Loading replaces the slot objects, so a pointer or reference to a slot must not be kept across
 * it.
 */
#include "missions/PlayerMissionInfo.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreExtend.h"
#include "data/tables/DataMgr.h"

#include <algorithm>

using engine::Json;

namespace
{

using MissionState = MissionInfo::MissionState;
using MissionType = MissionInfo::MissionType;

constexpr std::string_view kEntry = "PlayerMissionInfo";

constexpr std::string_view kIsUnlocked = "IsUnlocked";
constexpr std::string_view kEnableTutorial = "EnableTutorial";

PlayerMissionInfo::Slots MakeSlots(LocalAccount& account)
{
    // Each slot is told its position, so that its own index and its place in the array agree.
    PlayerMissionInfo::Slots slots;
    for (int index = 0; index < PlayerMissionInfo::MissionCount; ++index)
        slots[index] = std::make_unique<MissionInfo>(account, index);
    return slots;
}

} // namespace

PlayerMissionInfo::PlayerMissionInfo(LocalAccount& account) : m_account(account), m_missionInfos(MakeSlots(account))
{
    // Both flags get a value at once, so that the getters have one to read before anything is
    // loaded.
    SetIsUnlocked(false);
    SetEnableTutorial(false);
}

bool PlayerMissionInfo::IsUnlocked() const
{
    return m_secretJson[kIsUnlocked] == 1;
}

void PlayerMissionInfo::SetIsUnlocked(bool isUnlocked)
{
    m_secretJson.Set(kIsUnlocked, isUnlocked);
}

bool PlayerMissionInfo::EnableTutorial() const
{
    return m_secretJson[kEnableTutorial] == 1;
}

void PlayerMissionInfo::SetEnableTutorial(bool isEnabled)
{
    m_secretJson.Set(kEnableTutorial, isEnabled);
}

bool PlayerMissionInfo::CheckAndUnlockMission()
{
    const int level = m_account.mPlayerLevelInfo().LevelUnlocked();
    const int unlockLevel = DataMgr::Instance().GameConfig().missionUnlockLevel;
    const bool wasUnlocked = IsUnlocked();
    // The flag follows the level both ways. With an unlock level of 10, a level of 9 closes the
    // missions again but leaves the slots as they are, and a later arrival at 10 counts as a new
    // unlock.
    SetIsUnlocked(level >= unlockLevel);
    if (wasUnlocked || !IsUnlocked())
        return false;

    // A player who is already further on gets missions at once, and neither free tiles nor the tutorial.
    const bool isNewcomer = level == unlockLevel;
    SetEnableTutorial(isNewcomer);
    for (const auto& slot : m_missionInfos)
    {
        // Set before the state, because the event of the state change can make a cell redraw and
        // read this flag for its done view.
        slot->SetIsInitMission(isNewcomer);
        slot->ChangeState(isNewcomer ? MissionState::Done : MissionState::InProgress);
    }
    return isNewcomer;
}

void PlayerMissionInfo::CheckAndUnlockMergedMission()
{
    // With an unlock level of 10, level 9 locks, level 11 unlocks with running missions, and level
    // 10 changes nothing yet. The result can be dropped, as it is true only at the level left out
    // here.
    if (m_account.mPlayerLevelInfo().LevelUnlocked() != DataMgr::Instance().GameConfig().missionUnlockLevel)
        CheckAndUnlockMission();
}

MissionInfo* PlayerMissionInfo::GetFirstDoneMission()
{
    // Goes by slot order, not by the time of completion. Clearing the flag below lets the next
    // call find the next slot, until null ends the series.
    const auto slot = std::ranges::find_if(m_missionInfos, &MissionInfo::IsFirstDone);
    if (slot == m_missionInfos.end())
        return nullptr;

    (*slot)->SetIsFirstDone(false);
    return slot->get();
}

void PlayerMissionInfo::CheckMissionFirstDone()
{
    for (const auto& slot : m_missionInfos)
        slot->SetIsFirstDone(false);
}

bool PlayerMissionInfo::IsMissionFinish(int index) const
{
    // The range is tested before Slot, which throws for a bad index, so an index of -1 simply
    // gives false.
    return IsUnlocked() && index >= 0 && index < MissionCount && Slot(index).mMissionState() == MissionState::Done;
}

bool PlayerMissionInfo::IsMissionLevel(int level) const
{
    return std::ranges::any_of(m_missionInfos, [level](const auto& slot) {
        // The list counts only while the mission runs; a done or cooling slot does not match,
        // whatever its list holds.
        return slot->mMissionState() == MissionState::InProgress &&
               slot->mMissionType() == MissionType::TypeWinLevelInCity && slot->MissionLevelList().Contains(level);
    });
}

std::vector<MissionType> PlayerMissionInfo::DrawableTypes() const
{
    const DataMgr& tables = DataMgr::Instance();
    std::vector<MissionType> pool;
    // A row's position in the table is the number of its MissionType, so both must keep the same
    // order. A shorter table leaves the later types out of the draw.
    for (int type = 0; type < std::ssize(tables.MissionData()); ++type)
        pool.push_back(static_cast<MissionType>(type));

    for (const auto& slot : m_missionInfos)
    {
        if (slot->HoldsMission())
            std::erase(pool, slot->mMissionType());
    }
    // That mission speaks of this city and the next.
    if (!tables.HasCity(m_account.mCityUnlockInfo().CityUnlocked() + 1))
        std::erase(pool, MissionType::TypeWinLevelInCity);
    return pool;
}

void PlayerMissionInfo::StopListening()
{
    for (const auto& slot : m_missionInfos)
        slot->ClearEventListener();
}

bool PlayerMissionInfo::MoveTimesBy(engine::TimeSpan change)
{
    for (const auto& slot : m_missionInfos)
        slot->MoveTimesBy(change);
    return !m_missionInfos.empty();
}

bool PlayerMissionInfo::LimitTimesTo(engine::DateTime now)
{
    bool hasMoved = false;
    // The operator does not short-circuit, so the remaining slots are still limited after one has
    // moved.
    for (const auto& slot : m_missionInfos)
        hasMoved |= slot->LimitTimesTo(now);
    return hasMoved;
}

void PlayerMissionInfo::Save(const std::string& uidString) const
{
    Json slots = Json::Array();
    for (const auto& slot : m_missionInfos)
        slots.Add(slot->ToJson());

    const Json saved = Json::Object({{"SecretJson", m_secretJson.ToJson()}, {"MissionData", slots}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void PlayerMissionInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        const std::vector<Json>& savedSlots = saved["MissionData"].Items();
        // The saved values go into new slots first. FromJson throws on a value that does not fit,
        // and the current slots and flags are then still untouched. Surplus saved slots are
        // ignored, and slots without a saved value stay new.
        Slots slots = MakeSlots(m_account);
        for (std::size_t index = 0; index < std::min(slots.size(), savedSlots.size()); ++index)
            slots[index]->FromJson(savedSlots[index]);

        // The flags come before the move of the slots, which cannot throw, so a failure here
        // leaves the old slots in place.
        m_secretJson = m_secretJson.OverlaidWith(saved["SecretJson"]);
        m_missionInfos = std::move(slots);
    });
}
