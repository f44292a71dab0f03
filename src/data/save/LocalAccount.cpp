#include "data/save/LocalAccount.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/LevelRankInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/MD5Warpper.h"
#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreWarpper.h"
#include "engine/platform/Clock.h"
#include "missions/PlayerMissionInfo.h"

#include <algorithm>

using engine::Json;
using engine::TimeSpan;

namespace
{

constexpr std::string_view kTimesOffsetEntry = "LocalTimesOffset";
// Beyond any zone's.
constexpr std::int64_t kLargestOffsetSeconds = 24 * 3600;

} // namespace

struct LocalAccount::Records
{
    explicit Records(LocalAccount& account) : levels(account), missions(account) {}

    std::vector<std::pair<SaveMask, AccountRecord*>> InSaveOrder()
    {
        return {{SaveMask::AccountBaseInfo, &identity},
                {SaveMask::PlayerBaseInfo, &player},
                {SaveMask::PlayerLevelInfo, &levels},
                {SaveMask::CityUnlockInfo, &cities},
                {SaveMask::FriendLevelInfo, &friends},
                {SaveMask::PlayerItems, &items},
                {SaveMask::PlayerMissionInfo, &missions},
                {SaveMask::PlayerAchievements, &achievements},
                {SaveMask::ConsumeInfo, &orders},
                {SaveMask::TutorialInfo, &tutorial},
                {SaveMask::MissionTutorialInfo, &missionTutorial},
                {SaveMask::LevelRankInfo, &ranks},
                {SaveMask::RechargeActivityInfo, &offer},
                {SaveMask::PlayerAnalyticsInfo, &statistics}};
    }

    // The cities come before the levels: unlocking the missions by level draws one for the open city, and a gate's
    // time depends on whether the device had reached that gate before this merge.
    std::vector<AccountRecord*> InMergeOrder()
    {
        return {&identity, &player,          &cities,       &levels, &friends,
                &tutorial, &missionTutorial, &achievements, &offer,  &statistics};
    }

    AccountBaseInfo identity;
    PlayerBaseInfo player;
    PlayerLevelInfo levels;
    CityUnlockInfo cities{levels};
    FriendLevelInfo friends;
    PlayerItems items;
    PlayerMissionInfo missions;
    PlayerAchievements achievements;
    ConsumeInfo orders;
    TutorialInfo tutorial{levels};
    MissionTutorialInfo missionTutorial;
    LevelRankInfo ranks;
    RechargeActivityInfo offer;
    PlayerAnalyticsInfo statistics{player, levels};
};

LocalAccount::LocalAccount()
    : m_records(std::make_unique<Records>(*this)), m_timesOffset(engine::Clock::Instance().UtcOffset())
{}

LocalAccount::~LocalAccount() = default;

AccountBaseInfo& LocalAccount::mAccountBaseInfo() const
{
    return m_records->identity;
}

PlayerBaseInfo& LocalAccount::mPlayerBaseInfo() const
{
    return m_records->player;
}

PlayerLevelInfo& LocalAccount::mPlayerLevelInfo() const
{
    return m_records->levels;
}

CityUnlockInfo& LocalAccount::mCityUnlockInfo() const
{
    return m_records->cities;
}

FriendLevelInfo& LocalAccount::mFriendLevelInfo() const
{
    return m_records->friends;
}

PlayerItems& LocalAccount::mPlayerItems() const
{
    return m_records->items;
}

PlayerMissionInfo& LocalAccount::mPlayerMissionInfo() const
{
    return m_records->missions;
}

PlayerAchievements& LocalAccount::mPlayerAchievements() const
{
    return m_records->achievements;
}

ConsumeInfo& LocalAccount::mConsumeInfo() const
{
    return m_records->orders;
}

TutorialInfo& LocalAccount::mTutorialInfo() const
{
    return m_records->tutorial;
}

MissionTutorialInfo& LocalAccount::mMissionTutorialInfo() const
{
    return m_records->missionTutorial;
}

LevelRankInfo& LocalAccount::mLevelRankInfo() const
{
    return m_records->ranks;
}

RechargeActivityInfo& LocalAccount::mRechargeActivityInfo() const
{
    return m_records->offer;
}

PlayerAnalyticsInfo& LocalAccount::mPlayerAnalyticsInfo() const
{
    return m_records->statistics;
}

bool LocalAccount::Save(SaveMask mask)
{
    const std::string uidString = mAccountBaseInfo().UidString();
    for (const auto& [bit, record] : m_records->InSaveOrder())
    {
        if (Includes(mask, bit))
            record->Save(uidString);
    }
    // In seconds. With every save, so that it holds for whatever records a save leaves as they were.
    PrefStoreExtend::SaveToKey(uidString, kTimesOffsetEntry,
                               Json(m_timesOffset.Ticks() / TimeSpan::kTicksPerSecond).Dump());
    PrefStoreWarpper::SetInt(MD5Warpper::Encrypt(uidString), m_count++);
    return PrefStoreWarpper::Save();
}

void LocalAccount::LimitTimesToClock()
{
    // In this order: a time that only a change of zone has left ahead of the clock is no clock set back.
    SaveMask moved = FollowZone();
    moved |= LimitTimes();
    if (moved != SaveMask::None)
        Save(moved);
}

SaveMask LocalAccount::FollowZone()
{
    const TimeSpan offset = engine::Clock::Instance().UtcOffset();
    if (offset == m_timesOffset)
        return SaveMask::None;

    const TimeSpan change = offset - m_timesOffset;
    m_timesOffset = offset;
    SaveMask moved = SaveMask::None;
    for (const auto& [bit, record] : m_records->InSaveOrder())
    {
        if (record->MoveTimesBy(change))
            moved |= bit;
    }
    return moved;
}

SaveMask LocalAccount::LimitTimes()
{
    const engine::DateTime now = engine::Clock::Instance().Now();
    SaveMask moved = SaveMask::None;
    for (const auto& [bit, record] : m_records->InSaveOrder())
    {
        if (record->LimitTimesTo(now))
            moved |= bit;
    }
    return moved;
}

void LocalAccount::Load(const std::string& uidString)
{
    m_count = PrefStoreWarpper::GetInt(MD5Warpper::Encrypt(uidString));
    for (const auto& [bit, record] : m_records->InSaveOrder())
        record->Load(uidString);

    m_timesOffset = engine::Clock::Instance().UtcOffset();
    PrefStoreExtend::ReadJsonEntry(uidString, kTimesOffsetEntry, [this](const Json& saved) {
        const std::int64_t seconds = saved.AsLong();
        if (seconds < -kLargestOffsetSeconds || seconds > kLargestOffsetSeconds)
            throw engine::JsonError("no zone is that far from UTC");
        m_timesOffset = TimeSpan(seconds * TimeSpan::kTicksPerSecond);
    });
}

bool LocalAccount::IsEmpty() const
{
    return m_count < 2;
}

Json LocalAccount::ToJson()
{
    Json upload = mPlayerLevelInfo().ToJson();
    const Json cities = mCityUnlockInfo().ToJson();
    for (const auto& [key, value] : cities.Members())
        upload.Set(key, value);
    return upload;
}

bool LocalAccount::FromJson(const Json& json)
{
    // A reply can come in the frame in which the zone or its summer time has changed, before that frame has moved the
    // times: merged and limited at the offset in force, they would be moved once more afterwards. Every record that
    // moves is one that the save after the merge includes.
    FollowZone();
    bool isWhole = json.IsObject();
    for (AccountRecord* record : m_records->InMergeOrder())
        isWhole &= record->FromJson(json);
    // After the levels: whether a gate's time counts depends on the merged frontier.
    LimitTimes();
    return isWhole;
}

SaveMask LocalAccount::MergedRecords() const
{
    // A merged level can unlock the missions, and so draw them.
    SaveMask merged = SaveMask::PlayerMissionInfo;
    const std::vector<AccountRecord*> records = m_records->InMergeOrder();
    for (const auto& [bit, record] : m_records->InSaveOrder())
    {
        if (std::ranges::find(records, record) != records.end())
            merged |= bit;
    }
    return merged;
}
