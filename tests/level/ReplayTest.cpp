/*
 * Checks that a recorded level can be written as text, read back and played again with the same
 * outcome. The ReplayText tests handle text alone, while the Replay fixture launches an offline
 * game and starts level scenes through scene data, where "record" turns on the recorder and
 * "replay" supplies a text. A text is a chain of commands joined by semicolons, each a type
 * number, a colon and comma-separated values. The recorder and replayer are singletons, so their
 * state carries over from one start to the next.
 */
#include "data/tables/ItemType.h"
#include "engine/scene/Node.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "level/replay/Commands.h"
#include "level/replay/LevelRecorder.h"
#include "level/replay/LevelReplayer.h"
#include "support/LevelJourney.h"

#include <algorithm>

namespace
{

using namespace Vantrel;

TEST(ReplayText, WritesLengthsInHundredthsWithSevenDigits)
{
    // Lengths are multiplied by 100, so 1.255 becomes 125.5. The time stamp in front stays a plain
    // integer.
    EXPECT_EQ(CommandTouch(5320, 1.255f, -0.4225f).SerializeCommand(), "1:5320,125.5,-42.25");
    EXPECT_EQ(CommandMouseDrag(1, 1.5e-7f, 1e5f).SerializeCommand(), "7:1,1.5E-05,1E+07");
    // Seven significant digits turn a third into 33.33334, and negative zero loses its sign.
    EXPECT_EQ(CommandMouseDrag(1, 1 / 3.0f, -0.0f).SerializeCommand(), "7:1,33.33334,0");
    EXPECT_EQ(CommandMouseZoom(7, -0.004f).SerializeCommand(), "6:7,-0.4");
}

TEST(ReplayText, EveryCommandReadsBack)
{
    // The last sample has nothing after its comma: an empty payload must survive the round trip as
    // well.
    for (const char* text :
         {"0:0,636800000000000000,2", "1:5320,125.5,-42.25", "2:1", "3:2", "4:3", "5:4", "6:5,40",
          "7:6105,-3.75,1.5E-05", "8:15400,60000", "9:6", "10:9020", "11:7,aHR0cDovL2EvYg==", "11:7,"})
        EXPECT_EQ(LevelCommand::DeserializeCommand(text)->SerializeCommand(), text);
    EXPECT_EQ(LevelCommand::DeserializeCommand("12:100"), nullptr);
    EXPECT_EQ(LevelCommand::DeserializeCommand("-1:100"), nullptr);
}

TEST(ReplayText, AMalformedTextTurnsReplayOff)
{
    const engine::Services services;
    // One bad piece spoils the whole text. Among the cases are a missing opening command, a
    // trailing semicolon, a negative stamp, a number that is not finite or too big for a float,
    // and an amount rejected although it still fits 64 bits.
    for (const std::string text : {"nonsense", "1:5,0,0", "12:100", "0:0,987", "0:0,987,4", "0:0,987,-1;",
                                   "0:0,1,-1;x:1", "0:0,1,-1;1:5,0", "0:0,1,-1;1:5,nan,0", "0:0,1,-1;6:5,1e300",
                                   "0:0,1,-1;2:-5", "0:0,1,-1;8:5,9223372036854775807", "0:0,1,-1;11:5,***"})
    {
        // A good text goes in first, so the later "off" must come from the bad one and not from
        // the previous round.
        LevelReplayer::Instance().LoadRelayerData("0:0,987,-1");
        ASSERT_TRUE(LevelReplayer::IsReplayOn());
        LevelReplayer::Instance().LoadRelayerData(text);
        EXPECT_FALSE(LevelReplayer::IsReplayOn()) << text;
    }
}

constexpr int kLevel = 59;

class Replay : public LevelJourney
{
protected:
    // Notes which tiles leave the board and return, frame by frame.
    class Witness : public engine::Component
    {
    public:
        void OnFrame() override
        {
            const TileList& tiles = TheBoard().Tiles();
            // New entries start as false, so a tile already removed when first seen is noted as
            // leaving. Index must stay below the number of tiles.
            m_isRemoved.resize(tiles.size());
            for (const Tile* tile : tiles)
            {
                if (m_isRemoved[tile->Index] != tile->IsRemoved)
                    story.push_back((tile->IsRemoved ? "-" : "+") + tile->ObjectName());
                m_isRemoved[tile->Index] = tile->IsRemoved;
            }
        }

        std::vector<std::string> story;

    private:
        std::vector<bool> m_isRemoved;
    };

    void SetUp() override
    {
        m_options.isOffline = true;
        LaunchAtLevel(kLevel);
    }

    // Each call builds a new scene, so the witness starts with an empty story. The data is taken
    // by value, which lets the level be added without touching the caller's.
    engine::Handle<Witness> Start(SceneData data)
    {
        data.Set({"level", kLevel});
        SceneManager::Instance().ChangeToScene("LevelScene", data);
        return TheBoard().LevelRootObject()->AddComponent<Witness>();
    }

    // Taps come in the first frame after each shuffle, and while the board is still moving after an undo or a zoom.
    void PlayWithEverything()
    {
        WaitForPlay();
        MatchPairs(3);
        Drive().Tap("btn_shuffle");
        WaitForPlay();
        MatchPairs(2);
        Tap("btn_prompt");
        Tap("btn_show_block");
        MatchPairs(1);

        Tap("btn_switch");
        Drive().Tap("btn_gift_item1");
        MatchPairs(3);
        Tap("btn_gift_item2");
        // Takes the first tile still on the board, so at least one has to be left at this point.
        TapTile((*std::ranges::find_if(TheBoard().Tiles(), [](const Tile* tile) { return !tile->IsRemoved; }))->Index);

        Do("pinch 1.1");
        Do("drag 640 5 660 9");
        Drive().Tap("btn_zoom");
        MatchPairs(8);
        Wait(12);

        // The board is called directly on the next line, so the recorder has to be told by hand.
        LevelRecorder::Instance().RecordMakeFriendTile("");
        TheBoard().MakeFriendTiles({});
        MatchPairs(100);
        Wait(0.1f);
    }

    static bool IsRunning() { return LevelReplayer::Instance().IsRunning(); }
    // Uses the unit of the second value in an 8 command: "8:25000,1000" raises it by 1000.
    static std::int64_t AddedTime() { return LevelManager::Instance().PlayTimer()->GetTotalAddTime(); }
};

TEST_F(Replay, RemovesTheSameTilesInTheSameOrder)
{
    for (const TileType award : {TileType::Magnet, TileType::Clock})
    {
        for (const auto item :
             {ItemType::Shuffle, ItemType::ShowBlockedTiles, ItemType::UndoRemove, ItemType::MagicWand})
            GiveItem(item, 1);
        const auto play = Start({{"record", true}, {"AwardTileType", award}});
        PlayWithEverything();
        // Copied before the second start, because the witness belongs to the scene which that
        // start replaces.
        const std::vector<std::string> story = play->story;
        const std::string text = RecordedReplay();
        const std::int64_t addedTime = AddedTime();
        // Two short or empty stories would match without proving anything.
        ASSERT_GT(story.size(), 60u);
        // The leading semicolon ties the match to the start of a command, so digits inside a value
        // cannot satisfy it.
        for (const char* type : {";2:", ";3:", ";4:", ";5:", ";6:", ";7:", ";9:", ";10:", ";11:"})
            EXPECT_THAT(text, testing::HasSubstr(type));

        // The award is not passed again; the text is all this call hands over from the first run.
        // Recording is requested too, yet must yield nothing during a replay.
        const auto replay = Start({{"replay", text}, {"record", true}});
        WaitUntil(
            "the replay's end", [] { return !IsRunning(); }, 120);
        Wait(0.1f);
        EXPECT_EQ(replay->story, story);
        EXPECT_EQ(AddedTime(), addedTime);
        EXPECT_EQ(RecordedReplay(), "");
    }
}

TEST_F(Replay, ATouchFromAFasterDeviceWaitsForTheShuffle)
{
    Start({{"replay", "0:0,987,-1"}});
    WaitForPlay();
    // The same opening command deals the same board, so the tile and point found here still hold
    // after the second start.
    const int index = FreePair()->first;
    const engine::Vec2 point = TheBoard().FaceCentreOf(*TheBoard().Tiles()[index]);

    Start({{"replay", "0:0,987,-1;" + CommandTouch(900, point.x, point.y).SerializeCommand()}});
    Wait(1.2f);
    EXPECT_EQ(TheBoard().CurrentSelectedTile(), TheBoard().Tiles()[index]);
}

TEST_F(Replay, CutsLongGapsAndEndsAtAnUnknownCommand)
{
    // The stamp of 25000 comes due between 11.5 and 14.5 seconds of waiting, as the long gap is
    // shortened. The unknown type 12 does not reject the text but ends the run there, so the total
    // is 1000 and not 1500. The huge touch coordinates must do no harm.
    Start({{"replay", "0:0,987,-1;1:2000,1E+29,-1E+29;8:25000,1000;12:100;8:25100,500"}});
    Wait(11.5f);
    EXPECT_EQ(AddedTime(), 0);
    Wait(3);
    EXPECT_EQ(AddedTime(), 1000);
    EXPECT_FALSE(IsRunning());
}

TEST_F(Replay, TheViewerCanLeaveOneThatWaitsInVainForAReshuffle)
{
    EnterLevel(kLevel, {{"replay", "0:0,987,-1"}});
    // During a replay this opens no popup, but the pause menu must still lead out.
    LevelManager::Instance().OnNeedReshuffle();
    EXPECT_THAT(Popups(), testing::IsEmpty());
    Tap("btn_pause");
    Tap("btn_finish");
    EXPECT_EQ(State(), LevelState::Level_End);
}

TEST_F(Replay, StopsWithItsLevelAndAMalformedOneLeavesTheLevelToThePlayer)
{
    // Due at 3000, one second after the exit below. The second wait passes that moment, so a total
    // of 0 shows that the replay stopped.
    Start({{"replay", "0:0,987,-1;8:3000,1000"}});
    Wait(2);
    LevelManager::Instance().OnExitLevel(ExitType::ManuallyQuit);
    Wait(2);
    EXPECT_EQ(AddedTime(), 0);

    // Unlike an unknown type, a malformed tail discards the valid commands before it too, so
    // nothing is added and the player's own match counts.
    EnterLevel(kLevel, {{"replay", "0:0,987,-1;8:100,1000;oops"}});
    MatchPairs(1);
    EXPECT_EQ(TheBoard().GetStarPoint(), 1);
    EXPECT_EQ(AddedTime(), 0);
}

} // namespace
