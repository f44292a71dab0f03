/*
 * Gives each record a bit of its own, so that a set of records travels as one value, joined with |
 * and tested with Includes.
 */
#pragma once

// Names the records that a save writes: SaveMask::PlayerBaseInfo | SaveMask::PlayerItems.
enum class LocalAccountInfoType
{
    None = 0,
    AccountBaseInfo = 1 << 0,
    PlayerBaseInfo = 1 << 1,
    PlayerLevelInfo = 1 << 2,
    CityUnlockInfo = 1 << 3,
    FriendLevelInfo = 1 << 4,
    PlayerItems = 1 << 5,
    PlayerMissionInfo = 1 << 6,
    PlayerAchievements = 1 << 7,
    ConsumeInfo = 1 << 8,
    TutorialInfo = 1 << 9,
    MissionTutorialInfo = 1 << 10,
    LevelRankInfo = 1 << 11,
    RechargeActivityInfo = 1 << 12,
    PlayerAnalyticsInfo = 1 << 13,
    // 16384 - 1 = 16383 sets bits 0 to 13; a record added at bit 14 needs 1 << 15 here.
    All = (1 << 14) - 1
};

using SaveMask = LocalAccountInfoType;

constexpr SaveMask operator|(SaveMask a, SaveMask b)
{
    return static_cast<SaveMask>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr SaveMask& operator|=(SaveMask& a, SaveMask b)
{
    return a = a | b;
}

constexpr bool Includes(SaveMask mask, SaveMask record)
{
    // One shared bit is enough, and None matches nothing.
    return (static_cast<int>(mask) & static_cast<int>(record)) != 0;
}
