/*
 * Drives the world map through its screen and checks icons, gates, friends, camera, top bar and
 * the order in which popups come up. A test usually brings the account to a certain state, sets
 * flags on the popup sequence as a finished level would, lets the sequence advance, and then reads
 * popups and picture names. PopupSequence swaps the real popups for plain ones, so that the order
 * alone is tested. ZoneChanges runs its journeys twice, ending the game by a close and by a kill,
 * to show that saved times hold when the local clock jumps.
 */
#include "support/MapJourney.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/Popup.h"
#include "framework/scenes/SceneFactory.h"
#include "map/MainScene.h"
#include "map/MainScenePopupStateMachine.h"
#include "map/world/MainMap.h"
#include "map/world/MainMapCamera.h"
#include "missions/PlayerMissionInfo.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "support/DeviceZone.h"

#include <fmt/format.h>

#include <optional>

using namespace Vantrel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace
{

// Cities count from zero. City 1 opens by progress alone, and city 2 is the first that waits
// behind a gate.
constexpr int kFirstGatedCity = 2;

class WorldMap : public MapJourney
{
protected:
    static MainMapCamera& Camera() { return MainMapCamera::Instance(); }
    static MainScenePopupStateMachine& Sequence() { return MainScenePopupStateMachine::Instance(); }
    static int FirstLevelOf(int city) { return DataMgr::Instance().CityLevelCount().at(city).start; }
    static engine::DateTime Now() { return engine::Clock::Instance().Now(); }

    // An icon's state is read from the name of its sprite. For level icons the tests compare the
    // last three digits: the middle one follows the stars, and the last one turns to 1 with a
    // mission's check.
    std::string PictureOf(std::string_view name)
    {
        return Seen(name)->GetComponent<engine::Image>()->GetSprite()->Name();
    }

    // Finds the index of each loaded tile by dividing its position by the tile width. The result
    // is sorted because the order of the children follows loading and not position.
    static std::vector<int> LiveTiles()
    {
        std::vector<int> tiles;
        for (const engine::NodeRef& tile : MainScene::Current()->Require("holder_map")->Children())
            tiles.push_back(static_cast<int>(tile->AnchoredPosition().x / MapBackground::TileWidth));
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    // Measures against the icon's holder, with a tolerance of less than one unit for rounding in
    // the camera's movement.
    static bool IsCentredOn(int level)
    {
        const engine::NodeRef holder = MainScene::Current()->Require(fmt::format("holder_level_icon_{}", level));
        return std::abs(Camera().X() - holder->AnchoredPosition().x) < 1;
    }

    // On the title screen, connected to friends.
    void LaunchConnected()
    {
        LaunchAtLevel(1);
        Tap("btn_facebook");
        Tap("btn_person_1");
        WaitForReplies();
        FinishTutorials();
    }

    // Stands the player before the first gate, having just won the level that leads to it.
    void LaunchAtGate()
    {
        LaunchAtLevel(1);
        const int gateLevel = FirstLevelOf(kFirstGatedCity);
        // Wins every level from 1 up to the last one before the gate. The stars vary by 1 + level
        // % 3, so level 1 gets two, level 2 three and level 3 one.
        for (int level = 1; level < gateLevel; ++level)
            CurrentAccount().mPlayerLevelInfo().UpdateLevel(level, 1,
                                                            DataMgr::Instance().PairsForStars(level, 1 + level % 3));
        FinishTutorials();
        // Without this the daily popups would open over the map and stand in the way of the gate.
        MarkDailyPromptsSeen();
        PressPlay();
    }
};

// Stands in for any popup that the map opens, and shows the city that it was given.
class PlainPopup final : public Popup
{
public:
    PlainPopup() : Popup("plain", "UI/Common/message_box") {}

    void Create() override
    {
        Popup::Create();
        AddButtonAction("btn_confirm", CloseIfOpen());
        // The action is attached under the old name first, since the lookup goes by name. The new
        // name lets a test close this popup by the same button name as others.
        Require("btn_confirm")->SetName("btn_close");
    }

    void Enter(const SceneData& data) override
    {
        Popup::Enter(data);
        // Shows -1 when the popup was opened without a city, so a missing argument is visible in
        // the text.
        Require<engine::Label>("txt_content")->SetText(std::to_string(data.GetOr("city", -1)));
    }
};

// For the order of the popups, whatever each of them does.
class PopupSequence : public WorldMap
{
    // Registers the plain popup under the real names before the first frame, so that the sequence
    // already finds the replacements when it opens its first popup.
    void BeforeFirstFrame() override
    {
        for (const char* name : {"MiniGameScene", "MessageScene", "SendSecondsScene", "RechargeActivityScene",
                                 "FacebookConnectScene", "UnlockMoreLevelsScene"})
            SceneFactory::Instance().Register<PlainPopup>(name);
    }
};

TEST_F(WorldMap, WinningALevelLeadsThroughStarsAndOpeningToTheNextStartPopup)
{
    LaunchOnMap(7);
    EXPECT_THAT(PictureOf("level_icon_7"), EndsWith("100"));
    EXPECT_THAT(PictureOf("level_icon_8"), EndsWith("000"));
    // A locked level has to ignore the press, so no start popup may follow.
    TapAt("level_icon_8");
    EXPECT_THAT(Popups(), IsEmpty());

    StartLevel(7);
    ClearBoard();
    WaitFor("LevelWinScene");
    Tap("btn_publish");

    Seen("level_icon/game_object/pan_star/img_star3");
    Shot("map_stars");
    // While the stars fly in, the camera stays on the level just won and the map takes no input.
    // Only afterwards does it move to the next level and open the start popup.
    EXPECT_TRUE(IsCentredOn(7));
    EXPECT_FALSE(IsVisible("img_arrow_down"));
    EXPECT_FALSE(CanTap("btn_store"));
    EXPECT_THAT(Popups(), IsEmpty());

    WaitFor("ChooseLevelScene");
    EXPECT_TRUE(IsCentredOn(8));
    Wait(1);
    // Level 7 changes from 100 to 230 for its three stars, and level 8 from 000 to 100 because it
    // is now open.
    EXPECT_THAT(PictureOf("level_icon_7"), EndsWith("230"));
    EXPECT_THAT(PictureOf("level_icon_8"), EndsWith("100"));
    EXPECT_TRUE(IsVisible("img_arrow_down"));

    Tap("btn_play");
    WaitForPlay();
    EXPECT_EQ(LevelManager::Instance().LevelIndex(), 8);
}

TEST_F(PopupSequence, DailyPromptsComeOneAfterAnotherAndOnlyOnceADay)
{
    LaunchAtLevel(15);
    FinishTutorials();
    Sequence().SetIsShowMessageScene(true);
    PressPlay();
    // The returned list keeps the order in which the popups came, so the match fails on a wrong
    // order as well as on a missing popup.
    EXPECT_THAT(DismissPopups(),
                ElementsAre("MiniGameScene", "MessageScene", "RechargeActivityScene", "FacebookConnectScene"));

    // Asking for the connect prompt again on the same day opens nothing, although the flag is set.
    Sequence().SetIsShowFacebookConnect(true);
    Sequence().ChangeToNextState();
    EXPECT_THAT(Popups(), IsEmpty());

    Drive().Skip(24 * 3600);
    Sequence().ChangeToNextState();
    // A day later the round starts over with the wheel, the first in the list above.
    EXPECT_THAT(Popups(), ElementsAre("MiniGameScene"));
}

TEST_F(WorldMap, ALevelThatCountsForAMissionGetsItsCheckAfterItsStars)
{
    LaunchOnMap(20);
    MissionInfo& mission = CurrentAccount().mPlayerMissionInfo().Slot(0);
    mission.SetMissionType(MissionInfo::MissionType::TypeWinLevelInCity);
    mission.SetParam1(5);
    mission.SetParam2(DataMgr::Instance().Level(19).city);
    // The mission starts to listen before the event is sent, because an event without a listener
    // would be lost and the level would not count.
    mission.InitEventListener();
    EventSystem::Instance().TriggerEvent(Events::MissionLevelFinish, 19);

    // Sets the flags that describe a return from level 19 with one star, without playing the
    // level.
    Sequence().SetIsShowStarAnimation(true);
    Sequence().SetLevelIndex(19);
    Sequence().SetStarCount(1);
    Sequence().ChangeToNextState();
    Wait(1);
    // The picture first shows the star without the check (210). The check then appears as an
    // animation of its own with input still blocked, and the picture becomes 211 once it is over.
    EXPECT_THAT(PictureOf("level_icon_19"), EndsWith("210"));
    Seen("img_mission_check");
    EXPECT_FALSE(CanTap("btn_store"));

    WaitForMap();
    EXPECT_THAT(PictureOf("level_icon_19"), EndsWith("211"));
    EXPECT_FALSE(IsVisible("img_mission_check"));
    Shot("map_mission_check");
}

TEST_F(WorldMap, TheSequenceGoesOnWhenAnIconHasNeverBeenInView)
{
    LaunchOnMap(20);
    const int farLevel = 28;
    // An icon is created when its level first comes into view, so from level 20 neither the level
    // far behind nor the one far ahead has an icon yet.
    ASSERT_FALSE(MainScene::Current()->MainMap().GetLevelIcon(2));
    ASSERT_FALSE(MainScene::Current()->MainMap().GetLevelIcon(farLevel));
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(farLevel);
    Tap("btn_zoom");
    WaitForMap();

    // Every step of this sequence concerns an icon that does not exist yet: the camera goes back
    // to level 2, stars land there, and then the newest level is shown. A step that waited for a
    // missing icon would hold up the map for good.
    Sequence().SetIsResetCamera(true);
    Sequence().SetResetLevelIndex(2);
    Sequence().SetIsShowStarAnimation(true);
    Sequence().SetLevelIndex(2);
    Sequence().SetStarCount(3);
    Sequence().SetIsShowNextLevel(true);
    Sequence().ChangeToNextState();
    WaitForMap();

    EXPECT_TRUE(IsCentredOn(farLevel));
    EXPECT_TRUE(CanTap("level_icon_28"));
    // The button shows what a press would do, so the zoom-out picture means that the sequence has
    // brought the camera back in.
    EXPECT_THAT(PictureOf("btn_zoom"), EndsWith("zoom_out"));
}

TEST_F(WorldMap, AGateKeepsItsOpeningTimeAndShowsItsTickets)
{
    LaunchAtGate();
    CityUnlockInfo& cities = CurrentAccount().mCityUnlockInfo();
    const engine::DateTime opening = cities.NextCityUnlockTime();
    Wait(2);
    // The opening time is fixed when the gate is reached. If it were worked out anew in later
    // frames, it would move on with the clock and the gate would never open.
    EXPECT_EQ(cities.NextCityUnlockTime(), opening);
    EXPECT_EQ(cities.CityUnlocked(), kFirstGatedCity - 1);
    // Kept as a reference, so that the same clouds can be checked again after the gate has opened.
    const engine::NodeRef thinClouds = MainScene::Current()->Require("cloud_shield_2")->Require("pan_level_3");
    EXPECT_TRUE(thinClouds->IsActiveInHierarchy());
    EXPECT_EQ(MainScene::Current()->MainMap().GetNextRealObject(), Seen("ticket_icon_2"));

    cities.AddCityUnlockFriend(kFirstGatedCity, "a stranger");
    // One ticket is in and the second place still waits. The sender is not among the player's
    // friends, so there is no portrait to show.
    EXPECT_TRUE(IsVisible("img_invite_friends_succeed1"));
    EXPECT_TRUE(IsVisible("img_wait_friend2"));
    EXPECT_FALSE(IsVisible("img_friend_head1"));
    Shot("map_gate");

    // The new level waits for its city.
    Sequence().SetIsShowNextLevel(true);
    Sequence().ChangeToNextState();
    // The flag stays set because the step could not be done yet. Clearing it here would lose the
    // new level's introduction once the city opens.
    EXPECT_TRUE(Sequence().IsShowNextLevel());

    cities.UnlockNewCity(kFirstGatedCity, true);
    Wait(0.1f);
    EXPECT_FALSE(IsVisible("img_doors"));
    // With the city open the third ticket counts as in, and the icon no longer reacts to taps.
    EXPECT_TRUE(IsVisible("img_invite_friends_succeed3"));
    EXPECT_FALSE(Seen("ticket_icon_2")->GetComponent<engine::Button>()->IsEnabled());
    EXPECT_FALSE(thinClouds->IsActiveInHierarchy());
    Shot("map_gate_open");
}

TEST_F(PopupSequence, ANewPlayerGetsNeitherWheelNorConnectPromptNorStartPopup)
{
    LaunchAtLevel(1);
    FinishTutorials();
    Sequence().SetIsShowChooseLevelScene(true);
    PressPlay();
    EXPECT_THAT(DismissPopups(), ElementsAre("RechargeActivityScene"));
    // The request for the start popup is used up without opening it, so it cannot come up later at
    // a wrong moment.
    EXPECT_FALSE(Sequence().IsShowChooseLevelScene());
}

TEST_F(PopupSequence, SecondsAreOfferedOnlyWhileAFriendCanStillHaveAGift)
{
    LaunchConnected();
    MarkDailyPromptsSeen();
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(1);
    PressPlay();
    DismissPopups();

    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    const engine::DateTime yesterday = Now().AddDays(-1);
    // Dating the last offer to yesterday makes a new one due today.
    player.SetLastShowSendSecondTime(yesterday);
    Sequence().ChangeToNextState();
    EXPECT_THAT(DismissPopups(), ElementsAre("SendSecondsScene"));

    // Marks every friend as having received today's gift, which leaves nobody to send seconds to.
    for (const FacebookFriendPtr& friendData : FacebookManager::Instance().GetAllFriendList())
        PlayerData::Instance().mFriendGiftInfo().SetSendTime(friendData->Id);
    // Set back once more, because otherwise the offer just shown might be the reason for the
    // silence, and not the lack of friends.
    player.SetLastShowSendSecondTime(yesterday);
    Sequence().ChangeToNextState();
    EXPECT_THAT(Popups(), IsEmpty());
    // An offer that was not shown must not count as shown. It stays due for when a friend can have
    // a gift again.
    EXPECT_EQ(player.LastShowSendSecondTime(), yesterday);
}

TEST_F(PopupSequence, APendingLogoutComesBeforeEverythingElse)
{
    LaunchOnMap(5);
    // A day passes so that the daily popups are due as well, yet none of them may come before the
    // logout.
    Drive().Skip(24 * 3600);
    Sequence().SetIsLogout(true);
    Sequence().ChangeToNextState();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(Sequence().IsLogout());

    // The main screen has been kept, and works as before.
    PressPlay();
    DismissPopups();
    EXPECT_TRUE(CanTap("level_icon_5"));
    EXPECT_THAT(LiveTiles(), testing::Not(IsEmpty()));
}

TEST_F(PopupSequence, AShutGateOpensItsPopupByATapAndAfterALevel)
{
    LaunchAtGate();
    Tap("ticket_icon_2");
    // The plain popup prints the city it was given, so this checks that the gate passes on its own
    // number.
    EXPECT_EQ(TextOf("txt_content"), "2");
    EXPECT_THAT(DismissPopups(), ElementsAre("UnlockMoreLevelsScene"));

    Sequence().SetIsShowNextLevel(true);
    // The start popup is asked for too, but the next level lies behind the gate, so the gate's
    // popup takes its place.
    Sequence().SetIsShowChooseLevelScene(true);
    Sequence().ChangeToNextState();
    EXPECT_EQ(TextOf("txt_content"), "2");
    EXPECT_THAT(DismissPopups(), ElementsAre("UnlockMoreLevelsScene"));
}

TEST_F(WorldMap, ProgressFromElsewhereOpensAnUngatedCityButNoneBeyond)
{
    LaunchOnMap(3);
    // Raises the progress without winning levels here, as a synchronised account would. The city
    // that the level belongs to has to open by itself.
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(FirstLevelOf(1) + 2);
    Wait(1);
    EXPECT_EQ(CurrentAccount().mCityUnlockInfo().CityUnlocked(), 1);

    LookAtLevel(FirstLevelOf(2));
    // The city behind the gate gets no icons, even when the camera looks straight at it.
    EXPECT_FALSE(MainScene::Current()->MainMap().GetLevelIcon(FirstLevelOf(2)));
}

TEST_F(WorldMap, OnlyTheTilesNearTheViewExist)
{
    LaunchOnMap(1);
    const int tileCount = DataMgr::Instance().GameConfig().mapTiles;
    const int tilesAcross = static_cast<int>(Camera().Width() / MapBackground::TileWidth);

    // To and fro before the delayed loads have run.
    for (const float x : {9000.f, 0.f, 9000.f, 15000.f, 9000.f})
    {
        Camera().SetX(x);
        Drive().Frame();
    }
    Wait(0.5f);
    const std::vector<int> tiles = LiveTiles();
    // One tile is kept beyond each edge of the view. If the view were 2000 wide and a tile 512,
    // the edges at 8000 and 10000 would fall into tiles 15 and 19, and tiles 14 to 20 would be
    // loaded.
    EXPECT_EQ(tiles.front(), static_cast<int>((9000 - Camera().Width() / 2) / MapBackground::TileWidth) - 1);
    EXPECT_EQ(tiles.back(), static_cast<int>((9000 + Camera().Width() / 2) / MapBackground::TileWidth) + 1);
    // The count has to match the span from first to last, so a gap or a tile loaded twice by the
    // quick jumps shows up here.
    EXPECT_EQ(std::ssize(tiles), tiles.back() - tiles.front() + 1);

    // Far past the end of the map. The camera has to stop where the right edge of its view meets
    // the edge of the last tile.
    Camera().SetX(1e6f);
    Wait(0.5f);
    EXPECT_NEAR(Camera().ViewAt(Camera().Position()).max.x, tileCount * MapBackground::TileWidth, 0.1);
    EXPECT_EQ(LiveTiles().back(), tileCount - 1);
    // At the end of the map the spare tile exists on the left side only. A view of 3.9 tiles
    // touches four and keeps one more, which is 3 + 2.
    EXPECT_LE(std::ssize(LiveTiles()), tilesAcross + 2);
    EXPECT_TRUE(IsVisible("str_coming_soon"));
    EXPECT_FALSE(IsVisible("level_icon_1"));
}

TEST_F(WorldMap, TheCameraZoomsDragsAndKeepsOneMoveAtATime)
{
    LaunchOnMap(20);
    EXPECT_EQ(Camera().Scale(), MainMapCamera::kZoomedIn);
    EXPECT_TRUE(IsCentredOn(20));

    Drive().Tap("btn_zoom");
    // Checked while the zoom is still running, when the map's buttons must not react.
    EXPECT_FALSE(CanTap("btn_store"));
    WaitForMap();
    EXPECT_EQ(Camera().Scale(), MainMapCamera::kZoomedOut);
    EXPECT_TRUE(IsCentredOn(20));
    EXPECT_THAT(PictureOf("btn_zoom"), EndsWith("zoom_in"));

    const float before = Camera().X();
    // The finger goes 400 to the left, so the camera has to go to the right.
    Drive().Drag({700, 400}, {300, 400});
    EXPECT_GT(Camera().X(), before + 300);

    std::vector<int> ended;
    Camera().ZoomAndMoveTo(0.5f, 9000, 512, 1, [&] { ended.push_back(1); });
    Wait(0.2f);
    Camera().ZoomAndMoveTo(0.5f, 3000, 0, 1.5f, [&] { ended.push_back(2); });
    Camera().ZoomAndMoveTo(0, 12000, 512, 1, [&] { ended.push_back(3); });
    Wait(1);
    // The second move takes over from the first, whose callback does not run any more. The third
    // one's callback runs before the second's, yet the camera ends at the second's target of 3000
    // and not at 12000.
    EXPECT_THAT(ended, ElementsAre(3, 2));
    EXPECT_NEAR(Camera().X(), 3000, 0.1);
    // The move asked for height 0, but the view is kept inside the map, so its lower edge and not
    // its centre lies at 0.
    EXPECT_NEAR(Camera().ViewAt(Camera().Position()).min.y, 0, 0.1);
}

TEST_F(WorldMap, TheTopBarFollowsLivesCoinsMessagesAndTheWheel)
{
    LaunchOnMap(5);
    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    EXPECT_EQ(TextOf("txt_health_full_time"), "Full");
    EXPECT_TRUE(IsVisible("btn_missions_lock"));

    // A life takes 30 minutes. With 65:10 until all are back, three are missing, so 2 of 5 are
    // left and the next comes in 05:10. The extra half second keeps the label from changing while
    // a frame passes.
    player.SetLifeFullTime(Now().AddSeconds(65 * 60 + 10.5));
    player.SetCoins(1234);
    player.SetLastMiniGameTime(Now());
    EventSystem::Instance().TriggerEvent(Events::UpdateMessageIcon, 12);
    Drive().Frame();
    EXPECT_EQ(TextOf("txt_health"), "2");
    EXPECT_EQ(TextOf("txt_health_full_time"), "05:10");
    EXPECT_EQ(TextOf("txt_coins"), "1234");
    EXPECT_EQ(TextOf("txt_message"), "12");
    EXPECT_FALSE(IsVisible("btn_roulette"));
    Shot("map_top_bar");

    EventSystem::Instance().TriggerEvent(Events::UpdateMessageIcon, 0);
    Drive().Skip(12 * 3600);
    Drive().Frame();
    EXPECT_FALSE(IsVisible("img_message"));
    EXPECT_TRUE(IsVisible("btn_roulette"));
}

TEST_F(WorldMap, IconsTellWhetherAFriendHasDoneBetter)
{
    LaunchOnMap(3);
    PlayerLevelInfo& levels = CurrentAccount().mPlayerLevelInfo();
    const DataMgr& tables = DataMgr::Instance();
    // All three levels are given the score 500 but different pairs, enough for two stars, for
    // three and for none, which shows in the middle digit.
    levels.UpdateLevel(1, 500, tables.PairsForStars(1, 2));
    levels.UpdateLevel(2, 500, tables.PairsCount(2));
    levels.UpdateLevel(3, 500, 1);
    SecretJson& friendScores = CurrentAccount().mFriendLevelInfo().LevelScoreMaxList();
    // The list is indexed by level from zero, so level 1 meets a friend's 500 and level 2 a 501.
    // Against the player's 500 a tie leaves the first digit at 2, and one point more turns it to
    // 1.
    for (const int score : {0, 500, 501})
        friendScores.Add(score);
    Drive().Frame();
    EXPECT_THAT(PictureOf("level_icon_1"), EndsWith("220"));
    EXPECT_THAT(PictureOf("level_icon_2"), EndsWith("130"));
    EXPECT_THAT(PictureOf("level_icon_3"), EndsWith("200"));

    // The fourth entry belongs to level 3, which had no friend's score until now.
    friendScores.Add(1);
    Drive().Frame();
    EXPECT_THAT(PictureOf("level_icon_3"), EndsWith("100"));
}

TEST_F(WorldMap, FriendsAtOneLevelShareAHeadThatSendsThemALife)
{
    LaunchConnected();
    MarkDailyPromptsSeen();
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(3);
    PressPlay();
    DismissPopups();

    const FacebookFriendList& friends = FacebookManager::Instance().GetGameFriendList();
    // The test needs three friends by index, so it stops here if the service returns fewer.
    ASSERT_GE(friends.size(), 3u);
    FriendLevelInfo& friendLevels = CurrentAccount().mFriendLevelInfo();
    friendLevels.SetFriendLevelMaxMap(
        {{friends[0]->Id, 3}, {"a stranger", 4}, {friends[1]->Id, 3}, {friends[2]->Id, 2}});
    LookAtLevel(3);
    WaitForReplies();
    // Two friends share the head at level 3. The stranger at level 4 is not in the friend list and
    // gets no head.
    EXPECT_EQ(TextOf("friend_icon_3/txt_num"), "2");
    EXPECT_FALSE(IsVisible("friend_icon_4"));
    Shot("map_friends");

    Tap("friend_icon_3");
    WaitForReplies();
    FriendGiftInfo& gifts = PlayerData::Instance().mFriendGiftInfo();
    // One tap serves both friends behind the shared head, while the head at level 2 keeps its
    // offer.
    EXPECT_FALSE(gifts.IsGiftable(friends[0]->Id));
    EXPECT_FALSE(gifts.IsGiftable(friends[1]->Id));
    EXPECT_THAT(PictureOf("friend_icon_3/img_add_hp"), EndsWith("succeed"));
    EXPECT_THAT(PictureOf("friend_icon_2/img_add_hp"), EndsWith("icon_add_hp"));

    // Levels from the server that the map does not have, and a head that everybody has left.
    friendLevels.SetFriendLevelMaxMap({{friends[0]->Id, -1}, {friends[1]->Id, 3}, {friends[2]->Id, 100000}});
    Drive().Frame();
    EXPECT_FALSE(IsVisible("friend_icon_2"));
}

TEST_F(WorldMap, AnotherPlayersGameBringsTheMapToItsOwnLevel)
{
    LaunchAtLevel(20);
    Tap("btn_facebook");
    LogInToFriendsAs("Ann");
    FinishTutorials();
    PressPlay();
    // The camera has to stand at Ann's level first, or its place at the end would not show that it
    // moved for Bo.
    ASSERT_TRUE(IsCentredOn(20));

    StartAndLoginManager::Instance().Logout(false);
    Tap("btn_facebook");
    Tap("btn_facebook");
    LogInToFriendsAs("Bo");
    // Winning the first level, index 0, makes level 1 the newest one for this account.
    CurrentAccount().mPlayerLevelInfo().UpdateLevel(0, 1, DataMgr::Instance().PairsCount(0));
    PressPlay();

    // The tutorial's welcome points at this icon.
    EXPECT_EQ(MainScene::Current()->MainMap().GetNextRealObject(), Seen("level_icon_1"));
    EXPECT_TRUE(MainMap::IsInCamera(*Seen("level_icon_1")));
    Shot("map_new_account");
}

TEST_F(WorldMap, TheFreeVideoEarnsALife)
{
    // The setting goes in before the launch, because the game reads its options when it starts.
    m_options.settings.Set("standInAds", true);
    LaunchOnMap(5);
    CurrentAccount().mPlayerBaseInfo().DecreaseLife();
    Tap("btn_free_coins");
    // Opening the video changes nothing yet: the life comes when it is closed.
    EXPECT_EQ(TextOf("txt_health"), "4");
    Tap("btn_close_ad");
    EXPECT_EQ(TextOf("txt_health"), "5");
}

TEST_F(WorldMap, TheLayoutFollowsTheScreensShape)
{
    // The two widths lie on either side of the border: 1152 by 768 is exactly 3:2 and takes the
    // first layout, and one pixel less takes the second.
    for (const auto& [width, layout] : {std::pair{1152, "main_menu"}, std::pair{1151, "main_menu2"}})
    {
        m_options.screen.width = width;
        m_options.screen.height = 768;
        LaunchOnMap(17);
        EXPECT_EQ(MainScene::Current()->RootObject()->Name(), layout);
        for (const char* button : {"btn_health", "btn_coins", "btn_store", "mission_head", "btn_roulette", "btn_set",
                                   "btn_message", "btn_trophy", "btn_inventory"})
            EXPECT_TRUE(CanTap(button)) << button;
        Quit();
    }
}

// The device's zone changes, with a flight or the summer time, and the game stops once it has seen the change: by a
// close or, when the parameter is true, a kill. The waits and the day of the wheel keep to the moments that they were
// given.
class ZoneChanges : public WorldMap, public testing::WithParamInterface<bool>
{
protected:
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }

    // A player on the map at level 5, in that zone at that local time.
    void BeginIn(std::optional<DeviceZone>& zone, const char* name, engine::DateTime local)
    {
        // Emplacing ends the previous zone before the new one begins. The zone goes first because
        // the clock below is given in its local time.
        zone.emplace(name);
        m_options.clock = local;
        LaunchOnMap(5);
    }

    // Goes on with the player already saved in the data folder, unlike the helper above, which
    // sets up a player at level 5.
    void LaunchOnMapIn(std::optional<DeviceZone>& zone, const char* name, engine::DateTime local)
    {
        zone.emplace(name);
        m_options.clock = local;
        Launch();
        PressPlay();
        DismissPopups();
    }

    // Returns the popups that it closed.
    std::vector<std::string> ComeBack()
    {
        // The test's parameter picks the ending: true kills the game, false closes it in order.
        Restart(GetParam() ? Stop::Kill : Stop::Close);
        PressPlay();
        return DismissPopups();
    }

    void ReturnFromTheBackground(std::optional<DeviceZone>& zone, const char* name, double seconds)
    {
        Do("background");
        // The zone changes while the game is in the background, so it can notice only on its
        // return.
        zone.emplace(name);
        Drive().Skip(seconds);
        Do("foreground");
        Wait(0.5f);
    }

    void SpinTheWheel()
    {
        Tap("btn_roulette");
        Tap("btn_start");
        WaitFor("MiniGameResult");
        Tap("btn_ok");
        DismissPopups();
    }

    // As levels' starts do, a few seconds apart.
    void SpendLives(int count)
    {
        for (int spent = 0; spent < count; ++spent)
        {
            Player().DecreaseLife();
            // Saved at once, so that a kill afterwards still finds the life spent.
            CurrentAccount().Save(SaveMask::PlayerBaseInfo);
            Wait(1);
        }
    }

    void ExpectLives(const std::string& lives, const std::string& untilNext)
    {
        Wait(0.1f);
        EXPECT_EQ(TextOf("txt_health"), lives);
        // Compares the beginning of the label only, because launches and waits take a few seconds:
        // 29:5 accepts 29:50 to 29:59.
        EXPECT_THAT(TextOf("txt_health_full_time"), testing::StartsWith(untilNext));
    }
};

INSTANTIATE_TEST_SUITE_P(KilledOrClosed, ZoneChanges, testing::Bool());

// Tokyo at 08:00 on 2 March: a level. At 08:40 the lives are full, and so they are in Los Angeles at the same moment
// as 09:30 in Tokyo, which is 16:30 on 1 March there.
TEST_P(ZoneChanges, WestwardFullLivesStayFull)
{
    constexpr int kLevel = 16;
    std::optional<DeviceZone> zone(std::in_place, "Asia/Tokyo");
    m_options.clock = engine::DateTime(2026, 3, 2, 8);
    LaunchAtLevel(kLevel);
    CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
    FinishTutorials();
    MarkDailyPromptsSeen();
    PressPlay();
    StartLevel(kLevel);
    // The level's start took a life at 08:00, and it is due back at 08:30.
    ASSERT_EQ(Player().Lives(), 4);
    Quit();
    LaunchOnMapIn(zone, "Asia/Tokyo", engine::DateTime(2026, 3, 2, 8, 40));
    ExpectLives("5", "Full");
    Quit();

    // The local clock now reads sixteen hours before the 08:30 at which the life was due, although
    // the moment is an hour later than it. Comparing the local readings would take the life away
    // again.
    LaunchOnMapIn(zone, "America/Los_Angeles", engine::DateTime(2026, 3, 1, 16, 30));
    ExpectLives("5", "Full");
    ComeBack();
    ExpectLives("5", "Full");
}

// A spin in Tokyo at 08:00 on 2 March, and a start in Los Angeles at 09:00 on 2 March there, eighteen hours later: a
// new day there, with its wheel.
TEST_P(ZoneChanges, WestwardTheWheelComesWithTheLocalDay)
{
    std::optional<DeviceZone> zone;
    BeginIn(zone, "Asia/Tokyo", engine::DateTime(2026, 3, 2, 8));
    SpinTheWheel();
    EXPECT_FALSE(IsVisible("btn_roulette"));
    Quit();

    zone.emplace("America/Los_Angeles");
    // Both local dates read 2 March, but the spin fell at 15:00 on 1 March by Los Angeles time.
    // Comparing the dates as each zone wrote them would withhold the wheel.
    m_options.clock = engine::DateTime(2026, 3, 2, 9);
    Launch();
    PressPlay();
    EXPECT_THAT(DismissPopups(), testing::Contains("MiniGameScene"));
    // The wheel's popup was closed without a spin, so the button on the map still offers it, also
    // after the restart.
    EXPECT_TRUE(CanTap("btn_roulette"));
    ComeBack();
    EXPECT_TRUE(CanTap("btn_roulette"));
}

// The game is in the background on the flight from Tokyo at 08:00 on 2 March to Los Angeles, where it is 09:00 on 2
// March on the return: a new day, whose wheel opens once.
TEST_P(ZoneChanges, AFlightWhileAwayOpensTheNewDaysWheelOnce)
{
    std::optional<DeviceZone> zone;
    BeginIn(zone, "Asia/Tokyo", engine::DateTime(2026, 3, 2, 8));
    ReturnFromTheBackground(zone, "America/Los_Angeles", 18 * 3600);
    EXPECT_THAT(DismissPopups(), testing::Contains("MiniGameScene"));

    // A short second stay in the background on the same day must not open the wheel again.
    ReturnFromTheBackground(zone, "America/Los_Angeles", 60);
    EXPECT_THAT(DismissPopups(), IsEmpty());
    EXPECT_THAT(ComeBack(), IsEmpty());
    EXPECT_TRUE(CanTap("btn_roulette"));
}

// Los Angeles at 20:00 on 2 March: a spin, and every life spent. A minute later in Tokyo, 13:01 on 3 March there, the
// lives come back on time, and the day's spin has been had.
TEST_P(ZoneChanges, EastwardTheLivesComeBackOnTimeAndTheDaysSpinCounts)
{
    std::optional<DeviceZone> zone;
    BeginIn(zone, "America/Los_Angeles", engine::DateTime(2026, 3, 2, 20));
    SpinTheWheel();
    SpendLives(5);
    ExpectLives("0", "29:5");
    Quit();

    LaunchOnMapIn(zone, "Asia/Tokyo", engine::DateTime(2026, 3, 3, 13, 1));
    ExpectLives("0", "29:");
    // The spin at 20:00 on 2 March was at 13:00 on 3 March in Tokyo, which is the day on which the
    // game now runs.
    EXPECT_FALSE(IsVisible("btn_roulette"));
    ComeBack();
    ExpectLives("0", "29:");
    EXPECT_FALSE(IsVisible("btn_roulette"));
    // Five lives at 30 minutes each come to 150 minutes, which is the time skipped.
    Drive().Skip(2.5 * 3600);
    ExpectLives("5", "Full");
}

// Los Angeles on 1 November 2026, when the clocks go back from 02:00 to 01:00 while the game runs.
TEST_P(ZoneChanges, TheEndOfSummerTimeTakesNoLifeBack)
{
    std::optional<DeviceZone> zone;
    BeginIn(zone, "America/Los_Angeles", engine::DateTime(2026, 11, 1, 0, 50));
    // Spent at about 00:50, the life is due back at about 01:20 summer time.
    SpendLives(1);
    ExpectLives("4", "29:5");
    Drive().Skip(35 * 60);
    ExpectLives("5", "Full");
    // From about 01:25 these 40 minutes pass the change, and the clock reads about 01:05 again.
    // That is before the 01:20 at which the life was due, yet it must stay.
    Drive().Skip(40 * 60);
    ASSERT_EQ(engine::Clock::Instance().UtcOffset().TotalHours(), -8);
    ExpectLives("5", "Full");

    Drive().Skip(35 * 60);
    SpendLives(1);
    // The second life is spent at about 01:40 winter time, so after 25 of its 30 minutes a little
    // under five are left.
    Drive().Skip(25 * 60);
    ComeBack();
    ExpectLives("4", "04:5");
}

// Berlin on 29 March 2026, when the clocks go forward from 02:00 to 03:00 while the game runs.
TEST_P(ZoneChanges, TheBeginningOfSummerTimeGivesNoHourAway)
{
    std::optional<DeviceZone> zone;
    BeginIn(zone, "Europe/Berlin", engine::DateTime(2026, 3, 29, 1, 50));
    SpendLives(1);
    // The life is due 30 minutes after 01:50, which the new clock calls 03:20. Twenty minutes
    // later it reads 03:10, so almost ten are left. Taking the due time as 02:20 would hand the
    // life out too early.
    Drive().Skip(20 * 60);
    ASSERT_EQ(engine::Clock::Instance().UtcOffset().TotalHours(), 2);
    ExpectLives("4", "09:5");
    ComeBack();
    ExpectLives("4", "09:5");
}

} // namespace
