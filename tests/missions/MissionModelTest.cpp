/*
 * Exercises the three mission slots of the current account: unlocking, drawing types, counting
 * progress and cooling down. Tests set a slot up directly or through the player's level, then fire
 * game events and read the slot back. Progress and the end of a cooldown both arrive through the
 * event system, so waiting alone changes no slot until the countdown event is fired. Slots are
 * looked up afresh through the current account, which a restart or a new account replaces.
 */
#include "data/records/CityUnlockInfo.h"
#include "data/tables/DataMgr.h"
#include "framework/events/Events.h"
#include "missions/PlayerMissionInfo.h"
#include "support/AccountTest.h"
#include "support/EventCounter.h"
#include "support/MissionSetup.h"

#include <gmock/gmock.h>

namespace
{

using enum MissionInfo::MissionState;
using enum MissionInfo::MissionType;
using testing::Contains;
using testing::Not;

class MissionModelTest : public AccountTest
{
protected:
    static PlayerMissionInfo& Missions() { return CurrentAccount().mPlayerMissionInfo(); }
    static int UnlockLevel() { return DataMgr::Instance().GameConfig().missionUnlockLevel; }

    // The result is true only when the player stands exactly at the unlock level and the missions
    // were still locked. Further on, missions open as well but the result is false, and level 0
    // locks them again.
    static bool UnlockAt(int level)
    {
        ReachLevel(level);
        return Missions().CheckAndUnlockMission();
    }

    // The value travels in a std::any, which gives it back only as the exact type stored, so
    // counts have to be passed as int.
    static void Fire(std::string_view event, const std::any& param = {})
    {
        Vantrel::EventSystem::Instance().TriggerEvent(event, param);
    }

    void SaveAndRestart()
    {
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::All);
        Restart();
        // The result is dropped; the call is there so that an account is in place before a test
        // fires events.
        CurrentAccount();
    }
};

TEST_F(MissionModelTest, TheUnlockLevelGivesThreeFreeTilesThatNeedNoCooldown)
{
    EXPECT_FALSE(UnlockAt(UnlockLevel() - 1));
    EXPECT_TRUE(UnlockAt(UnlockLevel()));
    EXPECT_FALSE(Missions().CheckAndUnlockMission());
    EXPECT_TRUE(Missions().EnableTutorial());

    for (int index = 0; index < PlayerMissionInfo::MissionCount; ++index)
    {
        EXPECT_TRUE(Missions().IsMissionFinish(index));
        // A cooldown is requested, but the slot goes straight on to its next mission.
        MissionSlot(index).ChangeState(Cooldown);
        EXPECT_EQ(MissionSlot(index).mMissionState(), InProgress);
    }
    EXPECT_EQ(MissionSlot(MissionInfo::kClockSlot).mMissionType(), TypeMatchTiles);
}

TEST_F(MissionModelTest, APlayerPastTheUnlockLevelGetsMissionsThatGrowWithTheLevel)
{
    // All types share the same rows, so the drawn type does not matter. At 25 levels past the
    // unlock, 25 / 10 gives 2 whole steps and the goal is 5 + 2 * 2 = 9. The table must be in
    // place before the unlock draws from it.
    const std::vector<MissionRow> rows(3, {.baseGoal = 5, .levelGrowth = 10, .step = 2});
    DataMgr::Instance().SetMissionData(DataMgr::MissionTable(kMissionTypeCount, rows));

    EXPECT_FALSE(UnlockAt(UnlockLevel() + 25));
    EXPECT_FALSE(Missions().EnableTutorial());
    EXPECT_EQ(MissionSlot(1).mMissionState(), InProgress);
    EXPECT_EQ(MissionSlot(1).Param1(), 9);

    UnlockAt(0);
    EXPECT_FALSE(Missions().IsUnlocked());
}

TEST_F(MissionModelTest, ADrawNeverGivesATypeThatASlotHoldsEvenAfterARestart)
{
    UnlockAt(UnlockLevel() + 1);
    MissionSlot(1).ChangeState(Done);
    SaveAndRestart();

    std::set<MissionInfo::MissionType> seen;
    for (int skip = 0; skip < 200; ++skip)
    {
        // Noted before the change, since the new type must also differ from the one slot 0 is
        // giving up.
        const std::array held = {MissionSlot(0).mMissionType(), MissionSlot(1).mMissionType(),
                                 MissionSlot(2).mMissionType()};
        MissionSlot(0).ChangeState(InProgress);
        ASSERT_THAT(held, Not(Contains(MissionSlot(0).mMissionType())));
        seen.insert(MissionSlot(0).mMissionType());
    }
    // Slots 1 and 2 keep their types throughout, which leaves all but two for slot 0 to run
    // through.
    EXPECT_EQ(seen.size(), kMissionTypeCount - 2);

    // A finished mission still holds its type; only the cooldown releases it for drawing.
    MissionSlot(1).ChangeState(Cooldown);
    EXPECT_THAT(Missions().DrawableTypes(), Contains(MissionSlot(1).mMissionType()));
}

TEST_F(MissionModelTest, TheLastCityHasNoMissionToWinLevels)
{
    EXPECT_THAT(Missions().DrawableTypes(), Contains(TypeWinLevelInCity));
    // Cities count from zero, so this unlocks the last one.
    CurrentAccount().mCityUnlockInfo().SetCityUnlocked(static_cast<int>(DataMgr::Instance().CityData().size()) - 1);
    EXPECT_THAT(Missions().DrawableTypes(), Not(Contains(TypeWinLevelInCity)));
}

TEST_F(MissionModelTest, EachTypeCountsItsOwnEvent)
{
    struct Case
    {
        MissionInfo::MissionType type;
        std::string_view event;
        std::any param;
        int progress;
    };
    // The friend tile event carries 0 and must add 0, whereas events without a value count as 1.
    const Case cases[] = {{TypeUseSurprise, Events::MissionUseSurprise, {}, 1},
                          {TypeUseUndo, Events::MissionUseUndo, {}, 1},
                          {TypeMagicWand, Events::MissionUseMagicWand, {}, 1},
                          {TypeAddSeconds, Events::MissionUseAdd20Seconds, {}, 1},
                          {TypeShuffle, Events::MissionUseShuffle, {}, 1},
                          {TypePlayMinutes, Events::MissionPlayMinutes, 95, 95},
                          {TypeMatchTiles, Events::MissionMatchTiles, 12, 12},
                          {TypeMatchFriendTiles, Events::MissionMatchFriendTiles, 0, 0},
                          {TypePlayMinigame, Events::MissionPlayMinigame, {}, 1}};

    for (const Case& mission : cases)
    {
        // The goal of 100 lies above the largest amount, 95, so no mission finishes early. All
        // events are then fired, and only the matching one may show in the progress.
        AssignMission(0, mission.type, 100);
        for (const Case& deed : cases)
            Fire(deed.event, deed.param);
        EXPECT_EQ(MissionSlot(0).Progress(), mission.progress) << mission.event;
    }
}

TEST_F(MissionModelTest, WonLevelsCountOnceAndOnlyInTheCityAndTheNext)
{
    const auto& cities = DataMgr::Instance().CityLevelCount();
    AssignMission(0, TypeWinLevelInCity, 5);
    MissionSlot(0).SetParam2(1);

    // With city 1 set, cities 1 and 2 count while 0 and 3 do not. The level of city 1 comes twice
    // but counts once, giving 2.
    for (const int city : {0, 1, 1, 2, 3})
        Fire(Events::MissionLevelFinish, cities[city].start);

    EXPECT_EQ(MissionSlot(0).Progress(), 2);
    EXPECT_TRUE(Missions().IsMissionLevel(cities[2].start));
}

TEST_F(MissionModelTest, TwoSlotsOfOneTypeBothCountAndAreCelebratedInOrder)
{
    AssignMission(0, TypeMatchTiles, 50);
    AssignMission(2, TypeMatchTiles, 10);

    // Slot 2 stops at its goal of 10 instead of taking all 30. Slot 0 needs the second event to
    // pass 50.
    Fire(Events::MissionMatchTiles, 30);
    EXPECT_EQ(MissionSlot(2).Progress(), 10);
    Fire(Events::MissionMatchTiles, 30);

    // Slot order decides, not the order of finishing: slot 2 was done first but comes second. Each
    // call uses up the mission it returns, so repeating one changes the outcome.
    EXPECT_EQ(Missions().GetFirstDoneMission(), &MissionSlot(0));
    EXPECT_EQ(Missions().GetFirstDoneMission(), &MissionSlot(2));
    EXPECT_EQ(Missions().GetFirstDoneMission(), nullptr);
}

TEST_F(MissionModelTest, ACooldownEndsAcrossARestartAndLeavesTheOthersRunning)
{
    const auto seconds = DataMgr::Instance().GameConfig().missionCoolDownTime;
    for (const auto& slot : Missions().MissionInfos())
        slot->ChangeState(Cooldown);
    Wait(seconds[0]);
    SaveAndRestart();

    Fire(Events::UpdateCountdown);
    EXPECT_EQ(MissionSlot(0).mMissionState(), InProgress);
    // Time waited before the restart still counts. With cooldowns of 300 and 600 seconds, for
    // example, half would be left; without the cast, whole-number division would make the quotient
    // 0.
    EXPECT_FLOAT_EQ(MissionSlot(1).CooldownShareLeft(), 1 - static_cast<float>(seconds[0]) / seconds[1]);

    MissionSlot(2).ChangeState(InProgress); // bought
    // Created after slot 2 is started by hand, so that change is not counted. The single change
    // left is slot 1 finishing; slot 2 must not react to its old cooldown.
    const EventCounter changes(Events::MissionStateChange);
    Wait(seconds[2]);
    Fire(Events::UpdateCountdown);
    EXPECT_EQ(MissionSlot(1).mMissionState(), InProgress);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(MissionModelTest, AReplacedAccountStopsCounting)
{
    AssignMission(0, TypeShuffle, 5);
    MissionSlot(1).ChangeState(Cooldown);
    // Shared ownership keeps the old account alive for the checks at the end, after the new one
    // has taken its place.
    const std::shared_ptr<LocalAccount> replaced = CurrentAccount().shared_from_this();
    PrefStoreManager::Instance().CreateNewAccount();

    // Meant to outlast the cooldown, so a slot still listening would leave it at the next
    // countdown event.
    Wait(1e6);
    Fire(Events::MissionUseShuffle);
    Fire(Events::UpdateCountdown);

    EXPECT_EQ(replaced->mPlayerMissionInfo().Slot(0).Progress(), 0);
    EXPECT_EQ(replaced->mPlayerMissionInfo().Slot(1).mMissionState(), Cooldown);
}

} // namespace
