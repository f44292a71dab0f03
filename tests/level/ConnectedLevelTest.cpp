/*
 * Plays levels with a login and friends, to check what only happens with a server: the friend
 * tiles, the upload of the result and the replay, and pictures that load late. The fixture logs in
 * before each test. Replies come in asynchronously, so the tests wait for them before they look at
 * anything a reply fills in.
 */
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/replay/LevelRecorder.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"
#include "support/LevelJourney.h"

namespace
{

using engine::Json;

constexpr int kLevel = 15;

// Levels of a player who is logged in and connected to friends.
class ConnectedLevel : public LevelJourney
{
protected:
    void SetUp() override
    {
        // Set before the launch, so that the game starts with this level among those whose replays
        // are kept.
        m_options.settings.Set("replayLevels", Json::Array({kLevel}));
        LaunchAtLevel(kLevel);
        Tap("btn_facebook");
        LogInToFriendsAs("Ann");
    }

    static TileList FriendTiles()
    {
        TileList tiles = TheBoard().Tiles();
        std::erase_if(tiles, [](const Tile* tile) { return tile->Type != TileType::Friend; });
        return tiles;
    }
};

TEST_F(ConnectedLevel, AFriendJoinsLateAndTheResultAndTheReplayReachTheServer)
{
    EnterLevel(kLevel);
    // Whole-number arithmetic: with 36 pairs, 216 / 10 gives 21, and one more makes 22. The friend
    // must be absent after 21 pairs and present after the 22nd.
    const int pairsUntilFriend = static_cast<int>(TheBoard().GetLeftPairCount()) * 6 / 10 + 1;
    MatchPairs(pairsUntilFriend - 1);
    EXPECT_EQ(FriendTiles().size(), 0u);
    MatchPairs(1);
    EXPECT_EQ(FriendTiles().size(), 2u);

    ClearBoard();
    LevelManager::Instance().OnExitLevel(ExitType::Win);
    WaitForReplies();
    EXPECT_FALSE(CurrentAccount().mPlayerLevelInfo().NeedSync());

    std::string uploaded;
    // The callback writes to a local variable when the reply comes, so the text is there only
    // after the wait that follows.
    HttpClient::GetReplay(
        1, [&](const Json& data) { uploaded = data["replayData"].AsString(); }, {}, false);
    WaitForReplies();
    int clicks = 0;
    int seconds = 0;
    // Serialize also fills in clicks and seconds. A cleared board takes one click for each tile,
    // which the next line checks.
    EXPECT_EQ(uploaded, LevelRecorder::Instance().Serialize(clicks, seconds));
    EXPECT_EQ(clicks, std::ssize(TheBoard().Tiles()));

    // The recorded friend comes again, and no second one of the viewer's own.
    EnterLevel(kLevel, {{"replay", uploaded}});
    WaitUntil("the cleared board", [] { return TheBoard().GetLeftPairCount() == 0; });
    EXPECT_EQ(FriendTiles().size(), 2u);
    EXPECT_EQ(TheBoard().FriendData(), nullptr);
}

TEST_F(ConnectedLevel, APictureThatArrivesAfterAReshuffleGoesToTheFriendTiles)
{
    EnterLevel(kLevel);
    FacebookFriendData friendData = *FacebookManager::Instance().GetAllFriendList().at(0);
    // An address that differs by one more parameter is not in the picture cache, so the picture
    // has to be fetched and arrives after the reshuffle. Which sign joins the parameter depends on
    // whether the address already has a query.
    friendData.Url += friendData.Url.find('?') == std::string::npos ? "?uncached" : "&uncached";
    TheBoard().MakeFriendTiles(friendData);
    const TileList before = FriendTiles();
    LevelManager::Instance().UseFreeShuffleAndContinue();
    // The reshuffle has to move the friend to other tiles; otherwise a picture sent to the old
    // ones would go unnoticed.
    ASSERT_NE(FriendTiles(), before);

    WaitForReplies();
    WaitForPlay();
    Shot("level_friend");
    for (const Tile* tile : FriendTiles())
    {
        EXPECT_NE(tile->FriendIconSpriteDrawer()->GetSprite(), nullptr);
        // The picture must hang under the object of the tile that is a friend now, not under one
        // that was a friend before the reshuffle.
        EXPECT_EQ(tile->FriendIconSpriteDrawer()->GetNode().Parent(), tile->TileObject());
    }
}

} // namespace
