/*
 * Plays whole levels offline through the real scene, from matching tiles to boosters, pauses,
 * prizes and the result that is saved. Tests of a rule lay a small board from rows of digits and
 * name tiles by index; tests of a level's course enter the level as a player does. Taps and waits
 * go through the driver, while the assertions read the board, the level manager and the account,
 * which are shared singletons. Many tests depend on timing, so their waits are chosen to fall just
 * before or after a limit.
 */
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemType.h"
#include "driver/BoardSight.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Dialogs.h"
#include "level/LevelSprites.h"
#include "level/replay/Commands.h"
#include "level/replay/LevelReplayer.h"
#include "level/screens/LevelScene.h"
#include "map/MainScenePopupStateMachine.h"
#include "support/LevelJourney.h"

#include <fmt/format.h>

namespace
{

using namespace Vantrel;
using enum LevelManager::LevelState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLevel = 15; // past the tutorial, before the missions

class LevelPlay : public LevelJourney
{
protected:
    void SetUp() override
    {
        // Set before the launch, so that the game starts without a server.
        m_options.isOffline = true;
        LaunchAtLevel(kLevel);
    }

    // Plays a flat board with these faces: "12 3" is a1 and a2 side by side, then a gap, then a3.
    void Lay(const std::vector<std::string>& rows, TileType award = TileType::Normal, SceneData data = {})
    {
        // Indices count the digits row by row and skip the gaps: in "12 3" the a3 has index 2 and
        // lies at x 6. The tests name their tiles by these numbers.
        LevelLayout layout;
        for (int row = 0; row < std::ssize(rows); ++row)
        {
            for (int column = 0; column < std::ssize(rows[row]); ++column)
            {
                if (rows[row][column] != ' ')
                    layout.Places.push_back({2 * column, 2 * row, 0, {'a', rows[row][column]}});
                // Gaps count towards the width as well, so a row that ends in spaces widens the
                // board.
                layout.MaxX = std::max(layout.MaxX, 2 * column);
            }
            layout.MaxY = 2 * row;
        }
        // Giving the places as explicit ones too fixes each face where it was written; the tests
        // could not rely on their indices otherwise.
        layout.ExplicitPlaces = layout.Places;
        data.Set({"level", kLevel});
        // The scene is entered first, and the laid board then replaces the level that the scene
        // has loaded.
        SceneManager::Instance().ChangeToScene("LevelScene", data);
        Manager().LoadLevel(kLevel, award, layout);
        WaitForPlay();
    }

    // Returns without waiting for play, so that a test can step in during the opening.
    void Start() { SceneManager::Instance().ChangeToScene("LevelScene", {{"level", kLevel}}); }

    void TakeWithWand(int index)
    {
        // Goes straight to the board, past the level manager, so no wand has to be owned or paid
        // for.
        TheBoard().UseMagicWand();
        TapTile(index);
    }

    // The player turns to another program, from a window that has had the focus.
    void TurnAway()
    {
        // A window that has never had the focus does not pause the level when it loses it, so the
        // focus has to come first.
        Do("focus on");
        Do("focus off");
    }

    static LevelManager& Manager() { return LevelManager::Instance(); }
    static Tile& At(int index) { return *TheBoard().Tiles().at(index); }
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }
    static std::int64_t TimeLeft() { return Manager().PlayTimer()->GetRemainingMilliseconds(); }
    static int PointsPerPair() { return ItemData::Instance().GetTileset(ItemType::DefaultTileset)->Point; }
    static engine::SpriteRenderer& Picture(int index)
    {
        return *At(index).TileObject()->GetComponent<engine::SpriteRenderer>();
    }

    template <class Predicate>
    static std::vector<int> TilesThat(Predicate predicate)
    {
        std::vector<int> indices;
        for (const Tile* tile : TheBoard().Tiles())
        {
            if (predicate(*tile))
                indices.push_back(tile->Index);
        }
        return indices;
    }

    static std::vector<std::string> Faces()
    {
        std::vector<std::string> faces;
        // A removed tile leaves an empty string, so that the positions in the list remain the tile
        // indices.
        for (const Tile* tile : TheBoard().Tiles())
            faces.push_back(tile->IsRemoved ? "" : tile->Face);
        return faces;
    }
    static engine::SpritePtr Preview()
    {
        return LevelScene::Instance()->Require<engine::Image>("img_current_tile")->GetSprite();
    }

    static std::vector<int> Removed()
    {
        return TilesThat([](const Tile& tile) { return tile.IsRemoved; });
    }
    static std::vector<int> Greyed()
    {
        return TilesThat([](const Tile& tile) { return Picture(tile.Index).GetMaterial() == engine::Material::Gray; });
    }
};

TEST_F(LevelPlay, OnlyTwoFreeTilesOfOneFaceMatch)
{
    Lay({"121", "323", "4 4"});
    // Tiles 1 and 4 share a face but are blocked on both sides. Tiles 0 and 3 are free but differ,
    // so the second tap moves the selection to 3. A tap on the selected tile clears it.
    TapPair(1, 4);
    TapPair(0, 3);
    EXPECT_THAT(Removed(), IsEmpty());
    EXPECT_EQ(TheBoard().CurrentSelectedTile(), &At(3));

    TapTile(3);
    EXPECT_EQ(TheBoard().CurrentSelectedTile(), nullptr);

    TapPair(0, 2);
    EXPECT_THAT(Removed(), ElementsAre(0, 2));
    // With both neighbours gone, the blocked a2 becomes free.
    EXPECT_TRUE(At(1).IsInFreeList);
    EXPECT_EQ(TextOf("txt_score"), std::to_string(PointsPerPair()));
}

TEST_F(LevelPlay, ATapThatFindsNoFreeTileKeepsTheSelectionAndItsPreview)
{
    Lay({"121", "3 3", "2"});
    const engine::Vec2 blocked = Sight::PointOnTile(TheBoard(), At(1));
    // Halfway between the two a3, where the row has a gap and a tap hits no tile.
    const engine::Vec2 gap = (Sight::PointOnTile(TheBoard(), At(3)) + Sight::PointOnTile(TheBoard(), At(4))) * 0.5f;
    for (const engine::Vec2 point : {blocked, gap})
    {
        TapTile(0);
        Drive().Tap(point);
        EXPECT_EQ(TheBoard().CurrentSelectedTile(), &At(0));
        EXPECT_EQ(Preview(), At(0).GetSprite());

        // Tile 0 is still selected, so this tap clears the selection. The same stray tap then has
        // to leave the preview blank.
        TapTile(0);
        Drive().Tap(point);
        EXPECT_EQ(Preview(), LevelRenderer::Sizes().s_blankTileSprite);
    }
}

TEST_F(LevelPlay, TheTenthPairPaysItsSpeedBonusOnceEvenAfterAnUndo)
{
    EnterLevel(kLevel);
    MatchPairs(10);
    const std::int64_t bonus = TheBoard().GetScoreSpeed();
    // The division comes first, so the bonus is two points for each whole second left: 95,900 ms
    // give 190.
    EXPECT_EQ(bonus, TimeLeft() / 1000 * 2);

    TheBoard().Undo();
    Wait(1);
    // Nine pairs are still gone, and a second undo is not on offer.
    EXPECT_EQ(Removed().size(), 18u);
    EXPECT_FALSE(TheBoard().CanUndo());
    MatchPairs(1);
    EXPECT_EQ(TheBoard().GetScoreSpeed(), bonus);
    // Ten matches and the one after the undo make 11, so an undo takes no star point back. The
    // bonus, in contrast, is not paid again.
    EXPECT_EQ(TheBoard().GetStarPoint(), 11);
}

TEST_F(LevelPlay, TheHighlightFollowsRemovalsAndUndo)
{
    Lay({"1221", "3 3"});
    GiveItem(ItemType::ShowBlockedTiles, 2);
    // The second tap finds the highlight already on and must not cost another item, so one of the
    // two remains.
    Tap("btn_show_block");
    Tap("btn_show_block");
    EXPECT_EQ(ItemCount(ItemType::ShowBlockedTiles), 1);
    EXPECT_THAT(Greyed(), ElementsAre(1, 2));

    // Removing the outer a1 frees both a2, and nothing is grey any more. The undo blocks them
    // again, and the highlight has to come back without a new tap.
    TapPair(0, 3);
    EXPECT_THAT(Greyed(), IsEmpty());
    TheBoard().Undo();
    EXPECT_THAT(Greyed(), ElementsAre(1, 2));
}

TEST_F(LevelPlay, RefittingTheBoardLeavesNoTileHalfFaded)
{
    Lay({"1 2 3", "1 2 3"});
    TapPair(0, 3);
    // Refits the board while the removed pair is still fading out. The tile must end up hidden all
    // the same.
    Manager().OnZoomButton();
    Wait(1);
    EXPECT_FALSE(At(0).TileObject()->IsActive());

    TheBoard().Undo();
    // A tenth of a second is short enough to catch the returning tile half faded in. The refit
    // must not leave it in that state, hence the check for full white.
    Wait(0.1f);
    Manager().OnZoomButton();
    Wait(1);
    EXPECT_EQ(Picture(0).GetColor(), engine::kWhite);
}

TEST_F(LevelPlay, AMagnetPullsTheLargestFreeGroupAndEachPairOfItCounts)
{
    // Four a2 lie on the board, but two of them are blocked, so that group has only two free
    // tiles. The a1 have four free and are pulled. With the magnets themselves that makes three
    // pairs, each worth a star point and its score.
    Lay({"9 9", "1 1 1 1", "2 2", "3223", "3 3"}, TileType::Magnet);
    ASSERT_EQ(At(0).Type, TileType::Magnet);
    TapPair(0, 1);
    EXPECT_THAT(Removed(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(TheBoard().GetStarPoint(), 3);
    EXPECT_EQ(TheBoard().GetScoreTiles(), 3 * PointsPerPair());
}

TEST_F(LevelPlay, StarTilesCountDoubleAndClockTilesAddTime)
{
    Lay({"9 9", "1 1 1 1"}, TileType::Star);
    TapPair(0, 1);
    EXPECT_EQ(TheBoard().GetStarPoint(), 2);

    Lay({"9 9", "1 1 1 1"}, TileType::Clock);
    TapPair(0, 1);
    EXPECT_EQ(Manager().PlayTimer()->GetTotalAddTime(), 5000);
}

TEST_F(LevelPlay, TheWandTakesABlockedTileAndItsFlagSurvivesAReshuffle)
{
    Lay({"121", "323", "4 4"});
    TakeWithWand(1);
    // The twin of the taken a2 is tile 4, which inherits the flag. Seven tiles are left: three
    // ordinary pairs and the flagged one, which counts as a pair alone, so four.
    EXPECT_EQ(TheBoard().MagicFlagTile(), &At(4));
    EXPECT_EQ(TheBoard().GetLeftPairCount(), 4);
    Shot("level_wand");

    Manager().UseFreeShuffleAndContinue();
    WaitForPlay();
    // The reshuffle may move the flag to another tile, but its face has to stay a2, the one face
    // with an odd number of tiles.
    EXPECT_EQ(TheBoard().MagicFlagTile()->Face, "a2");
    ClearBoard();
    EXPECT_EQ(Removed().size(), 8u);
}

TEST_F(LevelPlay, AFlaggedTileThatAMagnetPullsPassesItsFlagOn)
{
    Lay({"9 9", "1 1 1 1", "2 2", "3232", "3 3"}, TileType::Magnet);
    TakeWithWand(2);
    // These two pairs go first so that the three remaining a1 are the largest free group when the
    // magnet is used.
    TapPair(6, 7);
    TapPair(12, 13);
    ASSERT_EQ(TheBoard().MagicFlagTile(), &At(3));

    // The magnet takes 3 and 4, one of which had the flag. Tile 5 is now the odd a1 and could not
    // be cleared if the flag did not pass to it.
    TapPair(0, 1);
    EXPECT_TRUE(At(3).IsRemoved);
    EXPECT_EQ(TheBoard().MagicFlagTile(), &At(5));
    ClearBoard();
    EXPECT_EQ(Removed().size(), 14u);
}

TEST_F(LevelPlay, AFlaggedTileThatTurnsIntoAFriendPassesItsFlagOn)
{
    // The friend's pair comes from the three tiles of a1, and whichever is left must have the flag. A developer's board
    // records no result, so each round is the first go at the level again, dealt as laid.
    for (int taken = 0; taken < 4; ++taken)
    {
        Lay({"1 1 1 1", "2 2 2 2"}, TileType::Normal, {{"debug", true}});
        TakeWithWand(taken);
        TheBoard().MakeFriendTiles({});
        EXPECT_EQ(TheBoard().MagicFlagTile()->Face, "a1");
        ClearBoard();
        // All eight tiles gone proves that the flag was on the right tile: an a1 without flag or
        // partner would have stayed.
        EXPECT_EQ(Removed().size(), 8u);
    }
}

// The a1 at 0 and 7 are the last free pair, and the twin nearest to 0 lies blocked at 2.
TEST_F(LevelPlay, TheWandsFirstTileCanLeaveNoFreePairAndThenAReshuffleIsOffered)
{
    // Once tile 0 is gone, the free tiles are an a2, an a3 and the a1 at 7, which match neither
    // each other nor a free flagged tile.
    const std::vector<std::string> rows{"1", "213213", "1"};
    GiveItem(ItemType::MagicWand, 1);
    Lay(rows, TileType::Normal, {{"record", true}});
    Manager().UseMagicWand();
    TapTile(0);
    ASSERT_EQ(TheBoard().MagicFlagTile(), &At(2));
    WaitFor("LevelFreeShuffle");
    Tap("btn_reshuffle");
    WaitForPlay();
    // Both are kept from the first run: the replay has to arrive at the same faces after its own
    // reshuffle.
    const std::vector<std::string> dealt = Faces();
    const std::string replay = RecordedReplay();
    EXPECT_THAT(replay, HasSubstr(";2:"));

    Lay(rows, TileType::Normal, {{"replay", replay}});
    WaitUntil("the replay's end", [] { return !LevelReplayer::Instance().IsRunning(); });
    WaitForPlay();
    EXPECT_EQ(Faces(), dealt);
}

// Such a board used to go on without a check, and a replay of that time may leave it by an undo.
TEST_F(LevelPlay, AReplayThatUndoesItsWayOutOfABoardWithoutAFreePairGoesOn)
{
    const std::vector<std::string> rows{"4 4", "1", "213213", "1"};
    // Laid once just to learn where the tiles are on the screen, because a replay stores touched
    // points and not indices.
    Lay(rows);
    const auto touch = [](int index, std::int64_t tick) {
        const engine::Vec2 point = TheBoard().FaceCentreOf(At(index));
        return CommandTouch(tick, point.x, point.y).SerializeCommand();
    };
    // In order: the a4 pair is taken, the wand removes the a1 at 2, an undo follows, and tile 0 is
    // touched. As the checks below show, the undo brings back the a4 pair and not the tile the
    // wand took, so tile 0 is there to be selected.
    const std::string replay = fmt::format("0:0,987,-1;{};{};4:3000;{};3:4000;{}", touch(0, 1000), touch(1, 2000),
                                           touch(2, 3100), touch(0, 5000));

    Lay(rows, TileType::Normal, {{"replay", replay}});
    WaitUntil("the replay's end", [] { return !LevelReplayer::Instance().IsRunning(); });
    EXPECT_EQ(State(), Level_Playing);
    EXPECT_THAT(Removed(), ElementsAre(2));
    EXPECT_EQ(TheBoard().MagicFlagTile(), &At(4));
    EXPECT_EQ(TheBoard().CurrentSelectedTile(), &At(0));
}

TEST_F(LevelPlay, AHintCostsTenSecondsAndComesByItselfAfterTwenty)
{
    Lay({"1 1", "2 2", "3 3"});
    Tap("btn_prompt");
    EXPECT_TRUE(TheBoard().IsShowingHint());
    const CountDownTimer& timer = *Manager().PlayTimer();
    // The total less the time used and the time left is what was taken off without being played:
    // the ten seconds of the hint.
    EXPECT_EQ(timer.GetTotoalMilliseconds() - timer.GetTotalUsedTime() - TimeLeft(), 10000);

    TapPair(0, 1);
    // The match starts the wait for a free hint anew. After 19 seconds it must not be there yet;
    // after 22 it must.
    Wait(19);
    EXPECT_FALSE(TheBoard().IsShowingHint());
    Wait(3);
    EXPECT_TRUE(TheBoard().IsShowingHint());

    TapPair(2, 3);
    // The added amount is negative and brings the clock to exactly 8 seconds. A hint costs ten, so
    // using it runs the clock out.
    Manager().PlayTimer()->BackwardTime(8000 - TimeLeft());
    Manager().UseHint();
    EXPECT_EQ(State(), Level_TimeUp);
}

TEST_F(LevelPlay, TheQuickHintIsPaidForOnceAndComesAfterThreeSeconds)
{
    GiveItem(ItemType::AutoHint3S, 2);
    Lay({"1 1", "2 2", "3 3"});
    Tap("btn_3sec_prompt");
    // The second tap finds the quick hint already active, so just one of the two items is spent.
    Tap("btn_3sec_prompt");
    EXPECT_EQ(ItemCount(ItemType::AutoHint3S), 1);

    TapPair(0, 1);
    Wait(2.5f);
    EXPECT_FALSE(TheBoard().IsShowingHint());
    Wait(1);
    EXPECT_TRUE(TheBoard().IsShowingHint());
}

TEST_F(LevelPlay, AnOfferNamesThePriceOfTheFrontierAsItIsNow)
{
    // The prices are worked out before the frontier moves, so a price kept from that moment would
    // be out of date. The offer must show the base price plus one step of growth.
    ItemData::Instance().UpdateStoreItemsFinalPrice();
    const StoreItem& item = *ItemData::Instance().GetStoreItem(ItemType::Add60Seconds);
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(item.LevelGrowth);
    EnterLevel(kLevel);
    Manager().PlayTimer()->ForwardTime(TimeLeft());
    WaitFor("LevelTimeUp");
    EXPECT_EQ(TextOf("txt_coins_amount"), std::to_string(item.PriceBaseList[0] + item.PriceGrowthList[0]));
}

TEST_F(LevelPlay, ATileSetAndABackgroundChosenMidLevelApplyAtOnce)
{
    Lay({"1 1", "2 2", "3 3"});
    TapPair(0, 1);
    const StoreTileset& tileset = *ItemData::Instance().Tilesets().back();
    const std::string& background = ItemData::Instance().Backgrounds().back()->Id;
    // Kept for comparison, because the new tile set has to change tiles already on the board.
    const engine::SpritePtr faceBefore = At(2).GetSprite();
    CurrentAccount().mPlayerItems().SetCurrentTilesetId(tileset.Id);
    CurrentAccount().mPlayerItems().SetCurrentBgId(background);
    EventSystem::Instance().TriggerEvent(Events::ChangeTilesetInLevel);
    EventSystem::Instance().TriggerEvent(Events::ChangeBgInLevel);

    EXPECT_NE(At(2).GetSprite(), faceBefore);
    EXPECT_EQ(TheBoard().LevelRootObject()->Require<engine::SpriteRenderer>("bg")->GetSprite(),
              UIUtils::GetInGameBgSprite(background, kLevel));
    TapPair(2, 3);
    // The first pair counts at the old set's points and the second at the new one's, so a change
    // does not revalue earlier matches.
    EXPECT_EQ(TheBoard().GetScoreTiles(), PointsPerPair() + tileset.Point);
}

TEST_F(LevelPlay, TheMusicChangesEverySecondCity)
{
    // The tracks do not simply alternate: city 2 has the second one and city 4 the first again.
    // EndsWith tells them apart, since "level2" does not end in "level".
    for (const auto& [city, track] : {std::pair{1, "level"}, {2, "level2"}, {4, "level"}})
    {
        EnterLevel(DataMgr::Instance().CityLevelCount().at(city).start);
        EXPECT_THAT(engine::Mixer::Instance().Playing(), testing::Contains(testing::EndsWith(track)));
    }
}

TEST_F(LevelPlay, GiftsFillTheSlotsInOrderAndEachWorksOnce)
{
    GiveItem(ItemType::Add20Seconds, 3);
    GiveItem(ItemType::UndoRemove, 1);
    EnterLevel(kLevel);
    Tap("btn_switch");
    EXPECT_FALSE(IsVisible("btn_gift_item3"));

    // The undo has the first slot although it was given last. Using it on an untouched board has
    // no effect and must not spend it.
    Tap("btn_gift_item1");
    EXPECT_EQ(ItemCount(ItemType::UndoRemove), 1) << "there was nothing to undo";
    Tap("btn_gift_item2");
    // A second tap on the same slot must do nothing: two of three items are left, and the clock
    // has gained 20 seconds once.
    TapAt("btn_gift_item2");
    Shot("level_gifts");
    EXPECT_EQ(TextOf("txt_gift_item2_count"), "2");
    EXPECT_EQ(Manager().PlayTimer()->GetTotalAddTime(), 20000);
}

TEST_F(LevelPlay, ASecondHighlightSurpriseReplacesTheFirstAndWaitsDuringAPause)
{
    // With a single entry, the draw can have just one outcome: a highlight that lasts 10 seconds.
    DataMgr::Instance().SetSurpriseData({{.weight = 1, .type = 1, .param = 10}});
    GiveItem(ItemType::Surprise, 2);
    EnterLevel(kLevel);
    Manager().UseSurprise();
    // In time played, the first highlight would end at 10 seconds and the second, begun at 6, ends
    // at 16. The 20 seconds of pause do not count, so the checks fall at 14, where it is still on,
    // and at 17, where it is off.
    Wait(6);
    Manager().UseSurprise();
    Manager().PauseLevel();
    Wait(20);
    Manager().ResumeLevel();
    Wait(8);
    EXPECT_TRUE(TheBoard().HasShowBlocked());
    Wait(3);
    EXPECT_FALSE(TheBoard().HasShowBlocked());
}

TEST_F(LevelPlay, ALostFocusPausesPlayUntilThePlayerResumes)
{
    EnterLevel(kLevel);
    Do("focus off");
    EXPECT_EQ(State(), Level_Playing) << "a window that has never had the focus";

    TurnAway();
    EXPECT_EQ(State(), Level_Pause);
    EXPECT_THAT(Popups(), ElementsAre("LevelPause"));
    const std::int64_t timeLeft = TimeLeft();
    Wait(10);
    // Getting the focus back is not enough to go on: the clock stands still until the player
    // presses resume.
    Do("focus on");
    Wait(1);
    Shot("level_paused_by_focus");
    EXPECT_EQ(TimeLeft(), timeLeft);
    EXPECT_EQ(State(), Level_Pause);

    Tap("btn_resume");
    Wait(2);
    EXPECT_EQ(State(), Level_Playing);
    EXPECT_LT(TimeLeft(), timeLeft);
}

TEST_F(LevelPlay, ALostFocusLeavesTheShuffleAPopupAndTheCelebrationAsTheyAre)
{
    GiveItem(ItemType::Shuffle, 1);
    // With none of this booster in stock, using it opens the offer, which one of the cases needs.
    GiveItem(ItemType::Add60Seconds, 0);
    Lay({"1 1", "2 2", "3 3"});
    // The cases build on each other and must keep their order. The board is cleared in the fifth,
    // and the sixth needs no step of its own because the popup is already open by then.
    const struct
    {
        std::string_view moment;
        std::function<void()> reach;
        std::function<void()> leave;
    } cases[] = {
        {"the shuffle", [&] { Manager().UseShuffle(); },
         [&] {
             // The focus must return before the shuffle ends, or the level would go into the
             // pause. The other cases need no such step, as TurnAway itself begins by giving the
             // focus.
             Do("focus on");
             WaitForPlay();
         }},
        {"a booster's offer", [&] { Manager().UseAdd60Secs(); }, [&] { Tap("btn_close"); }},
        {"a message box", [] { UIUtils::ShowMessageBox("?"); }, [&] { Tap("btn_confirm"); }},
        {"the waiting screen", [] { UIUtils::ShowWaiting(); }, [] { UIUtils::HideWaiting(); }},
        {"the celebration", [&] { ClearBoard(); }, [&] { WaitFor("LevelComplete"); }},
        {"the level-complete popup", [] {}, [] {}},
    };
    for (const auto& [moment, reach, leave] : cases)
    {
        SCOPED_TRACE(moment);
        reach();
        const LevelState state = State();
        const std::vector<std::string> popups = Popups();
        TurnAway();
        EXPECT_EQ(State(), state);
        EXPECT_EQ(Popups(), popups);
        leave();
        EXPECT_THAT(Popups(), testing::Not(testing::Contains("LevelPause")));
    }
    EXPECT_EQ(State(), Level_Playing);
}

// A shuffle is never cut short, but play does not start behind the back of a player who turned away meanwhile.
TEST_F(LevelPlay, AShuffleThatEndsWhileThePlayerIsAwayEndsInThePause)
{
    GiveItem(ItemType::Shuffle, 1);
    const struct
    {
        std::string_view shuffle;
        std::function<void()> start;
    } cases[] = {
        {"the opening one", [&] { Start(); }},
        {"a booster's", [&] { Manager().UseShuffle(); }},
    };
    // The second case plays on in the level that the first one opened, so each round has to end in
    // play.
    for (const auto& [shuffle, start] : cases)
    {
        SCOPED_TRACE(shuffle);
        start();
        WaitUntil("the shuffle", [] { return State() == Level_Shuffle; });
        TurnAway();
        // Losing the focus does not interrupt the shuffle; the pause takes effect when it ends.
        EXPECT_EQ(State(), Level_Shuffle);
        WaitUntil("the end of the shuffle", [] { return State() != Level_Shuffle; });
        EXPECT_EQ(State(), Level_Pause);
        EXPECT_THAT(Popups(), ElementsAre("LevelPause"));
        const std::int64_t timeLeft = TimeLeft();
        Wait(5);
        EXPECT_EQ(TimeLeft(), timeLeft);

        Do("focus on");
        Tap("btn_resume");
        EXPECT_EQ(State(), Level_Playing);
    }
}

TEST_F(LevelPlay, TheWheelsPrizeIsPaidOnceAndNothingIsSpentWhileItFlies)
{
    Player().SetMiniGameAwardType(PlayerBaseInfo::kSecondsAward);
    Player().SetMiniGameAwardAmount(30);
    GiveItem(ItemType::Shuffle, 1);
    Start();
    Tap("btn_pause");
    Shot("level_prize");
    // Taps during the flight must be ignored. A hint would show in the clock below as ten seconds
    // less, and a shuffle as an item spent.
    Tap("btn_shuffle");
    Tap("btn_prompt");
    EXPECT_EQ(State(), Level_ShowMiniGamePrize);

    WaitForPlay();
    EXPECT_EQ(TimeLeft(), (DataMgr::Instance().Level(kLevel).time + 30) * 1000);
    EXPECT_EQ(ItemCount(ItemType::Shuffle), 1);
    // After a restart the award is read from the save, so a zero proves that it was stored as
    // paid.
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Player().MiniGameAwardAmount(), 0);
}

TEST_F(LevelPlay, AwardTilesComeEvenWhenTheOpeningIsInterrupted)
{
    SceneManager::Instance().ChangeToScene("LevelScene", {{"level", kLevel}, {"AwardTileType", TileType::Star}});
    // Opens an offer in the middle of the opening, as no such item is owned. The popup is then
    // cleared and play is forced, and the star tiles must still appear.
    Manager().UseAdd60Secs();
    ASSERT_EQ(State(), Level_BuyItem);
    Wait(2);
    SceneManager::Instance().ClearAllPushedScenes();
    Manager().ChangeState(Level_Playing);
    WaitForPlay();
    EXPECT_THAT(TilesThat([](const Tile& tile) { return tile.Type == TileType::Star; }), testing::Not(IsEmpty()));
}

TEST_F(LevelPlay, PinchAndDragStayWithinTheirLimitsAndTheZoomButtonUndoesThem)
{
    EnterLevel(kLevel);
    const engine::NodeRef root = TheBoard().LevelRootObject();
    // At normal scale the board fills its view, so a drag has nothing to move.
    Do("drag 400 100 600 100");
    EXPECT_EQ(root->LocalPosition(), engine::Vec2{});

    Do("pinch 4");
    Do("drag 300 300 1200 300");
    EXPECT_EQ(root->LocalScale().x, 1.5f);
    // The pinch stops at 1.5 times. The board is then half a view wider than the screen, a quarter
    // on each side, and the drag stops at that quarter.
    EXPECT_FLOAT_EQ(root->LocalPosition().x, LevelRenderer::Sizes().s_cameraSize.x / 4);

    Tap("btn_zoom");
    Wait(0.5f);
    EXPECT_EQ(root->LocalScale().x, 1);
    EXPECT_EQ(root->LocalPosition(), engine::Vec2{});
}

TEST_F(LevelPlay, TheZoomButtonKeepsTheLayoutOfAnEmptyBoard)
{
    Lay({"1 1"});
    TapPair(0, 1);
    const engine::Vec2 place = TheBoard().FaceCentreOf(At(0));
    // No tile is left to measure, and the refit must keep the old layout.
    Tap("btn_zoom");
    Wait(1);
    EXPECT_EQ(TheBoard().FaceCentreOf(At(0)), place);
}

TEST_F(LevelPlay, ATutorialCanLimitTheTapsToTwoTiles)
{
    struct Listener : engine::Object
    {
        void OnClick(int index) { clicks.push_back(index); }
        std::vector<int> clicks;
    } listener;
    EventSystem::Instance().AddEventListener(Events::ClickOnTile, &listener, &Listener::OnClick);

    Lay({"1 1", "2 2"});
    // Taps on 0 and 1 neither match nor raise a click event. The two allowed tiles are tapped in
    // reverse, which shows that their order does not matter.
    TheBoard().SetTutorialClickTiles(2, 3);
    TapPair(0, 1);
    TapPair(3, 2);
    EXPECT_THAT(Removed(), ElementsAre(2, 3));
    EXPECT_THAT(listener.clicks, ElementsAre(3, 2));
}

TEST_F(LevelPlay, ALevelEndsOnceWhateverIsPressedAfterTheLastPair)
{
    // A player starts with five lives. One goes here and one on entering, which leaves three; the
    // win returns the one for entering, so four at the end.
    Player().DecreaseLife();
    GiveItem(ItemType::Add60Seconds, 1);
    EnterLevel(kLevel);
    EXPECT_EQ(Player().Lives(), 3);
    ClearBoard();

    for (const char* button : {"btn_pause", "btn_add_60seconds", "btn_prompt", "btn_zoom"})
        Drive().Tap(button);
    EXPECT_EQ(State(), Level_Playing);
    // The board is already cleared, so leaving counts as a win even when reported as a quit. The
    // calls after it must not pay out or end the level a second time.
    Manager().OnExitLevel(ExitType::ManuallyQuit);
    Wait(5);
    Manager().UseAdd60Secs();
    Manager().OnExitLevel(ExitType::Win);

    EXPECT_EQ(Player().Lives(), 4);
    EXPECT_EQ(ItemCount(ItemType::Add60Seconds), 1);
    EXPECT_THAT(Popups(), testing::Not(testing::Contains("LevelComplete")));
}

TEST_F(LevelPlay, OneStarsWorthOfPairsWinsWhateverTheWayOut)
{
    const int needed = DataMgr::Instance().PairsForStars(kLevel, 1);
    const PlayerLevelInfo& levels = CurrentAccount().mPlayerLevelInfo();
    EnterLevel(kLevel);
    // One pair short of the first star is a loss: the life is gone and the next level stays
    // locked. The label shows the one pair still missing.
    MatchPairs(needed - 1);
    EXPECT_EQ(TextOf("txt_star1_amount"), "1");
    Manager().OnExitLevel(ExitType::ManuallyQuit);
    EXPECT_EQ(Player().Lives(), 4);
    EXPECT_EQ(levels.LevelUnlocked(), kLevel);
    EXPECT_FALSE(MainScenePopupStateMachine::Instance().IsShowStarAnimation());

    SceneManager::Instance().ClearAllPushedScenes();
    LevelScene::Instance()->StartLevel(kLevel, TileType::Normal);
    WaitForPlay();
    MatchPairs(needed);
    EXPECT_TRUE(IsVisible("img_star1"));
    Shot("level_first_star");
    // Worked out before the exit, while the clock still holds the remaining time: ten points for
    // each whole second, on top of tiles and speed.
    const std::int64_t score = TheBoard().GetScoreTiles() + TheBoard().GetScoreSpeed() + TimeLeft() / 1000 * 10;
    Manager().OnExitLevel(ExitType::TimeUp);
    EXPECT_EQ(MainScenePopupStateMachine::Instance().StarCount(), 1);
    EXPECT_TRUE(MainScenePopupStateMachine::Instance().IsShowNextLevel());

    Restart();
    WaitFor("StartScene");
    // Read through the account again, because after a restart it has been loaded anew from the
    // save.
    EXPECT_EQ(Player().Lives(), 4);
    EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), kLevel + 1);
    EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().BestScore(kLevel), score);
}

TEST_F(LevelPlay, EveryAttemptOfAPayingPlayerIsNotedWithItsBoosters)
{
    Player().SetIsPaidUser(true);
    GiveItem(ItemType::Add60Seconds, 1);
    EnterLevel(kLevel);
    Tap("btn_add_60seconds");
    Manager().OnExitLevel(ExitType::ManuallyQuit);
    EnterLevel(kLevel);
    MatchPairs(DataMgr::Instance().PairsForStars(kLevel, 1));
    // The exit says that time ran out, but enough pairs for a star were matched, so the attempt is
    // noted as a win.
    Manager().OnExitLevel(ExitType::TimeUp);

    const PlayStatistics& statistics = CurrentAccount().mPlayerAnalyticsInfo().Statistics();
    std::vector<std::pair<ExitType, int>> attempts;
    for (const auto& [attempt, flag] : statistics.PaidUserLevelFaiedList)
        attempts.emplace_back(attempt.exitType, attempt.timeUptimes);
    EXPECT_THAT(attempts, ElementsAre(std::pair(ExitType::ManuallyQuit, 1), std::pair(ExitType::Win, 0)));
    EXPECT_THAT(statistics.ManualExitFailedMap, IsEmpty());
}

TEST_F(LevelPlay, ADebugLevelCanPlayItselfAndLeavesNoResult)
{
    EnterLevel(kLevel, {{"debug", true}});
    Manager().UseDebugAutoRemove();
    // The automatic play stops when no free pair is left, which need not mean an empty board.
    WaitUntil("the last free pair", [] { return !TheBoard().IsAutoRemoving(); });
    EXPECT_GT(TheBoard().GetStarPoint(), 0);
    EXPECT_EQ(TheBoard().GetFreePairCount(), 0);

    Manager().OnExitLevel(ExitType::Win);
    WaitFor("StartScene");
    EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().BestPairs(kLevel), 0);
}

TEST_F(LevelPlay, ALevelWithoutALayoutIsRefusedByNameAndCostsNoLife)
{
    DataMgr& tables = DataMgr::Instance();
    std::vector<LevelRow> rows = tables.LevelData();
    // Copies of the last row fill the table up to 900, so level 899 has a row of data and the
    // missing layout file is what stops it. The message names the file with the number one higher.
    rows.resize(900, rows.back());
    tables.SetLevelData(rows);

    SceneManager::Instance().ChangeToScene("LevelScene", {{"level", 899}});
    WaitFor("MessageBox");
    Shot("level_refused");
    EXPECT_THAT(TextOf("txt_content"), HasSubstr("level900: its file is missing"));
    EXPECT_EQ(Player().Lives(), 5);
}

} // namespace
