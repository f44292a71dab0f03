/*
 * Drives the account's records and the social PlayerData through their public calls under a
 * simulated clock, and checks what they hold, save and send. Play goes in through calls such as
 * UpdateLevel and server replies through FromJson, which merges them, while ToJson shows what is
 * still owed to the server. Where saved state matters, a test calls Save and Restart and then
 * reads CurrentAccount() afresh. The tables, the hooks, the clock and PlayerData are singletons,
 * so each test sets up what it depends on first. The tests of daily limits count on a clock that
 * starts at noon, twelve hours before the date changes.
 */
#include "data/RecordHooks.h"
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/FriendReports.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreExtend.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"
#include "framework/events/Events.h"
#include "framework/time/Watch.h"
#include "missions/PlayerMissionInfo.h"
#include "support/AccountTest.h"
#include "support/DeviceZone.h"
#include "support/EventCounter.h"
#include "support/PlayerSetup.h"

#include <gmock/gmock.h>

namespace
{

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Both are in seconds, the unit that Wait and AddSeconds take.
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

class RecordsTest : public AccountTest
{
protected:
    // Five levels of ten pairs: two in the first city, then one each in an open, a gated and a closed city.
    static void UseSmallWorld(int maxUnlockCity = 2)
    {
        // A level's number is its row's index: levels 0 and 1 lie in city 0, level 2 in city 1,
        // level 3 behind the 12-hour gate of city 2, and level 4 in city 3, which a maxUnlockCity
        // of 2 keeps closed. The expected frontiers and cities below follow from this layout.
        DataMgr& tables = DataMgr::Instance();
        std::vector<LevelRow> rows;
        for (const int city : {0, 0, 1, 2, 3})
            rows.push_back({.city = city, .star1 = 45, .star2 = 75});
        tables.SetLevelData(rows);
        tables.SetLevelPairsCount(std::vector(rows.size(), 10));
        tables.SetCityData({{.city = 0}, {.city = 1}, {.city = 2, .needUnlock = true, .unlockHour = 12}, {.city = 3}});
        // The row is copied, changed and set back whole, so the other settings keep their values.
        GameConfigRow config = tables.GameConfig();
        config.maxUnlockCity = maxUnlockCity;
        tables.SetGameConfig(config);
    }

    // These references are bound once, when the fixture is built, and account must be declared
    // first because the others are reached through it. After a Restart the tests go through
    // CurrentAccount() instead of these members.
    LocalAccount& account = CurrentAccount();
    PlayerBaseInfo& player = account.mPlayerBaseInfo();
    PlayerLevelInfo& levels = account.mPlayerLevelInfo();
    CityUnlockInfo& cities = account.mCityUnlockInfo();
    PlayerAchievements& achievements = account.mPlayerAchievements();
    PlayerAnalyticsInfo& statistics = account.mPlayerAnalyticsInfo();
};

// Lives are worked out from the one time at which they will be full. The first loss puts it at
// minute 30 and the second, at minute 10, moves it to minute 60. At minute 31 there are 29 minutes
// left, which is one missing life, and at minute 60 none is missing.
TEST_F(RecordsTest, ALifeComesBackEveryHalfHour)
{
    player.DecreaseLife();
    Wait(10 * kMinute);
    EXPECT_EQ(player.Lives(), 4);
    player.DecreaseLife();
    EXPECT_EQ(player.Lives(), 3);
    Wait(21 * kMinute);
    EXPECT_EQ(player.Lives(), 4);
    Wait(29 * kMinute);
    EXPECT_EQ(player.Lives(), 5);
}

// With five lives full, two more make seven, and a loss takes an extra one, so the full time stays
// at the present. The next two losses use up the last extra life and one ordinary life, leaving
// four. Three lives given then stop at five, since lives given below the capacity only refill it.
TEST_F(RecordsTest, ExtraLivesComeOnlyWhenFullAndAreSpentFirst)
{
    player.IncreaseLife(2);
    player.DecreaseLife();
    EXPECT_EQ(player.Lives(), 6);
    EXPECT_EQ(player.LifeFullTime(), Now());

    player.DecreaseLife();
    player.DecreaseLife();
    Wait(1);
    player.IncreaseLife(3);
    EXPECT_EQ(player.Lives(), 5);
}

TEST_F(RecordsTest, RaisingTheCapacityRefillsTheLives)
{
    struct Case
    {
        double minutesToFull;
        int extraLives;
        int livesAfter;
    };
    // With a capacity of 5, a full time 45 minutes away means two missing lives, yet raising the
    // capacity to 8 gives all 8. Extra lives are added on top only if the lives were full: 0
    // minutes and 4 extra give 12, but 100 minutes and 1 extra give 8. The row with 9000 minutes
    // lies far beyond the 150 that five lives can need.
    for (const auto [minutesToFull, extraLives, livesAfter] :
         {Case{0, 0, 8}, {45, 0, 8}, {0, 4, 12}, {100, 1, 8}, {9000, 0, 8}})
    {
        player.SetMaxLives(5);
        player.SetLifeFullTime(Now().AddMinutes(minutesToFull));
        player.SetExtraLives(extraLives);
        player.SetMaxLives(8);
        EXPECT_EQ(player.Lives(), livesAfter) << minutesToFull << " minutes, " << extraLives << " extra";
    }
}

// Two days back, the full time lies 48 hours ahead, which would stand for 96 missing lives out of
// five. The count stops at 0, and a loss at 0 must not push the full time further out.
TEST_F(RecordsTest, SettingTheClockBackNeverGivesFewerThanNoLives)
{
    const engine::DateTime fullTime = player.LifeFullTime();
    Wait(-48 * kHour);
    player.DecreaseLife();

    EXPECT_EQ(player.Lives(), 0);
    EXPECT_EQ(player.LifeFullTime(), fullTime);
}

// A clock set back, or a move to a zone further west, leaves the saved local times ahead of the clock: each wait comes
// back to the longest that its rule can begin now, and is saved so.
TEST_F(RecordsTest, TimesAheadOfTheClockComeBackToTheLongestWaitOfTheirRule)
{
    // City 2 is gated in the loaded tables too. Winning the last level before it starts the gate's
    // wait, which the assertion below confirms before anything is saved.
    const int gate = 2;
    const double ahead = (engine::DateTime(2030, 6, 1, 12) - Now()).TotalSeconds();
    Wait(ahead);
    player.DecreaseLife();
    player.SetLastMiniGameTime(Now());
    player.SetLastShowMiniGameTime(Now());
    player.SetLastShowSendSecondTime(Now());
    player.SetLastFacebookConnectTime(Now());
    account.mRechargeActivityInfo().SetLastPopupActivityTime(Now());
    ReachLevel(FirstLevelOf(gate) - 1);
    levels.UpdateLevel(levels.LevelUnlocked(), 100, DataMgr::Instance().PairsCount(levels.LevelUnlocked()));
    ASSERT_FALSE(cities.CanCityUnlock(gate));
    account.mPlayerMissionInfo().Slot(1).ChangeState(MissionInfo::MissionState::Cooldown);
    account.Save(SaveMask::All);

    Wait(-ahead);
    Restart();
    // The account is fetched inside the lambda because a Restart comes before each call. The
    // expected times are all counted from the moment of the correction, which the caller passes
    // in.
    const auto expectTimes = [](engine::DateTime corrected) {
        const auto after = [&](double seconds) { return corrected.AddSeconds(seconds).ToString(); };
        LocalAccount& restarted = CurrentAccount();
        const PlayerBaseInfo& lives = restarted.mPlayerBaseInfo();
        // The longest life wait is that of an empty stock, five lives at 30 minutes each, or 150
        // minutes. One life was lost before the clock went back, but the corrected time stands for
        // all five, hence the 0 lives checked below.
        EXPECT_EQ(lives.LifeFullTime().ToString(), after(5 * PlayerBaseInfo::kMinutesPerLife * kMinute));
        // These are times of past events, so the latest that each can be is the present.
        for (const engine::DateTime shown :
             {lives.LastMiniGameTime(), lives.LastShowMiniGameTime(), lives.LastShowSendSecondTime(),
              lives.LastFacebookConnectTime(), restarted.mRechargeActivityInfo().LastPopupActivityTime()})
            EXPECT_EQ(shown.ToString(), after(0));
        EXPECT_EQ(restarted.mCityUnlockInfo().NextCityUnlockTime().ToString(),
                  after(DataMgr::Instance().City(gate).unlockHour * kHour));
        const MissionInfo& slot = restarted.mPlayerMissionInfo().Slot(1);
        EXPECT_EQ(slot.mMissionState(), MissionInfo::MissionState::Cooldown);
        EXPECT_EQ(slot.CooldownFinishTime().ToString(),
                  after(DataMgr::Instance().GameConfig().missionCoolDownTime.at(1)));
    };
    const engine::DateTime corrected = Now();
    expectTimes(corrected);
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 0);

    Wait(10 * kMinute);
    Restart();
    // The same moment is expected ten minutes later. If the correction had not been saved, this
    // start would limit the old times again, counting from the later clock, and the waits would
    // never run down for a player who restarts often.
    expectTimes(corrected);
    // Thirty minutes and a second after the correction, the first of the five lives is back.
    Wait(20 * kMinute + 1);
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 1);
}

// A time that the account keeps names a moment. A flight, or the summer time's beginning or end, moves no wait, and
// a day is the local day of that moment in the zone in force: both in the run that meets the change and in the runs
// after it, and after a start in the new zone.
TEST_F(RecordsTest, StoredTimesKeepTheirMomentsWhenTheZoneOrItsSummerTimeChanges)
{
    // This play leaves the gate and the mission slot waiting, so that the cases below only need to
    // set new times on them.
    const int gate = 2;
    const double gateWait = DataMgr::Instance().City(gate).unlockHour * kHour;
    const double cooldown = DataMgr::Instance().GameConfig().missionCoolDownTime.at(1);
    ReachLevel(FirstLevelOf(gate) - 1);
    levels.UpdateLevel(levels.LevelUnlocked(), 100, DataMgr::Instance().PairsCount(levels.LevelUnlocked()));
    account.mPlayerMissionInfo().Slot(1).ChangeState(MissionInfo::MissionState::Cooldown);
    account.Save(SaveMask::All);

    // Each start is a local time in the zone it starts from, and isSameDay compares the saved
    // moment with the later one, both in the new zone. In the first row 08:00 in Tokyo is 15:00 on
    // 1 March in Los Angeles, the same day as 15:40. In the second row the saved local date and
    // the new one both read 2 March, yet the moment fell on 1 March there, so the days differ.
    const struct
    {
        const char* from;
        engine::DateTime start;
        const char* to;
        double later;
        bool isSameDay;
    } cases[] = {
        {"Asia/Tokyo", {2026, 3, 2, 8}, "America/Los_Angeles", 40 * kMinute, true}, // 15:40 on 1 March there
        {"Asia/Tokyo", {2026, 3, 2, 8}, "America/Los_Angeles", 18 * kHour, false},  // 09:00 on 2 March there
        {"America/Los_Angeles", {2026, 3, 2, 20}, "Asia/Tokyo", 1 * kHour, true},   // 14:00 on 3 March there
        {"America/Los_Angeles", {2026, 11, 1, 0, 50}, "America/Los_Angeles", 75 * kMinute, true}, // the clock went back
        {"America/Los_Angeles", {2026, 11, 1, 0, 30}, "America/Los_Angeles", 10 * kHour, true},
        {"Europe/Berlin", {2026, 3, 29, 1, 50}, "Europe/Berlin", 20 * kMinute, true}, // the clock went forward
        {"Europe/Berlin", {2026, 3, 28, 23, 30}, "Europe/Berlin", 10 * kHour, false},
    };
    std::optional<DeviceZone> zone;
    for (const bool isRunning : {true, false})
    {
        for (const auto& [from, start, to, later, isSameDay] : cases)
        {
            SCOPED_TRACE(testing::Message() << from << " " << start.ToString() << " to " << to << " " << later / kMinute
                                            << " minutes later" << (isRunning ? ", in the run" : ", at a start"));
            // emplace ends the former DeviceZone before it makes the next, so two never overlap.
            // The zone has to be in force before Simulate, which reads start as a local time.
            zone.emplace(from);
            engine::Clock::Instance().SetZone(engine::Clock::ZoneRule());
            engine::Clock::Instance().Simulate(start);
            LocalAccount& played = CurrentAccount();
            // The account still holds times from the case before, in that case's zone. Bringing it
            // up to date first keeps the new times below from being moved as if they belonged to
            // the old zone.
            played.LimitTimesToClock();
            PlayerBaseInfo& lives = played.mPlayerBaseInfo();
            // A full stock less one life puts the full time exactly one life's wait, 30 minutes,
            // after the start, whatever the case before left behind.
            lives.SetLifeFullTime(Now());
            lives.DecreaseLife();
            lives.SetLastMiniGameTime(Now());
            lives.SetLastShowMiniGameTime(Now());
            lives.SetLastShowSendSecondTime(Now());
            lives.SetLastFacebookConnectTime(Now());
            played.mRechargeActivityInfo().SetLastPopupActivityTime(Now());
            played.mCityUnlockInfo().SetNextCityUnlockTime(Now().AddSeconds(gateWait));
            played.mPlayerMissionInfo().Slot(1).SetCooldownFinishTime(Now().AddSeconds(cooldown));
            played.mFriendLevelInfo().Unanswered().AddGifts({"ann"});
            played.Save(SaveMask::All);
            // This gift is held by PlayerData and not by the account, so expectMoments does not
            // cover it and the running branch checks it separately.
            PlayerData::Instance().mFriendGiftInfo().SetSendTime("bo");

            // Everything is measured as time elapsed since the saved moment, which does not depend
            // on the zone. A wait still running gives a negative number: 20 minutes after the
            // start, the full time is at 20 - 30 = -10 minutes.
            const auto expectMoments = [&] {
                const LocalAccount& current = CurrentAccount();
                const PlayerBaseInfo& kept = current.mPlayerBaseInfo();
                const auto since = [](engine::DateTime time) { return (Now() - time).TotalSeconds(); };
                EXPECT_EQ(since(kept.LifeFullTime()), later - PlayerBaseInfo::kMinutesPerLife * kMinute);
                for (const engine::DateTime shown :
                     {kept.LastMiniGameTime(), kept.LastShowMiniGameTime(), kept.LastShowSendSecondTime(),
                      kept.LastFacebookConnectTime(), current.mRechargeActivityInfo().LastPopupActivityTime()})
                    EXPECT_EQ(since(shown), later);
                EXPECT_EQ(since(current.mCityUnlockInfo().NextCityUnlockTime()), later - gateWait);
                EXPECT_EQ(since(current.mPlayerMissionInfo().Slot(1).CooldownFinishTime()), later - cooldown);
                EXPECT_EQ(Vantrel::Watch::IsDayBeforeThisDay(kept.LastMiniGameTime()), !isSameDay);
                EXPECT_EQ(current.mFriendLevelInfo().Unanswered().GiftedToday().size(), isSameDay ? 1u : 0u);
            };
            zone.emplace(to);
            Wait(later);
            if (isRunning)
            {
                // As every frame does; then a save of one record alone, as a level's start makes.
                CurrentAccount().LimitTimesToClock();
                expectMoments();
                EXPECT_EQ(PlayerData::Instance().mFriendGiftInfo().IsGiftable("bo"), !isSameDay);
                // The other records were last saved by the call with SaveMask::All, before the
                // change of zone. The start that follows therefore has to bring each record over
                // by the zone it was saved in, not by one zone for the whole account.
                CurrentAccount().Save(SaveMask::PlayerBaseInfo);
            }
            Restart();
            expectMoments();
            // The second start reads what the first one left behind, so a time that was moved and
            // saved without its new zone would be moved twice and show up here.
            Restart();
            expectMoments();
        }
    }
}

// A reply that the server sends is merged in the frame in which the clocks go back, before that frame has moved the
// times: the lives, all spent a quarter of an hour before, are full no sooner.
TEST_F(RecordsTest, AMergeInTheFrameOfAZoneChangeKeepsTheMoments)
{
    std::optional<DeviceZone> zone(std::in_place, "America/Los_Angeles");
    engine::Clock::Instance().SetZone(engine::Clock::ZoneRule());
    engine::Clock::Instance().Simulate(engine::DateTime(2026, 11, 1, 1, 50));
    account.LimitTimesToClock();
    // The full time is first set to the present, so that emptying the stock gives a known wait of
    // five lives, 150 minutes from 01:50, which is 04:20 by summer time.
    player.SetLifeFullTime(Now());
    while (player.Lives() > 0)
        player.DecreaseLife();
    account.Save(SaveMask::PlayerBaseInfo);
    const double full = (player.LifeFullTime() - Now()).TotalMinutes();

    Wait(15 * kMinute);
    // 15 minutes after 01:50 the clock reads 01:05, an hour back. The assertion makes sure that
    // the offset really changed, as the rest proves nothing otherwise.
    ASSERT_EQ(engine::Clock::Instance().UtcOffset().TotalHours(), -8);
    // The reply holds coins alone, yet merging and saving must not mark the times as belonging to
    // the new offset while they are still in the old one. Left at 04:20, the full time would seem
    // 195 minutes away from 01:05. Moved to 03:20, it is 135 away, which is full - 15.
    // LimitTimesToClock has to stay last here, since that order is what is being tested.
    account.FromJson(Json::Object({{"bucks", 5}}));
    account.Save(account.MergedRecords());
    account.LimitTimesToClock();
    EXPECT_EQ((CurrentAccount().mPlayerBaseInfo().LifeFullTime() - Now()).TotalMinutes(), full - 15);
    Restart();
    EXPECT_EQ((CurrentAccount().mPlayerBaseInfo().LifeFullTime() - Now()).TotalMinutes(), full - 15);
}

// The same for a wait that the server's copy brings: here from a device that is seventeen hours further east.
TEST_F(RecordsTest, AGateFromTheServerWaitsNoLongerThanItsOwnTime)
{
    UseSmallWorld();
    // The eastern clock is 17 hours ahead and the gate takes 12, so the time arrives 29 hours
    // ahead of this device and has to come back to 12.
    const engine::DateTime eastern = Now().AddHours(17 + 12);
    account.FromJson(
        Json::Object({{"levelUnlocked", 3}, {"cityUnlocked", 1}, {"nextCityUnlockTime", eastern.Ticks()}}));
    ASSERT_EQ(levels.LevelUnlocked(), 3);

    EXPECT_EQ(cities.NextCityUnlockTime(), Now().AddHours(12));
    EXPECT_EQ(account.ToJson()["nextCityUnlockTime"].AsLong(), Now().AddHours(12).Ticks());
    // The shortened time differs from what is on disk, so the record must be among those that the
    // caller is told to save.
    EXPECT_TRUE(Includes(account.MergedRecords(), SaveMask::CityUnlockInfo));
}

TEST_F(RecordsTest, TheServerSetsTheCoinsAndTheWantedReplays)
{
    const EventCounter refreshes(Events::RefreshCoins);
    account.FromJson(Parse(R"({"bucks": 30, "isPay": 2, "replayConfig": [4]})"));
    // An empty list does not take back the replay of level 4, and a reply without coins raises no
    // second RefreshCoins. An isPay of 2 does not make a paid user.
    account.FromJson(Parse(R"({"replayConfig": []})"));

    EXPECT_EQ(player.Coins(), 30);
    EXPECT_EQ(refreshes.Count(), 1);
    EXPECT_FALSE(player.IsPaidUser());
    EXPECT_TRUE(player.IsInReplayConfig(4));
}

TEST_F(RecordsTest, OnlyAWinAtTheFrontierMovesIt)
{
    UseSmallWorld();
    const EventCounter unlocks(Events::NewLevelUnlock);
    std::vector<std::int64_t> reported;
    // The hook gets the sum of the best scores. Level 0 gives 500, the 300 beats nothing and is
    // not reported, 100 on level 1 makes 600, and 700 on level 0 makes 800. A score counts even on
    // a level beyond the frontier.
    RecordHooks::Instance().onNewBestScore = [&](std::int64_t total) { reported.push_back(total); };

    EXPECT_TRUE(GameUtils::IsLevelFirstPlayer(0));
    levels.UpdateLevel(0, 500, 4);
    EXPECT_FALSE(GameUtils::IsLevelFirstPlayer(0));
    // Four pairs out of ten are a result but not a win.
    EXPECT_EQ(levels.LevelUnlocked(), 0);

    levels.UpdateLevel(0, 300, 5);
    levels.UpdateLevel(1, 100, 0);
    levels.UpdateLevel(0, 700, 10);

    EXPECT_EQ(levels.LevelUnlocked(), 1);
    EXPECT_EQ(unlocks.Count(), 1);
    EXPECT_THAT(reported, ElementsAre(500, 600, 800));
}

TEST_F(RecordsTest, TheFrontierStopsBeforeAClosedCityAndAtTheEndOfTheTable)
{
    // With city 3 closed the frontier stops at level 3, the last level of city 2. With cities
    // allowed up to 9 it stops at level 4, the last row, although the loop also plays level 5. The
    // second round continues from the frontier of the first.
    for (const auto& [maxUnlockCity, frontier] : {std::pair{2, 3}, {9, 4}})
    {
        UseSmallWorld(maxUnlockCity);
        for (int level = 0; level <= 5; ++level)
            levels.UpdateLevel(level, 100, 10);
        EXPECT_EQ(levels.LevelUnlocked(), frontier);
    }
}

TEST_F(RecordsTest, ResultsBeyondTheListsLandAtTheirOwnLevel)
{
    UseSmallWorld();
    // The lists grow up to the highest valid level touched, here to five entries for level 4, and
    // the gaps read as 0. Level -1 and level 2000000000 are dropped, as is the frontier of
    // 2000000000, so no list is sized by a number from a reply. Level 4 is not sent back because
    // the server already has it.
    levels.AddLevelCount(2);
    levels.AddLevelCount(2);
    levels.UpdateLevel(2, 250, 3);
    levels.UpdateLevel(-1, 9, 9);
    account.FromJson(
        Parse(R"({"levelUnlocked": 2000000000, "levelInfoData": [[4, 40, 4, 7], [2000000000, 1, 1, 1]]})"));

    EXPECT_EQ(levels.ScoreList().Count(), 5);
    EXPECT_EQ(levels.BestScore(0), 0);
    EXPECT_EQ(levels.GetLevelCount(4), 7);
    EXPECT_EQ(levels.ToJson(), Parse(R"({"levelInfoData": [["2", 250, 3, 1]], "levelUnlocked": 0})"));
}

TEST_F(RecordsTest, AResultStaysPendingUntilAnUploadThatCarriedItIsAcknowledged)
{
    levels.UpdateLevel(0, 100, 0);
    levels.UpdateLevel(1, 100, 0);
    // Building an upload does not settle anything: with no acknowledgement, the next ToJson
    // carries both results again.
    levels.ToJson();
    EXPECT_EQ(levels.ToJson()["levelInfoData"].Size(), 2) << "the first upload failed";

    levels.UpdateLevel(1, 200, 0);
    // The acknowledgement covers the results as the last upload carried them. Level 0 is settled,
    // while level 1 rose from 100 to 200 after the upload was built and stays pending.
    levels.ClearUpdateIndexSet();
    EXPECT_EQ(account.ToJson()["levelInfoData"], Parse(R"([["1", 200, 0, 0]])"));
    levels.ClearUpdateIndexSet();
    EXPECT_FALSE(levels.NeedSync());
}

TEST_F(RecordsTest, AMergeKeepsTheBetterResultAndOwesTheServerWhatItLacks)
{
    UseSmallWorld();
    for (int level = 0; level < 3; ++level)
        levels.UpdateLevel(level, 800, 10);
    // This settles everything, so that whatever is pending after the merge comes from the merge.
    levels.ToJson();
    levels.ClearUpdateIndexSet();

    account.FromJson(Parse(R"({"levelUnlocked": 2, "levelInfoData": [[0, 500, 10, 0], [1, 900, 10, 0]]})"));

    EXPECT_EQ(levels.BestScore(1), 900);
    // Level 0 is owed because 800 beats the server's 500, and level 2 because the server has no
    // entry for it. Level 1 took the server's 900 and owes nothing. The frontier stays at 3,
    // although the server says 2.
    EXPECT_EQ(levels.ToJson(),
              Parse(R"({"levelInfoData": [["0", 800, 10, 0], ["2", 800, 10, 0]], "levelUnlocked": 3})"));
}

TEST_F(RecordsTest, AGatedCityOpensAfterItsWait)
{
    UseSmallWorld();
    for (int level = 0; level < 3; ++level)
        levels.UpdateLevel(level, 100, 10);
    EXPECT_EQ(cities.CityUnlocked(), 1);

    // The wait began with the win on level 2. The server's lower city does not close city 1 again,
    // and its 20 hours do not lengthen the gate's own 12, so UnlockNewCity refuses one second
    // before the 12 hours are over and succeeds on the last.
    account.FromJson(Json::Object({{"cityUnlocked", 0}, {"nextCityUnlockTime", Now().AddHours(20).Ticks()}}));
    Wait(12 * kHour - 1);
    cities.UnlockNewCity(2, false);
    EXPECT_EQ(cities.CityUnlocked(), 1);
    Wait(1);
    cities.UnlockNewCity(2, false);
    EXPECT_EQ(cities.CityUnlocked(), 2);
}

TEST_F(RecordsTest, ThreeDifferentFriendsOpenAGate)
{
    const EventCounter tickets(Events::RefreshCityUnlockFriend);
    // The hour's wait keeps time from opening the gate, so only the tickets can.
    cities.SetNextCityUnlockTime(Now().AddHours(1));
    for (const char* sender : {"ann", "ann", "bo"})
        cities.AddCityUnlockFriend(2, sender);
    EXPECT_FALSE(cities.CanCityUnlock(2));

    // Locally there are two senders, as the second ticket from "ann" does not count. The merge
    // adds "cy" as the third and drops "di", and "ed" comes too late. Tickets count for their own
    // city alone, so city 4 stays shut.
    account.FromJson(Parse(R"({"listRecievedFriendTicketInfo": [{"city": 2, "tokenList": ["bo", "cy", "di"]}]})"));
    cities.AddCityUnlockFriend(2, "ed");

    EXPECT_TRUE(cities.CanCityUnlock(2));
    EXPECT_FALSE(cities.CanCityUnlock(4));
    EXPECT_EQ(cities.UnlockFriendMapToString(2), "ann,bo,cy");
    EXPECT_EQ(tickets.Count(), 2);
}

TEST_F(RecordsTest, ATicketIsUnreportedUntilTheServerHasHeardOfIt)
{
    for (const char* sender : {"ann", "bo", "ann"})
        cities.AddCityUnlockFriend(2, sender);
    EXPECT_THAT(cities.UnreportedTicketSenders(2), ElementsAre("ann", "bo"));
    EXPECT_EQ(cities.ReportedTicketCount(2), 0u);

    // The server's list marks "bo" as reported and brings in "cy", who counts as reported at once.
    // Only "ann" is left to report, until SetTicketsReported names her and makes it three.
    account.FromJson(Parse(R"({"listRecievedFriendTicketInfo": [{"city": 2, "tokenList": ["bo", "cy"]}]})"));
    EXPECT_THAT(cities.UnreportedTicketSenders(2), ElementsAre("ann"));
    EXPECT_EQ(cities.ReportedTicketCount(2), 2u);

    cities.AddCityUnlockFriend(3, "di");
    cities.SetTicketsReported(2, {"ann"});
    EXPECT_THAT(cities.CitiesWithUnreportedTickets(), ElementsAre(3));
    EXPECT_EQ(cities.ReportedTicketCount(2), 3u);
}

TEST_F(RecordsTest, AGiftTheServerHasNotHeardOfBarsTheFriendForItsDayOnly)
{
    FriendReports reports;
    reports.AddGifts({"ann", "bo"});
    reports.RemoveGifts({"bo"});
    // One second before midnight the gift still counts and nothing is dropped. Two seconds later
    // GiftedToday already leaves it out, before DropEarlierGifts removes it and returns true for
    // the change.
    Wait(12 * kHour - 1);
    EXPECT_THAT(reports.GiftedToday(), ElementsAre("ann"));
    EXPECT_FALSE(reports.DropEarlierGifts());

    Wait(2);
    EXPECT_THAT(reports.GiftedToday(), IsEmpty());
    EXPECT_TRUE(reports.DropEarlierGifts());
    EXPECT_TRUE(reports.IsEmpty());

    // Saved, and read back after the clock has been set back by days.
    reports.AddGifts({"cy"});
    const Json saved = reports.ToJson();
    Wait(-3 * 24 * kHour);
    FriendReports loaded = FriendReports::FromJson(saved);
    // The gift is dated three days ahead of the clock. Limiting it to the present makes it a gift
    // of today, so it bars the friend until the next midnight and not for three more days.
    EXPECT_TRUE(loaded.LimitGiftsTo(Now()));
    EXPECT_THAT(loaded.GiftedToday(), ElementsAre("cy"));
    Wait(24 * kHour);
    EXPECT_THAT(loaded.GiftedToday(), IsEmpty());
}

TEST_F(RecordsTest, TheOfferPopsUpOnceADayWhileItLasts)
{
    RechargeActivityInfo& offer = account.mRechargeActivityInfo();
    EXPECT_EQ(offer.GetRemaingActivityTimeString(), "00:00:00");

    // The end lies 120 hours, 5 minutes and 9 seconds ahead, given in milliseconds of UTC. The
    // hours in the text run on past 24 and are not split into days.
    const std::int64_t end = engine::Clock::Instance().UtcMilliseconds() + ((120 * 60 + 5) * 60 + 9) * 1000;
    offer.FromJson(Json::Object({{"rechargeAct", Json::Object({{"actEndTime", end}, {"mouldName", "a,b,c"}})}}));
    EXPECT_EQ(offer.GetRemaingActivityTimeString(), "120:05:09");
    EXPECT_EQ(offer.MenuMouldName() + offer.CellMouldName(), "ab");

    EXPECT_TRUE(offer.ShouldPopupActivity());
    offer.SetHasPopupedActivity();
    Wait(12 * kHour - 1);
    EXPECT_FALSE(offer.ShouldPopupActivity());
    Wait(1);
    EXPECT_TRUE(offer.ShouldPopupActivity());
    // By now 132 hours have passed and the offer has ended, so a new day alone does not bring the
    // popup back.
    Wait(120 * kHour);
    EXPECT_FALSE(offer.ShouldPopupActivity());
}

TEST_F(RecordsTest, TheOfferEndsAtTheServersMomentInEveryZone)
{
    // The end is always two hours of real time after the start. Where summer time begins on the
    // way, 01:30 becomes 04:30, and where it ends, 00:30 becomes 01:30. The conversion therefore
    // has to use the offset at the end itself, not the one at the start or in 1970.
    const struct
    {
        const char* zone;
        engine::DateTime start;
        const char* localEnd;
    } cases[] = {
        {"Europe/Istanbul", {2026, 3, 1, 12}, "2026-03-01 14:00:00"},      // two hours ahead of UTC in 1970, three now
        {"Europe/Berlin", {2026, 7, 1, 12}, "2026-07-01 14:00:00"},        // summer time
        {"America/New_York", {2026, 7, 1, 12}, "2026-07-01 14:00:00"},     // summer time
        {"Europe/London", {2026, 1, 15, 12}, "2026-01-15 14:00:00"},       // an hour ahead of UTC all through 1970
        {"Europe/Berlin", {2026, 3, 29, 1, 30}, "2026-03-29 04:30:00"},    // summer time begins on the way
        {"America/New_York", {2026, 11, 1, 0, 30}, "2026-11-01 01:30:00"}, // summer time ends on the way
    };
    engine::Clock& clock = engine::Clock::Instance();
    RechargeActivityInfo& offer = account.mRechargeActivityInfo();
    for (const auto& [zone, start, localEnd] : cases)
    {
        SCOPED_TRACE(testing::Message() << zone << " " << start.ToString());
        const DeviceZone device(zone);
        clock.SetZone(engine::Clock::ZoneRule());
        clock.Simulate(start);
        // The rows jump back and forth between dates, so the last popup is put a day before each
        // start to let the offer pop up again.
        offer.SetLastPopupActivityTime(start.AddDays(-1));

        const std::int64_t end = clock.UtcMilliseconds() + 2 * 3600 * 1000;
        offer.FromJson(Json::Object({{"rechargeAct", Json::Object({{"actEndTime", end}, {"mouldName", ""}})}}));
        EXPECT_EQ(Vantrel::Watch::LongToDateTime(end).ToString(), localEnd);
        EXPECT_EQ(offer.GetRemaingActivityTimeString(), "02:00:00");
        EXPECT_TRUE(offer.ShouldPopupActivity());
        Wait(2 * kHour - 1);
        EXPECT_EQ(offer.GetRemaingActivityTimeString(), "00:00:01");
        EXPECT_TRUE(offer.IsActivityOpening());
        Wait(1);
        // The end itself is outside the offer: one second before, it is open with 00:00:01 left,
        // and at the end it is closed.
        EXPECT_EQ(clock.UtcMilliseconds(), end);
        EXPECT_EQ(offer.GetRemaingActivityTimeString(), "00:00:00");
        EXPECT_FALSE(offer.IsActivityOpening());
    }
}

TEST_F(RecordsTest, AnAchievementIsAnnouncedOnceAndOnlyWhenEarnedHere)
{
    std::vector<std::string> announced;
    RecordHooks::Instance().onAchievementCompleted = [&](const Achievement& earned) { announced.push_back(earned.Id); };
    const int target = AchievementData::Instance().GetAchievement("40001")->Target();
    const Achievement quick = AchievementData::Instance().GetAchievementByType(AchievementType::MatchTilesInTime)[0];

    // The progress stops at the target however much is added, so the upload holds the target and
    // not the sum. The upload is a flat list of pairs, a number and its progress, in which 1
    // stands for "40001".
    for (int i = 0; i < 3; ++i)
        achievements.AddAchievementProgress("40001", target - 1);
    EXPECT_EQ(achievements.ToJson(), Json::Array({1, target}));
    achievements.ClearUpdateIndexSet();

    // The server has 0 for number 1, so that progress is owed again. It completes number 2, and
    // the unknown number 777 is skipped.
    EXPECT_TRUE(achievements.FromJson(Json::Object({{"achievementData", Json::Array({1, 0, 2, 9999, 777, 5})}})));
    EXPECT_TRUE(achievements.GetAchievementCompleteFlag("40002"));
    EXPECT_EQ(achievements.ToJson(), Json::Array({1, target})) << "the server was behind";

    // One above Params[1] is too slow, while exactly Params[1] still counts.
    achievements.CheckAchievementMatchTilesInTime(quick.Params[0], quick.Params[1] + 1);
    EXPECT_FALSE(achievements.GetAchievementCompleteFlag(quick.Id));
    achievements.CheckAchievementMatchTilesInTime(quick.Params[0], quick.Params[1]);
    // "40002" is missing because its completion came from the server and was not earned here.
    EXPECT_THAT(announced, ElementsAre("40001", quick.Id));
}

TEST_F(RecordsTest, AchievementProgressBeyondThirtyTwoBitsIsMergedAndSentBackWhole)
{
    constexpr std::int64_t kLarge = 5'000'000'000;
    const std::int64_t noSuchNumber = std::numeric_limits<std::int64_t>::max();
    // 5000000000 does not fit in 32 bits and would read as 705032704 if cut down to them. The pair
    // with an impossible number is skipped, and the pair after it is still read. Unlike local
    // progress, merged progress is not cut to the target.
    EXPECT_TRUE(
        achievements.FromJson(Json::Object({{"achievementData", Json::Array({1, kLarge, noSuchNumber, 7, 2, 3})}})));
    EXPECT_EQ(achievements.GetAchievementProgress("40001"), kLarge);
    EXPECT_TRUE(achievements.GetAchievementCompleteFlag("40001"));
    EXPECT_EQ(achievements.GetAchievementProgress("40002"), 3);

    achievements.FromJson(Json::Object({{"achievementData", Json::Array({1, kLarge - 1})}}));
    EXPECT_EQ(achievements.ToJson(), Json::Array({1, kLarge})) << "the server was behind";
}

TEST_F(RecordsTest, AchievementProgressBeyondWhatTheRecordHoldsIsKeptAsItsLargest)
{
    // This is 2 to the power of 62, less one, half the range of the number sent. Saving larger
    // progress must store this limit, keep the achievement complete and leave its neighbour's 3
    // untouched.
    constexpr std::int64_t kLargestHeld = (std::int64_t{1} << 62) - 1;
    achievements.FromJson(
        Json::Object({{"achievementData", Json::Array({1, std::numeric_limits<std::int64_t>::max(), 2, 3})}}));
    account.Save(SaveMask::PlayerAchievements);
    Restart();

    PlayerAchievements& restarted = CurrentAccount().mPlayerAchievements();
    EXPECT_EQ(restarted.GetAchievementProgress("40001"), kLargestHeld);
    EXPECT_TRUE(restarted.GetAchievementCompleteFlag("40001"));
    EXPECT_EQ(restarted.GetAchievementProgress("40002"), 3);
}

TEST_F(RecordsTest, TheJournalListsItsOrdersByState)
{
    ConsumeInfo& journal = account.mConsumeInfo();
    const std::string first = journal.Create("30001", 3);
    const std::string second = journal.Create("", 0);
    const std::string third = journal.Create("", 0);
    journal.UpdateState(second);
    // UpdateState has moved the second order from Pending to Confirmed, and the rest are listed in
    // the order of their creation.
    EXPECT_EQ(journal.GetGuidsByState(ConsumeOrder::OrderState::Pending), first + "," + third);

    journal.Delete(second);
    journal.Delete("unknown");
    EXPECT_EQ(journal.GetGuidsByState(ConsumeOrder::OrderState::Confirmed), "");
    EXPECT_EQ(journal.Find(first)->Count(), 3);

    // An order saved before orders named the price row that they pay for owes nothing on the device.
    SecretJson older(SecretJson::Type::Object);
    older.Set("State", 0);
    older.Set("Count", 0);
    const std::string uid = account.mAccountBaseInfo().UidString();
    PrefStoreExtend::SaveToKey(
        uid, "ConsumeInfo",
        Json::Object({{"older", Json::Object({{"SecretJson", older.ToJson()}, {"ItemId", ""}})}}).Dump());
    // Load replaces the journal in memory: this order was never saved, so only "older" is left
    // afterwards. An order without a ConsumeId reads as 0.
    journal.Create(ConsumeOrder::ForConsume(10004, 2));
    journal.Load(uid);
    ASSERT_EQ(journal.GetGuidsByState(ConsumeOrder::OrderState::Pending), "older");
    EXPECT_EQ(journal.Find("older")->ConsumeId(), 0);

    const std::string consumed = journal.Create(ConsumeOrder::ForConsume(10004, 2));
    account.Save(SaveMask::ConsumeInfo);
    journal.Load(uid);
    EXPECT_EQ(journal.Find(consumed)->ConsumeId(), 10004);
    EXPECT_EQ(journal.Find(consumed)->SubId(), 2);
}

TEST_F(RecordsTest, TutorialsReportOnlyTheMaskThatChanged)
{
    std::vector<std::array<int, 3>> reports;
    RecordHooks::Instance().onTutorialProgress = [&](int a, int b, int c) { reports.push_back({a, b, c}); };
    TutorialInfo& tutorial = account.mTutorialInfo();
    account.FromJson(
        Parse(R"({"tutorialData": {"tutorialStep": 6, "tutorialUnlock": 0, "missionTutorialStep": 1024}})"));

    tutorial.SetFinish(TutorialInfo::TutorialStep::TimeLimit);
    tutorial.SetUnlock(TutorialInfo::UnlockType::Hint);
    account.mMissionTutorialInfo().SetFinish(MissionTutorialInfo::TutorialStep::NewMission);
    // Each report holds the full new mask in its own place and 0 for the masks that did not
    // change. The server's 6 with the new step's 8 gives 14, and 1024 with 4 gives 1028.
    EXPECT_THAT(reports, ElementsAre(std::array{14, 0, 0}, std::array{0, 2, 0}, std::array{0, 0, 1028}));

    const int lastLevel = DataMgr::Instance().GameConfig().tutorialMaxLevel - 1;
    // The remaining tutorials are settled on reaching level tutorialMaxLevel itself, not the one
    // before it.
    ReachLevel(lastLevel);
    EXPECT_FALSE(tutorial.IsUnlock(TutorialInfo::UnlockType::Add60Seconds));
    ReachLevel(lastLevel + 1);
    EXPECT_TRUE(tutorial.IsUnlock(TutorialInfo::UnlockType::Add60Seconds));
    EXPECT_TRUE(tutorial.IsFinish(TutorialInfo::TutorialStep::Reshuffle));
}

TEST_F(RecordsTest, FailuresAtTheFrontierAreCountedByCause)
{
    ReachLevel(7);
    statistics.AddFreeFailed(6, ExitType::TimeUp, 10);
    statistics.AddFreeFailed(7, ExitType::Win, 100);
    EXPECT_FALSE(statistics.NeedSync());

    statistics.AddFreeFailed(7, ExitType::TimeUp, 40);
    statistics.AddFreeFailed(7, ExitType::TimeUp, 55);
    statistics.FromJson(Parse(R"({"analyticsData": {"levelId": 7, "reshuffleTimes": 3, "reshuffleProcess": 90,
        "timeUpTimes": 1, "timeUpProcess": 99, "manualExitTimes": 0, "manualExitProcess": 0,
        "noMoreMoveTimes": 0, "noMoreMoveProcess": 0}})"));
    // Level 6 is not the frontier and a win is no failure, so neither counts. The two failures
    // give 2 and 40 + 55 = 95. In a merge the pair with the higher count wins as a whole: the
    // server's 99 is not taken, because it belongs to a count of 1.
    EXPECT_EQ(statistics.FreeToJson(), Parse(R"({"7": {"1": [3, 90], "2": [2, 95]}})"));

    statistics.SnapPaidState(PayType::TimeUp);
    // With this count the snapshot outlives one ClearPaidState(false) and goes with the second, so
    // it is still there while a purchase is under way.
    statistics.SetPaidStateSnapCount(PlayerAnalyticsInfo::kSnapshotInPurchase);
    statistics.ClearPaidState(false);
    EXPECT_THAT(statistics.PaidStateSnap(), ElementsAre(7, 1, 3, 90, 2, 95));
    statistics.ClearPaidState(false);
    EXPECT_TRUE(statistics.PaidStateSnap().empty());
}

TEST_F(RecordsTest, PaidAttemptsOfAFailedUploadGoOutAgain)
{
    statistics.AddPaidFailed(0, 0, ExitType::TimeUp, 0, 0, 10);
    statistics.PaidToJson();
    statistics.AddPaidFailed(0, 1, ExitType::TimeUp, 0, 0, 20);
    EXPECT_EQ(statistics.PaidToJson().Size(), 2);

    statistics.AddPaidFailed(0, 2, ExitType::Win, 0, 0, 100);
    // This drops the two attempts that the last upload carried. The third was added after that
    // upload was built, so it stays, although it was a win.
    statistics.ClearPaidFailed();
    const Json upload = statistics.PaidToJson();
    ASSERT_EQ(upload.Size(), 1);
    EXPECT_EQ(upload[0]["levelCount"], Json(2));
}

TEST_F(RecordsTest, TheActionLogKeepsTheLatestFiveUntilThePlayerPays)
{
    const auto logActions = [&](int count) {
        for (int level = 0; level < count; ++level)
            statistics.AddAction(KeyAction::LevelWin, level, "");
    };

    logActions(6);
    // The first upload is treated as lost, and the second still holds all five. Of levels 0 to 5,
    // level 0 was pushed out, so the list begins with level 1. For a paid user the limit is 50.
    statistics.ActionToJson();
    const Json upload = statistics.ActionToJson();
    ASSERT_EQ(upload.Size(), 5);
    EXPECT_EQ(upload[0], Parse(R"({"type": 1, "level": 1, "param": ""})"));
    statistics.ClearAction();
    EXPECT_EQ(statistics.ActionToJson().Size(), 0);

    player.SetIsPaidUser(true);
    logActions(60);
    EXPECT_EQ(statistics.ActionToJson().Size(), 50);
}

TEST_F(RecordsTest, WinCountsAreSentAgainWhenTheServerIsBehind)
{
    for (const int level : {0, 0, 1})
        statistics.AddLevelSuccessTimes(level);
    statistics.LevelSuccessTimesToJson();
    statistics.ClearLevelSuccessTimes();
    EXPECT_FALSE(statistics.NeedSync());

    // The list is indexed by level. For level 0 the server's 1 is behind the local 2, so 2 is sent
    // again, although it had been acknowledged. For level 1 the server's 4 replaces the local 1,
    // and nothing is owed.
    statistics.FromJson(Parse(R"({"levelSuccessTimes": [1, 4, 2]})"));

    EXPECT_EQ(statistics.GetLevelSuccessTimes(1), 4);
    EXPECT_EQ(statistics.LevelSuccessTimesToJson(), Parse(R"({"0": 2})"));
}

TEST_F(RecordsTest, AFriendCanBeGiftedAgainAfterMidnight)
{
    PlayerData& social = PlayerData::Instance();
    FriendGiftInfo& gifts = social.mFriendGiftInfo();
    gifts.SetSendTime("ann");
    Wait(12 * kHour - 1);
    EXPECT_FALSE(gifts.IsGiftable("ann"));

    Wait(2);
    // The gift to "ann" has expired with the day, and "bo" is barred by the server's list. The
    // invite's list holds a number where an id should be text, so that whole section is refused,
    // while the rest of the reply still applies.
    social.UpdateAll(Parse(R"({"tokenGiftSentList": ["bo"], "inviteAward": {"isActive": 1, "facebookIdList": [3]},
                               "friendTicketInfo": {"city": 3, "tokenList": ["cy"]}})"));

    EXPECT_TRUE(gifts.IsGiftable("ann"));
    EXPECT_FALSE(gifts.IsGiftable("bo"));
    EXPECT_TRUE(social.mFriendTicketInfo().HaveSendTicket(3, "cy"));
    EXPECT_FALSE(social.mFriendTicketInfo().HaveSendTicket(2, "cy"));
    EXPECT_FALSE(social.mInviteData().IsActive) << "its list was malformed";
}

} // namespace
