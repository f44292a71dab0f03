/*
 * Plays levels to their different ends, such as a cleared board, a timeout, a dead end, a declined
 * reshuffle or quitting, and compares what the popups show with what the account keeps. A typical
 * test starts a level from the map, matches pairs on the board, answers the popups by the names of
 * their buttons, and then restarts the game so that the records it reads come from storage and not
 * from memory. Starting a level costs a life and winning gives it back, so the life count tells a
 * win from a loss.
 */
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemType.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/SmallDisk.h"
#include "framework/assets/AssetPackManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/time/CountDownTimer.h"
#include "missions/PlayerMissionInfo.h"
#include "support/Command.h"
#include "support/DataUpdate.h"
#include "support/EventCounter.h"
#include "support/MapJourney.h"
#include "support/MissionSetup.h"

#include <fmt/format.h>

using engine::Json;
using namespace Vantrel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Records and icon names count levels from zero, while the start popup prints them from one: level
// 5 here is shown to the player as 6.
constexpr int kLevel = 5;
constexpr int kLevelWithMissions = 18;
constexpr int kFullLives = 5;

class LevelEndings : public MapJourney
{
protected:
    // The accessors look their object up at each call, so a test holds no reference to an account
    // or a timer across a restart.
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }
    static PlayerLevelInfo& Levels() { return CurrentAccount().mPlayerLevelInfo(); }
    static CountDownTimer& Timer() { return *LevelManager::Instance().PlayTimer(); }

    void Play(int level)
    {
        LaunchOnMap(level);
        StartLevel(level);
    }

    // Leaves half a second on the clock instead of none, so that the level's own timer reaches
    // zero in a running frame and opens the offer by the usual path.
    void RunOutOfTime()
    {
        Timer().ForwardTime(Timer().GetRemainingMilliseconds() - 500);
        WaitFor("LevelTimeUp");
    }

    // Needs a level in play. It goes through the pause popup, because the button that ends the
    // level is there.
    void GiveUp()
    {
        Tap("btn_pause");
        Tap("btn_finish");
    }

    // From the lose popup to the map, and then as the next run finds it.
    void ExpectSavedLoss(int pairs)
    {
        WaitFor("LevelLoseScene");
        Shot("lose");
        Tap("btn_close");
        WaitForMap();
        EXPECT_THAT(Popups(), IsEmpty());

        Restart();
        WaitFor("StartScene");
        // The life taken at the start stays spent, the next level stays locked, and the pairs
        // matched before the loss still count as the level's best.
        EXPECT_EQ(Player().Lives(), kFullLives - 1);
        EXPECT_EQ(Levels().LevelUnlocked(), kLevel);
        EXPECT_EQ(Levels().BestPairs(kLevel), pairs);
    }
};

TEST_F(LevelEndings, AClearedBoardCountsUpAndLeadsToTheNextLevel)
{
    Play(kLevel);
    EXPECT_EQ(Player().Lives(), kFullLives - 1);
    ClearBoard();
    // Read straight after the last pair, because the result counts the time left at that moment.
    // Whole seconds earn ten points each: 93,400 ms left give 93 * 10 = 930 on top of the score
    // for the pairs.
    const auto pairScore = static_cast<int>(TheBoard().GetScoreTiles() + TheBoard().GetScoreSpeed());
    const auto total = pairScore + static_cast<int>(Timer().GetRemainingMilliseconds() / 1000) * 10;

    WaitFor("LevelComplete");
    Wait(1);
    Shot("complete");
    WaitFor("LevelWinScene");
    // The win popup reveals its result in steps: first the score of the pairs, then the stars,
    // then the bonus for time, and last the record mark. The waits below stop in each of these
    // steps.
    EXPECT_FALSE(IsVisible("star_3"));

    WaitUntil("the pairs' score", [&] { return TextOf("txt_score") == std::to_string(pairScore); });
    Shot("win_stars");
    EXPECT_TRUE(IsVisible("star_3"));
    EXPECT_EQ(TextOf("txt_tiles_percent"), "100%");
    Wait(1.1f);
    // Both bounds are strict, so this moment has to fall inside the count from the pairs' score to
    // the total. A change to the speed of the animation needs new waits here.
    EXPECT_THAT(std::stoi(TextOf("txt_score")), testing::AllOf(testing::Gt(pairScore), testing::Lt(total)));
    EXPECT_FALSE(IsVisible("img_high_score"));
    Shot("win_bonus");
    Wait(1.5f);
    EXPECT_EQ(TextOf("txt_score"), std::to_string(total));
    EXPECT_TRUE(IsVisible("img_high_score"));
    Shot("win");

    Tap("btn_score_detail");
    EXPECT_EQ(TextOf("txt_total_score"), fmt::format("Total: {}", total));
    Shot("win_detail");
    Tap("btn_global");
    Tap("btn_publish");
    WaitFor("ChooseLevelScene");
    // The next level has index 5 + 1 = 6, which the popup prints as 7.
    EXPECT_EQ(TextOf("txt_level_number"), std::to_string(kLevel + 2));
    // The next level has not been played, so there is no best result to show.
    EXPECT_FALSE(IsVisible("txt_your_best_precent"));
    Shot("start");

    Restart();
    WaitFor("StartScene");
    // Five again: the start took one life and the win returned it.
    EXPECT_EQ(Player().Lives(), kFullLives);
    EXPECT_EQ(Levels().LevelUnlocked(), kLevel + 1);
    EXPECT_EQ(Levels().BestScore(kLevel), total);
    EXPECT_EQ(Levels().BestPairs(kLevel), DataMgr::Instance().PairsCount(kLevel));
}

// The result is saved with the last pair, not when the celebration has ended: a stop in it keeps the win, once. A stop
// before the last pair still loses the level.
TEST_F(LevelEndings, AClearedBoardIsWonThoughTheGameStopsWhileItCelebrates)
{
    // A marker and not a duration: it selects the wait for the win popup in place of a wait for a
    // number of seconds.
    constexpr float kUntilTheResult = -1;
    const struct
    {
        std::string_view moment;
        int pairsLeft;
        float seconds;
    } moments[] = {{"a pair before the end", 1, 0},
                   {"at the last pair", 0, 0},
                   {"under the gong", 0, 2},
                   {"as the gong ends", 0, 3.75f},
                   {"with the result shown", 0, kUntilTheResult}};
    for (const Stop stop : {Stop::Close, Stop::Kill})
    {
        for (const auto& [moment, pairsLeft, seconds] : moments)
        {
            SCOPED_TRACE(fmt::format("{}, {}", moment, stop == Stop::Close ? "closed" : "killed"));
            Quit();
            // Gives each of the ten rounds its own data folder. With a shared one, a win kept by
            // an earlier round would already have unlocked the next level, and the checks for a
            // lost level would fail.
            m_options.dataDir = m_folder / fmt::format("{}-{}", moment, static_cast<int>(stop));
            LaunchOnMap(kLevelWithMissions);
            CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
            AssignMission(0, MissionInfo::MissionType::TypeMatchTiles, 1000);
            // Puts the assigned mission on the disk before the level starts, so that a kill, which
            // leaves no time for a closing save, still finds the mission at the next run.
            PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
            StartLevel(kLevelWithMissions);
            MatchPairs(static_cast<int>(TheBoard().GetLeftPairCount()) - pairsLeft);
            ASSERT_EQ(TheBoard().GetLeftPairCount(), pairsLeft);
            const auto pairs = static_cast<int>(TheBoard().GetStarPoint());
            // The same sum as the popup's total, taken before any wait. The division comes before
            // the multiplication, so that 61,900 ms count as 610 points and not 619.
            const auto score = static_cast<int>(TheBoard().GetScoreTiles() + TheBoard().GetScoreSpeed() +
                                                Timer().GetRemainingMilliseconds() / 1000 * 10);
            if (seconds == kUntilTheResult)
                WaitFor("LevelWinScene");
            else
            {
                Wait(seconds);
                // Guards the meaning of the round: if the celebration became shorter than the
                // wait, the stop would come after the result and prove nothing about a stop during
                // it.
                ASSERT_THAT(Popups(), testing::Not(testing::Contains("LevelWinScene"))) << "the celebration is over";
            }

            Restart(stop);
            // Only the round that leaves one pair is lost. It expects zero pairs and zero score,
            // unlike a level given up by the player, because the stop comes before any result is
            // recorded.
            const bool isWon = pairsLeft == 0;
            EXPECT_EQ(Levels().LevelUnlocked(), isWon ? kLevelWithMissions + 1 : kLevelWithMissions);
            EXPECT_EQ(Levels().BestPairs(kLevelWithMissions), isWon ? pairs : 0);
            EXPECT_EQ(Levels().BestScore(kLevelWithMissions), isWon ? score : 0);
            EXPECT_EQ(Player().Lives(), isWon ? kFullLives : kFullLives - 1);
            // Equality also catches a win that is counted twice, once before the stop and once
            // after the restart, which would double the progress.
            EXPECT_EQ(MissionSlot(0).Progress(), isWon ? pairs : 0);
            PressPlay();
            // The win is not celebrated a second time after the restart, and the server ends up
            // with the same unlocked level as the device.
            EXPECT_THAT(Popups(), IsEmpty());
            EXPECT_EQ(PlayerOnServer()["levelUnlocked"].AsInt(), Levels().LevelUnlocked());
        }
    }
}

TEST_F(LevelEndings, AnOfferOfTimeLeftAloneLosesTheLevel)
{
    Play(kLevel);
    MatchPairs(2);
    RunOutOfTime();
    // With none of the items in stock, the popup offers a purchase and hides the item count.
    EXPECT_EQ(TextOf("txt_redeem_buy"), "Buy time");
    EXPECT_FALSE(IsVisible("txt_item_count"));
    // The snapshot exists while the offer is open and has to be gone once the level is lost.
    EXPECT_FALSE(CurrentAccount().mPlayerAnalyticsInfo().PaidStateSnap().empty());
    Shot("time_up");
    // Two waits close in on the end of the countdown: after 9.6 seconds it reads zero with the
    // offer still open, and by 11.1 seconds the offer has given way to the loss. Other tests wait
    // 11 seconds to outlast it.
    Wait(9.6f);
    EXPECT_EQ(TextOf("txt_time"), "0");
    EXPECT_THAT(Popups(), ElementsAre("LevelTimeUp"));
    Wait(1.5f);
    EXPECT_THAT(Popups(), ElementsAre("LevelLoseScene"));
    EXPECT_THAT(CurrentAccount().mPlayerAnalyticsInfo().PaidStateSnap(), IsEmpty());
    ExpectSavedLoss(2);
}

// The tables refuse such a catalogue; these readers answer without the rows all the same.
TEST_F(LevelEndings, BoostersThatTheCatalogueLacksAreNotSoldInALevel)
{
    Play(kLevel);
    // Starts from the real catalogue and drops just two rows, so that whatever else the game reads
    // from it stays valid.
    Json items =
        Json::Parse(engine::ReadFile(engine::Resources::Instance().ContentFolder() / "Data/item_data.json").value())
            .value();
    Json rows = Json::Array();
    for (const Json& row : items["root"]["item_data"].Items())
    {
        if (row["id"].AsString() != ItemType::Shuffle && row["id"].AsString() != ItemType::Add60Seconds)
            rows.Add(row);
    }
    items.Edit("root").Set("item_data", std::move(rows));
    const TempDir built;
    WriteFile(built / "Data/item_data.json", items.Dump());
    // Packs the reduced table as a downloaded update. The pack manager has to pick the update up
    // before the item table loads again, or the load would read the old rows. The level is already
    // running by then, so launch and start still had the full catalogue.
    MakeUpdate(m_options.dataDir / "files", built.Path());
    AssetPackManager::Instance().Init();
    ItemData::Instance().LoadStoreItems();
    // Proves that the update took effect. Without this check the test could pass on the full
    // catalogue.
    ASSERT_EQ(ItemData::Instance().GetStoreItem(ItemType::Shuffle), nullptr);
    // With none in stock, using either booster would need a sale, which is the path that looks for
    // the missing rows.
    GiveItem(ItemType::Shuffle, 0);
    GiveItem(ItemType::Add60Seconds, 0);

    Tap("btn_shuffle");
    // The tap opens no shop and no message, and the level simply plays on.
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State(), LevelState::Level_Playing);

    RunOutOfTime();
    EXPECT_EQ(TextOf("txt_coins_amount"), "");
    // The button does nothing without a price, but the countdown goes on and the offer still ends
    // in the loss.
    Tap("btn_buy_time");
    EXPECT_THAT(Popups(), ElementsAre("LevelTimeUp"));
    Wait(11);
    EXPECT_THAT(Popups(), ElementsAre("LevelLoseScene"));
}

TEST_F(LevelEndings, OneReshuffleIsFreeAndDecliningAnotherLosesTheLevel)
{
    Play(kLevel);
    GiveItem(ItemType::Shuffle, 1);
    MatchPairs(1);
    // The order of the two rounds matters. The first reshuffle of the level is free and leaves the
    // one item in stock, and the second spends it: 1, then 0.
    for (const auto& [popup, itemsLeft] : {std::pair("LevelFreeShuffle", 1), {"LevelPropertyShuffle", 0}})
    {
        LevelManager::Instance().OnNeedReshuffle();
        WaitFor(popup);
        Shot(popup);
        Tap("btn_reshuffle");
        WaitForPlay();
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(ItemCount(ItemType::Shuffle), itemsLeft);
    }

    // The third request finds neither a free reshuffle nor an item, so the popup shows its buy
    // button. Closing it gives the level up.
    LevelManager::Instance().OnNeedReshuffle();
    WaitFor("LevelPropertyShuffle");
    EXPECT_EQ(TextOf("txt_time"), "9");
    EXPECT_TRUE(IsVisible("img_buy_btn"));
    Tap("btn_close");
    // One pair was matched before the reshuffles, and they do not take it from the saved result.
    ExpectSavedLoss(1);
}

TEST_F(LevelEndings, ThePauseHoldsTheTimeAndQuittingLosesTheLevel)
{
    Play(kLevel);
    Tap("btn_pause");
    // Taken once the pause is open. The exact comparison below holds only if the timer stands
    // still, also while the store lies over the pause popup.
    const std::int64_t timeLeft = Timer().GetRemainingMilliseconds();
    Tap("btn_music");
    EXPECT_TRUE(IsVisible("img_music_off"));
    EXPECT_FALSE(IsVisible("img_sound_off"));
    Shot("pause");
    Tap("btn_store");
    Tap("btn_close");
    EXPECT_THAT(Popups(), ElementsAre("LevelPause"));
    EXPECT_EQ(Timer().GetRemainingMilliseconds(), timeLeft);
    Tap("btn_resume");
    EXPECT_EQ(State(), LevelState::Level_Playing);

    MatchPairs(3);
    GiveUp();
    ExpectSavedLoss(3);
    // The restart inside the check of the loss lies between the tap on the music button and this
    // line, so the setting has been saved too.
    EXPECT_FALSE(AudioManager::Instance().IsEnableBgm());
}

TEST_F(LevelEndings, ADeadEndWithAStarWinsAndReplayStartsOverInPlace)
{
    Play(kLevel);
    // The fewest pairs that earn one star, which is the border case for a dead end that counts as
    // a win.
    const int pairs = DataMgr::Instance().PairsForStars(kLevel, 1);
    MatchPairs(pairs);
    LevelManager::Instance().OnDeadLevel();
    WaitFor("LevelDead");
    Shot("dead");
    Tap("btn_continue");
    WaitFor("LevelWinScene");
    // Lets the stars finish appearing, so that the missing second star is really missing and not
    // just late.
    Wait(4);
    EXPECT_TRUE(IsVisible("star_1"));
    EXPECT_FALSE(IsVisible("star_2"));
    EXPECT_EQ(Player().Lives(), kFullLives);

    Tap("btn_replay");
    WaitFor("ChooseLevelScene");
    EXPECT_TRUE(IsVisible("img_get_star_1"));
    EXPECT_FALSE(IsVisible("img_get_star_2"));
    EXPECT_EQ(TextOf("txt_target_precent"), fmt::format("Next star: {}%", DataMgr::Instance().Level(kLevel).star2));
    Shot("start_again");
    Tap("btn_play");
    WaitForPlay();
    EXPECT_THAT(Popups(), IsEmpty());
    // The replay has a fresh board and pays for its start with a life, as any other start does.
    EXPECT_EQ(TheBoard().GetStarPoint(), 0);
    EXPECT_EQ(Player().Lives(), kFullLives - 1);
}

TEST_F(LevelEndings, TimeIsBoughtOnTheSpotAndTheOfferWaitsForThePurse)
{
    Play(kLevel);
    const std::int64_t coins = Player().Coins();
    const int price = ItemData::Instance().GetStoreItem(ItemType::Add60Seconds)->FinalPriceList.front();
    ASSERT_GE(coins, price);
    RunOutOfTime();
    EXPECT_EQ(TextOf("txt_coins_amount"), std::to_string(price));

    // One coin short of the price is the nearest case that must be refused.
    Player().SetCoins(price - 1);
    Tap("btn_buy_time");
    WaitFor("CoinsNotEnoughBox");
    // Longer than the countdown of the offer, which would have lost the level by now if it ran on
    // behind the box.
    Wait(11);
    Tap("btn_close");
    EXPECT_THAT(Popups(), ElementsAre("LevelTimeUp"));

    Player().SetCoins(coins);
    Tap("btn_buy_time");
    WaitFor("MessageBox");
    Tap("btn_confirm");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State(), LevelState::Level_Playing);
    // The clock stood at zero, so the purchase leaves one minute. The tolerance covers the frames
    // that have run since.
    EXPECT_NEAR(Timer().GetRemainingMilliseconds(), 60000, 1000);
    EXPECT_EQ(Player().Coins(), coins - price);
    // The bought item goes straight into the running level and never stays in stock.
    EXPECT_EQ(ItemCount(ItemType::Add60Seconds), 0);
}

TEST_F(LevelEndings, TheLastReadyAwardGoesIntoTheLevelAndOnlyThatIsSpent)
{
    using enum MissionInfo::MissionState;
    LaunchOnMap(kLevelWithMissions);
    PlayerMissionInfo& missions = CurrentAccount().mPlayerMissionInfo();
    missions.CheckAndUnlockMission();
    // Two awards are ready at once, but a level takes one of them. The other must keep its state
    // for a later level.
    missions.Slot(MissionInfo::kMagnetSlot).ChangeState(Done);
    missions.Slot(MissionInfo::kStarSlot).ChangeState(Done);

    Tap(fmt::format("level_icon_{}", kLevelWithMissions));
    WaitFor("ChooseLevelScene");
    Shot("start_missions");
    Tap("btn_play");
    WaitForPlay();
    EXPECT_EQ(missions.Slot(MissionInfo::kMagnetSlot).mMissionState(), Done);
    EXPECT_EQ(missions.Slot(MissionInfo::kStarSlot).mMissionState(), Cooldown);
    // The cooldown alone would not show that the player got anything, so the board is searched for
    // the tile that the award brings.
    EXPECT_THAT(TheBoard().Tiles(),
                testing::Contains(testing::ResultOf([](const auto& tile) { return tile->Type; }, TileType::Star)));

    Tap("btn_pause");
    Shot("pause_missions");
    Tap("btn_finish");
    WaitFor("LevelLoseScene");
    Shot("lose_missions");
    Tap("btn_play_again");
    EXPECT_THAT(Popups(), ElementsAre("ChooseLevelScene"));
}

TEST_F(LevelEndings, WithoutALifeTheLevelStartsOnceLivesAreBought)
{
    LaunchOnMap(kLevel);
    // Takes one life per frame until none is left, so that the game sees each step down and not
    // one jump.
    const auto loseAllLives = [this] {
        for (; Player().Lives() > 0; Drive().Frame())
            Player().DecreaseLife();
    };
    loseAllLives();
    Tap(fmt::format("level_icon_{}", kLevel));
    Tap("btn_play");
    EXPECT_THAT(Popups(), ElementsAre("AskForLifeScene"));
    Tap("btn_use_coins");
    WaitForPlay();
    EXPECT_EQ(LevelManager::Instance().LevelIndex(), kLevel);
    // The purchase fills the lives up to five and the start that follows at once takes one.
    EXPECT_EQ(Player().Lives(), kFullLives - 1);

    loseAllLives();
    GiveUp();
    Tap("btn_play_again");
    EXPECT_THAT(Popups(), ElementsAre("AskForLifeScene"));
    Tap("btn_use_coins");
    // After a lost level the purchase leads back to the start popup, whereas above it led straight
    // into the level that the player had already chosen.
    WaitFor("ChooseLevelScene");
}

// Once there is room again, the win reaches the disk before a kill ten seconds later, and at a clean close at once.
TEST_F(LevelEndings, AWinOnAFullDiskIsToldAndSavedOnceThereIsRoom)
{
    // Offline, so that only the device's save can bring the win back.
    m_options.isOffline = true;
    LaunchOnMap(kLevel);
    for (const bool isKilled : {true, false})
    {
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        // Moves on with the rounds: the first wins level 5, and the second starts from the level
        // which that win unlocked.
        const int level = Levels().LevelUnlocked();
        StartLevel(level);
        // One pair is left so that the disk fills up after the start of the level has been saved
        // and before the win.
        MatchPairs(static_cast<int>(TheBoard().GetLeftPairCount()) - 1);
        auto& disk = engine::Services::Install(std::make_unique<engine::SmallDisk>(m_options.dataDir, 0));
        disk.Fill();
        ClearBoard();
        // The box stays in front of the win's popups, which open after it.
        WaitUntil("the win behind the box", [] {
            return Popups() == std::vector<std::string>{"LevelWinScene", "MessageBox"};
        });
        WaitFor("MessageBox");
        EXPECT_EQ(TextOf("txt_content"),
                  Text("save_failed", (m_options.dataDir / "prefs").string(), Text("save_failed_full")));
        Shot("save_failed");
        Tap("btn_confirm");
        // The win popup's own saves are over before the room comes back.
        Wait(5);

        // Leaves 16 MiB above what is in use, as 16 << 20 is 16,777,216 bytes.
        disk.SetCapacity(disk.Used() + (16 << 20));
        if (isKilled)
        {
            // Nothing is tapped in these ten seconds, so the game has to repeat the failed save by
            // itself.
            Wait(10);
            // What a kill leaves behind is what is on the disk at that moment.
            std::filesystem::create_directories(m_folder / "killed");
            // Without the recursive option, copy takes the files directly inside the folder and no
            // subfolders. It creates the last folder of the target itself, but the parent has to
            // exist.
            std::filesystem::copy(m_options.dataDir / "prefs", m_folder / "killed/prefs");
            SwitchToDevice("killed");
        }
        else
        {
            Restart();
        }
        PressPlay();
        EXPECT_EQ(Levels().LevelUnlocked(), level + 1);
        EXPECT_EQ(Levels().BestPairs(level), DataMgr::Instance().PairsCount(level));
    }
}

TEST_F(LevelEndings, AResultWithoutTimeOrRecordShowsNeither)
{
    LaunchOnMap(kLevel);
    // Has to exist before the popup opens, or an event sent on entering would go uncounted.
    EventCounter reRankings(Events::UpdateRankingCellData);
    const int pairs = DataMgr::Instance().PairsForStars(0, 2);
    // Opens the popup directly with chosen numbers. The old score equals the new one, so 700
    // against 700 is no record, and with no time left there is no bonus to add.
    SceneManager::Instance().PushScene(
        "LevelWinScene",
        {{"level", 0}, {"score", 700}, {"scoreSpeed", 0}, {"pairs", pairs}, {"remainTime", 0}, {"oldScore", 700}});
    Wait(3);
    EXPECT_EQ(TextOf("txt_score"), "700");
    EXPECT_TRUE(IsVisible("star_2"));
    EXPECT_FALSE(IsVisible("star_3"));
    EXPECT_FALSE(IsVisible("img_high_score"));
    EXPECT_EQ(reRankings.Count(), 0);
    Tap("btn_score_detail");
    EXPECT_EQ(TextOf("txt_score_detail"), fmt::format("Pairs ({}): 700", pairs));
}

} // namespace
