/*
 * Plays through the map's missions: three slots whose missions run, wait as a ready tile or cool
 * down, and the coins that skip, finish or hurry them. A common setup puts one slot in each of
 * these states; the tests then tap or call the game directly and read the slots, the popups and
 * the coins on the device and the server. Many restart the game in the middle of something to see
 * what had been saved by then. Several save their setup first, so that a change seen after the
 * restart must come from the tested step.
 */
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "missions/MissionPurchases.h"
#include "support/MapJourney.h"
#include "support/MissionSetup.h"
#include "support/ScriptedServers.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace
{

using enum MissionInfo::MissionState;
using enum MissionInfo::MissionType;

constexpr int kLevel = 17;

class Missions : public MapJourney
{
protected:
    // On the map, with a mission running in the first slot, a cooldown in the second and a tile ready in the third.
    void LaunchWithOneOfEach()
    {
        LaunchAtLevel(kLevel);
        CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
        // Play time is counted in seconds: 130 of 600 is shown as 2/10 minutes in the popup and as
        // 21% on the level card.
        AssignMission(0, TypePlayMinutes, 600, 130);
        MissionSlot(1).ChangeState(Cooldown);
        AssignMission(2, TypeWinLevelInCity, 7);
        MissionSlot(2).ChangeState(Done);
        FinishTutorials();
        MarkDailyPromptsSeen();
        PressPlay();
    }

    void OpenMissions()
    {
        Tap("mission_head");
        WaitFor("MissionScene");
    }

    void Buy(std::string_view button)
    {
        // Waits for the server's answer and then half a second for the screen. The outcome is not
        // checked here, so tests of failing purchases use it too.
        Tap(button);
        WaitForReplies();
        Wait(0.5f);
    }

    // Until the popup that celebrates the first slot's mission.
    void CompleteAMission()
    {
        // A target of one is met by the first match, and clearing the board brings the level to
        // its end. The popup is left open for the caller.
        AssignMission(0, TypeMatchTiles, 1);
        StartLevel(kLevel);
        ClearBoard();
        WaitFor("MissionCompleteScene");
    }

    static std::int64_t Coins() { return CurrentAccount().mPlayerBaseInfo().Coins(); }

    ScriptedServers m_servers;

private:
    // Attached before the first frame, so the requests of a starting run already meet the scripted
    // servers.
    void BeforeFirstFrame() override { m_servers.Attach(); }
};

TEST_F(Missions, TheLockNamesTheCityInWhichTheyOpen)
{
    LaunchOnMap(5);
    EXPECT_FALSE(IsVisible("mission_head"));

    Tap("btn_missions_lock");
    EXPECT_THAT(TextOf("txt_mission_unlock_tip"), HasSubstr("Tulipwick"));
    Shot("mission_unlock_prompt");
    // The tap lands on the store button while the prompt is up: it closes the prompt and must not
    // open the store.
    TapAt("btn_store");
    EXPECT_THAT(Popups(), IsEmpty());

    Tap("level_icon_5");
    Seen("pan_mission_lock");
    Shot("mission_strip_locked");
}

TEST_F(Missions, CoinsSkipAMissionFinishItAndEndACooldown)
{
    LaunchWithOneOfEach();
    const std::int64_t coins = Coins();
    // Slot 1 cools down for three hours, so half of it leaves 1:30:00. The second waited below
    // turns that into 1:29:5x, with the slider still at about one half.
    Drive().Skip(DataMgr::Instance().GameConfig().missionCoolDownTime[1] / 2.0);
    Wait(1);
    Shot("mission_badges");

    OpenMissions();
    Shot("mission_popup");
    EXPECT_EQ(TextOf("txt_mission_percent"), "2/10");
    EXPECT_THAT(TextOf("txt_cooldown"), StartsWith("1:29:5"));
    EXPECT_NEAR(Seen("slider_cooldown")->GetComponent<engine::Slider>()->Value(), 0.5, 0.01);

    Tap("btn_mission_add");
    Tap("btn_cooldown_detail");
    Shot("mission_popup_details");
    Buy("btn_skip_mission");
    EXPECT_NE(MissionSlot(0).mMissionType(), TypePlayMinutes);
    Tap("btn_mission_add");
    Buy("btn_finish");
    Buy("btn_cooldown_finish");
    EXPECT_FALSE(IsVisible("mission_cell_large/pan_mission_cooldown_detail"));

    using namespace ConsumeConst;
    using MissionPurchases::Price;
    // Prices go by slot: the skip and the finish were bought for slot 0, the end of the cooldown
    // for slot 1.
    const int spent =
        *Price(MissionSkipCoinsId, 0) + *Price(MissionFinishCoinsId, 0) + *Price(MissionFinishCoolDownCoinsId, 1);
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Coins(), coins - spent);
    EXPECT_EQ(MissionSlot(0).mMissionState(), Done);
    EXPECT_EQ(MissionSlot(1).mMissionState(), InProgress);
}

TEST_F(Missions, APurchaseThatCannotBeMadeChangesNothing)
{
    m_options.isOffline = true;
    LaunchWithOneOfEach();
    DismissPopups();
    const int price = *MissionPurchases::Price(ConsumeConst::MissionFinishCoolDownCoinsId, 1);
    // One coin short is refused before the network matters, with the box about coins. The exact
    // price, set further down, gets past that check and fails on the missing connection.
    CurrentAccount().mPlayerBaseInfo().SetCoins(price - 1);
    OpenMissions();

    Tap("btn_mission_add");
    Buy("btn_skip_mission");
    EXPECT_THAT(Popups(), ElementsAre("MissionScene"));

    Tap("btn_cooldown_detail");
    Buy("btn_cooldown_finish");
    EXPECT_EQ(TopScene(), "CoinsNotEnoughBox");
    Tap("btn_close");

    CurrentAccount().mPlayerBaseInfo().SetCoins(price);
    Buy("btn_cooldown_finish");
    EXPECT_THAT(TextOf("txt_content"), HasSubstr("did not go through"));

    EXPECT_EQ(Coins(), price);
    EXPECT_EQ(MissionSlot(0).Progress(), 130);
    EXPECT_EQ(MissionSlot(1).mMissionState(), Cooldown);
    // The failed order must not stay behind in the account, where a later run could take it up.
    EXPECT_THAT(CurrentAccount().mConsumeInfo().ConsumeGuidMap(), IsEmpty());
}

// The game server keeps only the coins: what they bought lives on this device, which must hand it over when it learns
// that a purchase whose reply it never heard went through.
TEST_F(Missions, CoinsWhoseReplyIsLostStillBuyMissionsAndLives)
{
    LaunchWithOneOfEach();
    // Replaces the ready tile, since slot 2 has to hold a running mission for the skip.
    AssignMission(2, TypeWinLevelInCity, 7);
    DismissPopups();
    GrantCoins(100);
    // A life takes 30 minutes, so 140 minutes to full means that five are missing: the first is 20
    // minutes away and the other four take 120. The player has 0 lives.
    CurrentAccount().mPlayerBaseInfo().SetLifeFullTime(engine::Clock::Instance().Now().AddMinutes(140));
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo | SaveMask::PlayerMissionInfo);
    const std::int64_t coins = CoinsOnServer();
    // Several lost replies can leave several messages, so they are confirmed until another scene
    // is on top.
    const auto dismissFailures = [this] {
        WaitForReplies();
        while (TopScene() == "MessageBox")
            Tap("btn_confirm");
    };

    // The server carries out the purchases and just the answers are lost, so to the device all
    // four look failed.
    m_servers.LoseReply("consumeBucks");
    MissionPurchases::FinishMission(0);
    MissionPurchases::EndCooldown(1);
    MissionPurchases::SkipMission(2);
    dismissFailures();
    Vantrel::SceneManager::Instance().PushScene("AskForLifeScene", {{"type", 1}}, true);
    WaitFor("AskForLifeScene");
    Tap("btn_use_coins");
    dismissFailures();
    EXPECT_EQ(TopScene(), "AskForLifeScene");
    Tap("btn_close");

    using namespace ConsumeConst;
    using MissionPurchases::Price;
    const std::int64_t left = coins - *Price(MissionFinishCoinsId, 0) - *Price(MissionFinishCoolDownCoinsId, 1) -
                              *Price(MissionSkipCoinsId, 2) - DataMgr::Instance().Consume(AddLifeId)->bucks;
    ASSERT_EQ(CoinsOnServer(), left);
    EXPECT_EQ(MissionSlot(0).mMissionState(), InProgress);
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 0);

    m_servers.Reset();
    // The first run hands over what was paid for. The second shows that it is not handed over
    // twice and that no coins are taken again; five lives with no extra ones rule out a doubled
    // refill.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        Restart();
        PressPlay();
        WaitForReplies();
        EXPECT_EQ(Coins(), left);
        EXPECT_EQ(MissionSlot(0).mMissionState(), Done);
        EXPECT_EQ(MissionSlot(1).mMissionState(), InProgress);
        EXPECT_NE(MissionSlot(2).mMissionType(), TypeWinLevelInCity);
        EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 5);
        EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().ExtraLives(), 0);
    }
    EXPECT_EQ(CurrentAccount().mConsumeInfo().GetGuidsByState(ConsumeOrder::OrderState::Pending), "");
}

// No level follows the spin to save the mission that counts it.
TEST_F(Missions, ASpinKeepsItsMissionDoneWhenTheGameStopsRightAfter)
{
    LaunchWithOneOfEach();
    AssignMission(0, TypePlayMinigame, 1);
    // Saved here with no progress, so a finished mission after the restart must have been written
    // by the spin.
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
    DismissPopups();
    Tap("btn_roulette");
    Tap("btn_start");

    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(MissionSlot(0).mMissionState(), Done);
    EXPECT_EQ(MissionSlot(0).Progress(), 1);
}

// An item is saved the moment it is used, long before the level's end saves the missions.
TEST_F(Missions, ItemsUsedInALevelKeepTheirMissionsWhenTheGameStopsRightAfter)
{
    struct Use
    {
        MissionInfo::MissionType mission;
        std::string_view item; // none for the free reshuffle
        void (LevelManager::*use)();
    };
    using Round = std::array<Use, PlayerMissionInfo::MissionCount>;
    const Round rounds[] = {{{{TypeUseUndo, ItemType::UndoRemove, &LevelManager::UseUndo},
                              {TypeMagicWand, ItemType::MagicWand, &LevelManager::UseMagicWand},
                              {TypeShuffle, ItemType::Shuffle, &LevelManager::UseShuffle}}},
                            {{{TypeUseSurprise, ItemType::Surprise, &LevelManager::UseSurprise},
                              {TypeAddSeconds, ItemType::Add20Seconds, &LevelManager::UseAdd20Secs},
                              {TypeShuffle, {}, &LevelManager::UseFreeShuffleAndContinue}}}};

    LaunchWithOneOfEach();
    for (const Round& round : rounds)
    {
        DismissPopups();
        for (int slot = 0; slot < PlayerMissionInfo::MissionCount; ++slot)
        {
            // A target of three keeps the mission running after one use, so its progress can be
            // read as 1.
            AssignMission(slot, round[slot].mission, 3);
            if (!round[slot].item.empty())
                GiveItem(round[slot].item, 1);
        }
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
        StartLevel(kLevel);
        // A pair is removed first so that the undo has something to bring back.
        MatchPairs(1);
        for (const Use& use : round)
            (LevelManager::Instance().*use.use)();

        Restart();
        WaitFor("StartScene");
        for (int slot = 0; slot < PlayerMissionInfo::MissionCount; ++slot)
        {
            SCOPED_TRACE(static_cast<int>(round[slot].mission));
            // The counted use and the spent item must both be in the save: a stop may neither give
            // the item back nor lose the progress.
            EXPECT_EQ(MissionSlot(slot).Progress(), 1);
            if (!round[slot].item.empty())
            {
                EXPECT_EQ(ItemCount(round[slot].item), 0);
            }
        }
        PressPlay();
    }
}

// The map draws a mission the moment a cooldown ends: a stop must not give the player another draw.
TEST_F(Missions, AMissionDrawnAfterACooldownStaysWhenTheGameStopsRightAfter)
{
    LaunchWithOneOfEach();
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
    Drive().Skip(DataMgr::Instance().GameConfig().missionCoolDownTime[1] + 1.0);
    Wait(1);
    ASSERT_EQ(MissionSlot(1).mMissionState(), InProgress);
    const MissionInfo::MissionType drawn = MissionSlot(1).mMissionType();
    // The creation time is compared too, because a second draw could happen to give the same type.
    const std::int64_t drawnAt = MissionSlot(1).CreateTime().Ticks();

    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(MissionSlot(1).mMissionState(), InProgress);
    EXPECT_EQ(MissionSlot(1).mMissionType(), drawn);
    EXPECT_EQ(MissionSlot(1).CreateTime().Ticks(), drawnAt);
}

// Boosters count for no mission, and each is saved as it is spent: the last spend before the stop shows it.
TEST_F(Missions, BoostersUsedInALevelStaySpentWhenTheGameStopsRightAfter)
{
    const std::pair<std::string_view, void (LevelManager::*)()> boosters[] = {
        {ItemType::AutoHint3S, &LevelManager::UseAutoHint3S},
        {ItemType::ShowBlockedTiles, &LevelManager::UseShowBlocked},
        {ItemType::Add60Seconds, &LevelManager::UseAdd60Secs}};
    for (const Stop stop : {Stop::Close, Stop::Kill})
    {
        // The game is closed before the folder changes, and each kind of stop gets a folder of its
        // own, so nothing saved in one round reaches the other.
        Quit();
        m_options.dataDir = m_folder / fmt::format("stop-{}", static_cast<int>(stop));
        LaunchOnMap(kLevel);
        for (const auto& [item, use] : boosters)
        {
            SCOPED_TRACE(fmt::format("{}, {}", item, stop == Stop::Close ? "closed" : "killed"));
            GiveItem(item, 1);
            StartLevel(kLevel);
            MatchPairs(1);
            (LevelManager::Instance().*use)();
            ASSERT_EQ(ItemCount(item), 0);

            Restart(stop);
            WaitFor("StartScene");
            EXPECT_EQ(ItemCount(item), 0);
            PressPlay();
            DismissPopups();
        }
    }
}

// A save from before the missions opened at an earlier level: offline, where no download opens them, the first level
// card opens them for a player who is past that level, and draws their missions, which a stop must not draw again.
TEST_F(Missions, MissionsDrawnAtALevelCardStayWhenTheGameStopsRightAfter)
{
    m_options.isOffline = true;
    for (const Stop stop : {Stop::Close, Stop::Kill})
    {
        SCOPED_TRACE(stop == Stop::Close ? "closed" : "killed");
        Quit();
        m_options.dataDir = m_folder / fmt::format("stop-{}", static_cast<int>(stop));
        LaunchOnMap(kLevel);
        // This reference is used until the restart and no longer; afterwards the account is asked
        // for again.
        PlayerMissionInfo& missions = CurrentAccount().mPlayerMissionInfo();
        ASSERT_FALSE(missions.IsUnlocked());
        Tap("level_icon_" + std::to_string(kLevel));
        WaitFor("ChooseLevelScene");
        ASSERT_TRUE(missions.IsUnlocked());
        std::vector<std::pair<MissionInfo::MissionType, std::int64_t>> drawn;
        for (int slot = 0; slot < PlayerMissionInfo::MissionCount; ++slot)
            drawn.emplace_back(MissionSlot(slot).mMissionType(), MissionSlot(slot).CreateTime().Ticks());

        Restart(stop);
        WaitFor("StartScene");
        EXPECT_TRUE(CurrentAccount().mPlayerMissionInfo().IsUnlocked());
        for (int slot = 0; slot < PlayerMissionInfo::MissionCount; ++slot)
        {
            SCOPED_TRACE(slot);
            EXPECT_EQ(MissionSlot(slot).mMissionState(), InProgress);
            EXPECT_EQ(MissionSlot(slot).mMissionType(), drawn[slot].first);
            EXPECT_EQ(MissionSlot(slot).CreateTime().Ticks(), drawn[slot].second);
        }
    }
}

TEST_F(Missions, AReadyTileIsPickedForTheLevelAndItsSlotCoolsDown)
{
    LaunchWithOneOfEach();
    Tap("level_icon_" + std::to_string(kLevel));
    WaitFor("ChooseLevelScene");
    Shot("mission_strip");
    EXPECT_EQ(TextOf("txt_mission_percent"), "21%");
    EXPECT_TRUE(IsVisible("img_mission_get"));
    Tap("mission_cell_middle/pan_mission_finish");
    EXPECT_FALSE(IsVisible("img_mission_get"));

    Tap("btn_mission_icon");
    EXPECT_EQ(TextOf("txt_mission_desc"), "Play for 10 minutes");
    Shot("mission_progress_prompt");
    TapAt("btn_play");
    EXPECT_THAT(Popups(), ElementsAre("ChooseLevelScene"));

    Vantrel::EventSystem::Instance().TriggerEvent(Events::DisableBtnMissionIcon);
    TapAt("btn_mission_icon");
    EXPECT_THAT(Popups(), ElementsAre("ChooseLevelScene"));

    Tap("btn_mission_add");
    Tap("btn_cooldown_detail");
    Shot("mission_strip_details");
    Buy("btn_finish");
    Tap("btn_play");
    WaitForPlay();
    // Buying finishes slot 0's mission, and its tile takes the place of the one picked by hand. At
    // the start slot 0 cools down while slot 2 keeps its tile.
    EXPECT_EQ(MissionSlot(0).mMissionState(), Cooldown) << "the tile just bought picks itself";
    EXPECT_EQ(MissionSlot(2).mMissionState(), Done);

    AssignMission(1, TypeMatchTiles, 100, 40);
    Tap("btn_pause");
    Wait(1);
    Shot("mission_pause_cells");
    // Slot 0's cooldown is two hours and began with the level, so a little less than that is left.
    EXPECT_THAT(TextOf("txt_cooldown"), StartsWith("1:59:"));
}

// The player plays one level with the clock set to 2030 by mistake, and puts it right during the level: every wait
// begun in 2030 lasts no longer than the same wait begun at the correction.
TEST_F(Missions, AClockSetYearsAheadForOneLevelAndCorrectedCostsOneOrdinaryWait)
{
    LaunchWithOneOfEach();
    // The distance is kept so that the same skip backwards, during the level, puts the clock right
    // and keeps the time played in between.
    const double ahead = (engine::DateTime(2030, 6, 1, 12) - engine::Clock::Instance().Now()).TotalSeconds();
    Drive().Skip(ahead);
    Tap("btn_roulette");
    WaitFor("MiniGameScene");
    Tap("btn_start");
    WaitFor("MiniGameResult");
    Tap("btn_ok");
    DismissPopups();
    StartLevel(kLevel);
    // Entering the level starts two waits in 2030: the ready tile's slot cools down, and the first
    // of five lives is spent.
    ASSERT_EQ(MissionSlot(2).mMissionState(), Cooldown);
    ASSERT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 4);

    Drive().Skip(-ahead);
    Wait(0.1f);
    const int cooldown = DataMgr::Instance().GameConfig().missionCoolDownTime[2];
    EXPECT_LE(MissionSlot(2).CooldownLeft().TotalSeconds(), cooldown);

    Restart();
    WaitFor("StartScene");
    PressPlay();
    EXPECT_THAT(DismissPopups(), Not(Contains("MiniGameScene"))) << "the wheel has been spun today";
    EXPECT_EQ(TextOf("txt_health"), "0");
    Drive().Skip(30 * 60);
    Wait(0.1f);
    EXPECT_EQ(TextOf("txt_health"), "1");
    // Together with the half hour above this makes one full cooldown from the correction. It is
    // also long enough for the five lives, which need 150 minutes from none.
    Drive().Skip(cooldown - 30 * 60);
    Wait(0.1f);
    EXPECT_EQ(MissionSlot(2).mMissionState(), InProgress);
    EXPECT_EQ(TextOf("txt_health"), "5");
    Drive().Skip(24 * 3600);
    Wait(0.1f);
    EXPECT_TRUE(IsVisible("btn_roulette"));
}

TEST_F(Missions, TwoFinishedInOneLevelShowTwoPopupsAndThenTheResult)
{
    LaunchWithOneOfEach();
    AssignMission(0, TypeMatchTiles, 1);
    // This one stays halfway, at 1 of 2, and gives the 50% read at the result. The other two are
    // finished by the same level.
    AssignMission(1, TypePlayMinigame, 2, 1);
    AssignMission(2, TypeWinLevelInCity, 1);
    MissionSlot(2).SetParam2(1);
    StartLevel(kLevel);
    ClearBoard();

    // The popups come one after another: closing the first brings the second, and the level's
    // result waits for both.
    for (const std::string_view reward : {"Magnet Tiles", "Clock Tiles"})
    {
        WaitFor("MissionCompleteScene");
        EXPECT_EQ(TextOf("txt_reward_name"), reward);
        Shot("mission_complete");
        Tap("btn_close");
    }
    WaitFor("LevelWinScene");
    EXPECT_THAT(Popups(), ElementsAre("LevelWinScene"));
    EXPECT_EQ(TextOf("txt_mission_percent"), "50%");
    Wait(3);
    Shot("mission_result_cells");
}

TEST_F(Missions, SharingOneConnectsPostsAndLeadsToTheResult)
{
    LaunchWithOneOfEach();
    CompleteAMission();
    Tap("btn_publish");
    Tap("btn_connect");
    LogInToFriendsAs("Ann");
    // Sharing needs a login first; after it the post goes out and the journey goes on to the
    // result without another tap.
    WaitFor("LevelWinScene");
    EXPECT_THAT(m_servers.LastForm("feed"), testing::Contains(testing::Pair("title", "Mission complete!")));
}

TEST_F(Missions, SharingOneAsSomebodyElseLeavesTheLevelsResultBehind)
{
    LaunchAtLevel(3);
    Tap("btn_facebook");
    LogInToFriendsAs("Ann");
    // Ann's account now exists on the server. A new data folder then acts as a second device with
    // a player of its own.
    Quit();
    m_options.dataDir = m_folder / "tablet";
    LaunchWithOneOfEach();
    CompleteAMission();

    Tap("btn_publish");
    Tap("btn_connect");
    LogInToFriendsAs("Ann");
    Tap("btn_confirm");
    WaitFor("StartScene");
    // The login switched to Ann's account, so the finished level belongs to somebody else. The
    // extra second gives a late result popup the chance to appear.
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
}

} // namespace
