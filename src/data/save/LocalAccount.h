#pragma once

#include "data/save/LocalAccountInfoType.h"
#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"

#include <memory>
#include <string>

class AccountBaseInfo;
class CityUnlockInfo;
class ConsumeInfo;
class FriendLevelInfo;
class LevelRankInfo;
class MissionTutorialInfo;
class PlayerAchievements;
class PlayerAnalyticsInfo;
class PlayerBaseInfo;
class PlayerItems;
class PlayerLevelInfo;
class PlayerMissionInfo;
class RechargeActivityInfo;
class TutorialInfo;

// One player's profile: fourteen records that are saved one by one. Changing a record saves nothing; the caller saves
// with the narrowest mask. A reply that must reach this very account, even after a switch, keeps shared_from_this().
class LocalAccount : public std::enable_shared_from_this<LocalAccount>
{
public:
    LocalAccount();
    ~LocalAccount();
    LocalAccount(const LocalAccount&) = delete;
    LocalAccount& operator=(const LocalAccount&) = delete;

    AccountBaseInfo& mAccountBaseInfo() const;
    PlayerBaseInfo& mPlayerBaseInfo() const;
    PlayerLevelInfo& mPlayerLevelInfo() const;
    CityUnlockInfo& mCityUnlockInfo() const;
    FriendLevelInfo& mFriendLevelInfo() const;
    PlayerItems& mPlayerItems() const;
    PlayerMissionInfo& mPlayerMissionInfo() const;
    PlayerAchievements& mPlayerAchievements() const;
    ConsumeInfo& mConsumeInfo() const;
    TutorialInfo& mTutorialInfo() const;
    MissionTutorialInfo& mMissionTutorialInfo() const;
    LevelRankInfo& mLevelRankInfo() const;
    RechargeActivityInfo& mRechargeActivityInfo() const;
    PlayerAnalyticsInfo& mPlayerAnalyticsInfo() const;

    // False when the disk refuses.
    bool Save(SaveMask mask);
    void Load(const std::string& uidString);
    // Moves the records' local times to the offset from UTC in force, when it has changed since they were written (see
    // AccountRecord::MoveTimesBy); then brings back every time that a clock set back has left beyond what its rule
    // allows from now (see AccountRecord::LimitTimesTo). Saves the records that changed, with the offset: or the next
    // start would move them again, or begin the wait anew.
    void LimitTimesToClock();

    // True while it has hardly been saved, so that nothing is lost by giving it up for a social-network profile.
    bool IsEmpty() const;

    // The level and city progress for the game server; marks the pending levels as sent.
    engine::Json ToJson();
    // Merges the server's player object and saves nothing; the times are moved and limited as above. A record whose
    // share of it is malformed stays as it was, and the result is false.
    bool FromJson(const engine::Json& json);
    // The records that FromJson can change, for the save that follows it.
    SaveMask MergedRecords() const;

private:
    struct Records;

    // The records whose times have moved.
    SaveMask FollowZone();
    SaveMask LimitTimes();

    std::unique_ptr<Records> m_records;
    int m_count = 0;
    // The offset from UTC at which the records' local times are written. Saved beside them; an older save, which
    // lacks it, was written at the offset in force when it is loaded, as the game then assumed.
    engine::TimeSpan m_timesOffset;
};
