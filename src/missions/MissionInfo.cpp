/*
 * Runs one mission slot as a state machine: a mission is drawn and counts progress, is done, cools
 * down, and another is drawn. ChangeState carries out each step and swaps the event listeners
 * around it; the listeners lead back into it when the goal is reached or the cooldown ends. The
 * fields live in m_secretJson, which ToJson writes out and FromJson checks before taking over. Of
 * the steps here, only the one in OnCooldownTick saves the account.
 */
#include "missions/MissionInfo.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "missions/PlayerMissionInfo.h"

#include <algorithm>

using engine::Clock;
using engine::DateTime;
using engine::Json;
using engine::TimeSpan;
using Vantrel::EventSystem;

namespace
{

using MissionType = MissionInfo::MissionType;

// ToJson writes the fields under these keys and FromJson looks them up again, so a renamed key no
// longer matches older data.
constexpr std::string_view kIndex = "Index";
constexpr std::string_view kMissionState = "MissionState";
constexpr std::string_view kMissionType = "MissionType";
constexpr std::string_view kParam1 = "Param1";
constexpr std::string_view kParam2 = "Param2";
constexpr std::string_view kProgress = "Progress";
constexpr std::string_view kIsFirstDone = "IsFirstDone";
constexpr std::string_view kCooldownFinishTime = "CooldownFinishTime";
constexpr std::string_view kIsInitMission = "IsInitMission";
constexpr std::string_view kCreateTime = "CreateTime";

// By mission type.
constexpr std::array<std::string_view, kMissionTypeCount> kProgressEvents = {
    Events::MissionLevelFinish,  Events::MissionUseSurprise,     Events::MissionUseUndo,
    Events::MissionUseMagicWand, Events::MissionUseAdd20Seconds, Events::MissionUseShuffle,
    Events::MissionPlayMinutes,  Events::MissionMatchTiles,      Events::MissionMatchFriendTiles,
    Events::MissionPlayMinigame};

std::string_view ProgressEventOf(MissionType type)
{
    return kProgressEvents.at(static_cast<int>(type));
}

const MissionRow& RowOf(MissionType type, int slot)
{
    return DataMgr::Instance().MissionData().at(static_cast<int>(type)).at(slot);
}

// From the engine's random source, so that a draw never disturbs a deal or a replay.
MissionType DrawFrom(const std::vector<MissionType>& pool)
{
    // With four types a value of 0.6 gives index 2; the cap below turns a product that reaches 4
    // into index 3. An empty pool makes at() throw.
    const auto index = static_cast<std::size_t>(engine::Random::Instance().Value() * static_cast<float>(pool.size()));
    return pool.at(std::min(index, pool.size() - 1));
}

} // namespace

MissionInfo::MissionInfo(LocalAccount& account, int index) : m_account(account)
{
    m_secretJson.Set(kIndex, index);
    m_secretJson.Set(kMissionState, static_cast<int>(MissionState::Uninit));
    // A valid type is needed even before the first draw, because ClearEventListener looks up that
    // type's event.
    SetMissionType(MissionType::TypeUseSurprise);
    SetParam1(0);
    SetParam2(0);
    SetProgress(0);
    SetIsFirstDone(false);
    SetCooldownFinishTime(Clock::Instance().Now());
    SetIsInitMission(false);
    SetCreateTime(Clock::Instance().Now());
}

void MissionInfo::ChangeState(MissionState state)
{
    // Taken before the change: a skipped mission cannot come straight back, one that has cooled down can.
    std::vector<MissionType> pool = m_account.mPlayerMissionInfo().DrawableTypes();

    // A free tile is followed by a mission at once. The tutorial counts on the clock slot's being easy to advance.
    if (state == MissionState::Cooldown && IsInitMission())
    {
        SetIsInitMission(false);
        state = MissionState::InProgress;
        if (Index() == kClockSlot)
            pool = {MissionType::TypeMatchTiles};
    }

    // Works from the outgoing type, so it must come before ReinitInProgress draws another;
    // InitEventListener below in turn needs the new state and type.
    ClearEventListener();
    m_secretJson.Set(kMissionState, static_cast<int>(state));
    if (state == MissionState::InProgress)
        ReinitInProgress(pool);
    else if (state == MissionState::Done)
        SetIsFirstDone(true);
    else if (state == MissionState::Cooldown)
        SetCooldownFinishTime(Clock::Instance().Now() + CooldownLength());
    InitEventListener();

    // Sent last, so that handlers find the new state, goal and listeners in place.
    EventSystem::Instance().TriggerEvent(Events::MissionStateChange, Index());
}

void MissionInfo::ReinitInProgress(const std::vector<MissionType>& pool)
{
    SetMissionType(DrawFrom(pool));

    const MissionRow& row = RowOf(mMissionType(), Index());
    const int levelsPlayed =
        m_account.mPlayerLevelInfo().LevelUnlocked() - DataMgr::Instance().GameConfig().missionUnlockLevel;
    // With a base of 10, a step of 5 and a growth of 20, a player at level 45 where missions
    // unlock at 5 has played 40 levels, so the goal is 10 + 5 * 2 = 20.
    SetParam1(row.baseGoal + row.step * (levelsPlayed / row.levelGrowth));
    if (mMissionType() == MissionType::TypeWinLevelInCity)
        SetParam2(m_account.mCityUnlockInfo().CityUnlocked());

    SetProgress(0);
    // Levels won for the previous mission may count again for this one.
    m_missionLevelList.Clear();
    SetCreateTime(Clock::Instance().Now());
}

void MissionInfo::InitEventListener()
{
    EventSystem& events = EventSystem::Instance();
    if (mMissionState() == MissionState::Cooldown)
        events.AddEventListener(Events::UpdateCountdown, this, &MissionInfo::OnCooldownTick);
    // Done and Uninit listen to nothing, so progress cannot run on past the goal.
    if (mMissionState() != MissionState::InProgress)
        return;

    const std::string_view event = ProgressEventOf(mMissionType());
    // OnLevelWon takes a level and OnCount an amount. A new type whose event carries an amount
    // must be listed with OnCount, or it falls through to OnCountOne.
    switch (mMissionType())
    {
    case MissionType::TypeWinLevelInCity:
        return events.AddEventListener(event, this, &MissionInfo::OnLevelWon);
    case MissionType::TypePlayMinutes:
    case MissionType::TypeMatchTiles:
    case MissionType::TypeMatchFriendTiles:
        return events.AddEventListener(event, this, &MissionInfo::OnCount);
    default:
        return events.AddEventListener(event, this, &MissionInfo::OnCountOne);
    }
}

// Only this slot's own listeners go: another slot may be counting the same event.
void MissionInfo::ClearEventListener()
{
    EventSystem& events = EventSystem::Instance();
    const std::string_view event = ProgressEventOf(mMissionType());
    events.RemoveEventListener(event, this, &MissionInfo::OnLevelWon);
    events.RemoveEventListener(event, this, &MissionInfo::OnCount);
    events.RemoveEventListener(event, this, &MissionInfo::OnCountOne);
    events.RemoveEventListener(Events::UpdateCountdown, this, &MissionInfo::OnCooldownTick);
}

void MissionInfo::OnLevelWon(int level)
{
    const int city = DataMgr::Instance().Level(level).city;
    // Param2 is the city unlocked at the draw: with 3, wins in cities 3 and 4 count, each level
    // once per mission.
    if ((city != Param2() && city != Param2() + 1) || m_missionLevelList.Contains(level))
        return;

    m_missionLevelList.Add(level);
    OnCountOne();
}

void MissionInfo::OnCount(int amount)
{
    // With 8 of 10 done, an amount of 5 gives 10, not 13, so the equality below is enough to
    // detect the goal.
    SetProgress(std::min(Progress() + amount, Param1()));
    if (Progress() == Param1())
        ChangeState(MissionState::Done);
}

void MissionInfo::OnCooldownTick()
{
    if (mMissionState() != MissionState::Cooldown || CooldownFinishTime() > Clock::Instance().Now())
        return;
    // Saved as it is drawn: otherwise a stop would leave the slot cooling down, to draw again at the next start.
    ChangeState(MissionState::InProgress);
    m_account.Save(SaveMask::PlayerMissionInfo);
}

void MissionInfo::MoveTimesBy(TimeSpan change)
{
    // Both move by the same amount, so if the clock itself has shifted by that change, the
    // cooldown left and the mission's age stay as they were.
    SetCooldownFinishTime(CooldownFinishTime() + change);
    SetCreateTime(CreateTime() + change);
}

bool MissionInfo::LimitTimesTo(DateTime now)
{
    // A cooldown is held to one full length from now. With a length of 10 minutes, one ending in 3
    // hours is cut to 10 minutes and gives true; one ending in 4 minutes is left alone.
    if (mMissionState() != MissionState::Cooldown || CooldownFinishTime() <= now + CooldownLength())
        return false;
    SetCooldownFinishTime(now + CooldownLength());
    return true;
}

bool MissionInfo::HoldsMission() const
{
    return mMissionState() == MissionState::InProgress || (mMissionState() == MissionState::Done && !IsInitMission());
}

float MissionInfo::ProgressShare() const
{
    return Param1() > 0 ? static_cast<float>(Progress()) / static_cast<float>(Param1()) : 0;
}

TimeSpan MissionInfo::CooldownLength() const
{
    // Each slot has its own entry, and at() throws if the table has none for it.
    return TimeSpan::FromSeconds(DataMgr::Instance().GameConfig().missionCoolDownTime.at(Index()));
}

TimeSpan MissionInfo::CooldownLeft() const
{
    return std::max(CooldownFinishTime() - Clock::Instance().Now(), TimeSpan());
}

float MissionInfo::CooldownShareLeft() const
{
    const double length = CooldownLength().TotalSeconds();
    // With 150 of 600 seconds left this gives 0.25. The cap holds it at 1 when the finish time
    // lies further off than one full length.
    return length > 0 ? static_cast<float>(std::min(CooldownLeft().TotalSeconds() / length, 1.0)) : 0;
}

std::string MissionInfo::GetMissionId() const
{
    return RowOf(mMissionType(), Index()).id;
}

double MissionInfo::GetStateTime() const
{
    // Counts from the draw, not from the last change of state, because ChangeState renews
    // CreateTime only when it draws a mission.
    return (Clock::Instance().Now() - CreateTime()).TotalMinutes();
}

Json MissionInfo::ToJson() const
{
    return Json::Object({{"MissionLevelList", m_missionLevelList.ToJson()}, {"SecretJson", m_secretJson.ToJson()}});
}

void MissionInfo::FromJson(const Json& json)
{
    // Everything is built and checked in locals first, so a throw leaves the slot and its
    // listeners untouched. Without a SecretJson entry the present fields are kept.
    SecretJson fields = json.Has("SecretJson") ? m_secretJson.OverlaidWith(json["SecretJson"]) : m_secretJson;
    SecretJson levels = SecretJson::ReadArray(JsonReaders::OptionalArray(json, "MissionLevelList"));

    const auto isBelow = [&](std::string_view key, int end) { return fields[key] >= 0 && fields[key] < end; };
    const int stateCount = static_cast<int>(MissionState::Cooldown) + 1;
    // Type and state are later cast to enums, and the type also indexes tables, so numbers out of
    // range must stop here.
    if (fields[kIndex] != Index() || !isBelow(kMissionType, kMissionTypeCount) || !isBelow(kMissionState, stateCount))
        throw engine::JsonError("a mission slot has an unknown index, type or state");
    JsonReaders::RequirePlausible({fields[kParam1], fields[kParam2], fields[kProgress]});
    const int city = static_cast<int>(fields[kParam2]);
    const DataMgr& tables = DataMgr::Instance();
    // Both cities are checked because OnLevelWon accepts wins in either.
    if (fields[kMissionType] == static_cast<int>(MissionType::TypeWinLevelInCity) &&
        !(tables.HasCity(city) && tables.HasCity(city + 1)))
        throw engine::JsonError("a mission names an unknown city");

    // The old listeners hang on the old type's event, so they go before the fields are replaced.
    // No MissionStateChange is sent.
    ClearEventListener();
    m_secretJson = std::move(fields);
    m_missionLevelList = std::move(levels);
    InitEventListener();
}

int MissionInfo::Index() const
{
    return static_cast<int>(m_secretJson[kIndex]);
}

MissionInfo::MissionState MissionInfo::mMissionState() const
{
    return static_cast<MissionState>(m_secretJson[kMissionState]);
}

MissionType MissionInfo::mMissionType() const
{
    return static_cast<MissionType>(m_secretJson[kMissionType]);
}

void MissionInfo::SetMissionType(MissionType type)
{
    m_secretJson.Set(kMissionType, static_cast<int>(type));
}

int MissionInfo::Param1() const
{
    return static_cast<int>(m_secretJson[kParam1]);
}

void MissionInfo::SetParam1(int goal)
{
    m_secretJson.Set(kParam1, goal);
}

int MissionInfo::Param2() const
{
    // Meaningful only for TypeWinLevelInCity; drawing another type leaves the earlier value in
    // place.
    return static_cast<int>(m_secretJson[kParam2]);
}

void MissionInfo::SetParam2(int city)
{
    m_secretJson.Set(kParam2, city);
}

int MissionInfo::Progress() const
{
    return static_cast<int>(m_secretJson[kProgress]);
}

void MissionInfo::SetProgress(int progress)
{
    m_secretJson.Set(kProgress, progress);
}

bool MissionInfo::IsFirstDone() const
{
    return m_secretJson[kIsFirstDone] == 1;
}

void MissionInfo::SetIsFirstDone(bool isFirstDone)
{
    m_secretJson.Set(kIsFirstDone, isFirstDone);
}

bool MissionInfo::IsInitMission() const
{
    return m_secretJson[kIsInitMission] == 1;
}

void MissionInfo::SetIsInitMission(bool isInitMission)
{
    m_secretJson.Set(kIsInitMission, isInitMission);
}

DateTime MissionInfo::CooldownFinishTime() const
{
    return DateTime(m_secretJson[kCooldownFinishTime]);
}

void MissionInfo::SetCooldownFinishTime(DateTime time)
{
    // Kept as ticks, which the getter's DateTime constructor turns back into a time.
    m_secretJson.Set(kCooldownFinishTime, time.Ticks());
}

DateTime MissionInfo::CreateTime() const
{
    return DateTime(m_secretJson[kCreateTime]);
}

void MissionInfo::SetCreateTime(DateTime time)
{
    m_secretJson.Set(kCreateTime, time.Ticks());
}
