/*
 * Drives the running game through login, progress sync, social accounts, purchases, data updates
 * and returns from the background, then compares the game's state with what the server or the disk
 * holds. Tests change m_options and script m_wire first, and then start the game, switch device or
 * send a request, so that the next run or request meets the prepared condition. The wire can lose,
 * refuse or replace a reply by the request's name, and it records what was sent. Replies arrive
 * asynchronously, so a check on state that a request changes comes after WaitForReplies or another
 * wait. State reaches the next run through the device's own files, and reaches another device
 * through the server.
 */
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/AchievementData.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SmallDisk.h"
#include "framework/Settings.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "map/MainScenePopupStateMachine.h"
#include "missions/PlayerMissionInfo.h"
#include "online/device/LocalNotificationManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/LoginGuard.h"
#include "online/login/StartAndLoginManager.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PCHttpClient.h"
#include "online/platform/pay/PayRecordManager.h"
#include "online/server/HttpClient.h"
#include "online/server/KeyActions.h"
#include "online/server/ProgressSync.h"
#include "online/update/ResourceUpdateManager.h"
#include "sdk/local/Stage.h"
#include "social/lives/AskForLifeScene.h"
#include "support/DataUpdate.h"
#include "support/DeviceZone.h"
#include "support/LevelJourney.h"
#include "support/PlayerSetup.h"
#include "support/ScriptedServers.h"

#include <random>

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;
using Vantrel::Text;

namespace
{

using AccountType = AccountBaseInfo::AccountType;

// In seconds, the unit that Skip and ReturnAfter take, so a table value in hours is multiplied by
// it.
constexpr float kHour = 3600;

// The whole game against the real local services, with a hand on the wire between them.
class OnlineJourney : public LevelJourney
{
protected:
    // The wire has to be in place before the game's first frame, because app_start goes out while
    // the game is still starting and tests script its reply too.
    void BeforeFirstFrame() override { m_wire.Attach(); }

    // These accessors look the account up on each call and keep no reference, so a check made
    // after a login, a change of player or a restart reads the account that is current at that
    // moment.
    static StartAndLoginManager& Login() { return StartAndLoginManager::Instance(); }
    static AccountBaseInfo& Identity() { return CurrentAccount().mAccountBaseInfo(); }
    static int LevelUnlocked() { return CurrentAccount().mPlayerLevelInfo().LevelUnlocked(); }
    static std::int64_t Coins() { return CurrentAccount().mPlayerBaseInfo().Coins(); }

    // Starts the game again with the m_options set by then and returns once the title is up. It
    // does not log in by itself: a test that needs a session goes on with LogIn, ConnectAs or the
    // play button.
    void ToTitle()
    {
        Restart();
        WaitFor("StartScene");
    }

    // As the play button does, but staying on the title screen. Gives the reason of a failure.
    std::string LogIn()
    {
        // Both callbacks share ownership of the outcome, so one that came after this method had
        // been left would still write to living memory. The optional tells a login that has not
        // ended from one that failed with an empty reason.
        const auto outcome = std::make_shared<std::optional<std::string>>();
        Login().CheckStartAndLogin([outcome] { *outcome = "ok"; },
                                   [outcome](const std::string& reason) { *outcome = reason; }, true);
        WaitUntil("the login's end", [&] { return outcome->has_value(); });
        // Requests can still be under way when the callback comes. Waiting for them here lets
        // callers count requests or read the server's copy straight away.
        WaitForReplies();
        return **outcome;
    }

    // Finishes the tutorial in memory before tapping play, so that the level starts without its
    // guidance. Nothing is saved here: a test that restarts and still needs these steps has to
    // save them itself.
    void PlayAsNewPlayer()
    {
        using Step = TutorialInfo::TutorialStep;
        // Walks the numeric values of the enum with both ends included, so it relies on the order
        // in which the steps are declared.
        for (int step = static_cast<int>(Step::BaseAndScore); step <= static_cast<int>(Step::Reshuffle); ++step)
            CurrentAccount().mTutorialInfo().SetFinish(static_cast<Step>(step));
        Tap("btn_play");
        WaitForPlay();
    }

    // Earns a star by taps, and leaves the level without waiting for its end.
    void WinLevel()
    {
        // LevelUnlocked() is an index from 0 that equals the number of levels passed, so it names
        // the level being played. It has to be read before the exit below, which moves it on:
        // after level 0 is won it is 1.
        MatchPairs(DataMgr::Instance().PairsForStars(LevelUnlocked(), 1));
        LevelManager::Instance().OnExitLevel(ExitType::Win);
        WaitForReplies();
    }

    // A guest who has passed that many levels, all of them known to the server.
    void BecomeGuestAtLevel(int level)
    {
        // A fatal assertion leaves just this helper. The calling test is marked as failed but goes
        // on, so what it reports after a failed login follows from that.
        ASSERT_EQ(LogIn(), "ok");
        PassLevelsOnServer(level);
    }

    // A guest who has just passed the last level before the gate, uploaded: the moment at which it opens, in UTC.
    engine::DateTime WaitAtGate(int gate)
    {
        // If the gate's first level had index 20, this would pass 19 levels, 0 to 18. The update
        // below then passes level 19, the frontier becomes 20, and the wait at the gate begins at
        // that moment and not during the preparation.
        BecomeGuestAtLevel(FirstLevelOf(gate) - 1);
        CurrentAccount().mPlayerLevelInfo().UpdateLevel(LevelUnlocked(), 100,
                                                        DataMgr::Instance().PairsCount(LevelUnlocked()));
        CurrentAccount().Save(SaveMask::All);
        GameUtils::SyncProgress(CurrentAccount());
        WaitForReplies();
        // The account keeps the opening in the device's local time. In UTC it still names the same
        // moment after a test has moved the device to another zone.
        return engine::Clock::Instance().ToUtc(CurrentAccount().mCityUnlockInfo().NextCityUnlockTime());
    }

    // Passes the levels 0 to level - 1 with the score 100 plus the index, so a score read back
    // later identifies its level: after 3 levels, BestScore(2) is 102. The account has to be
    // logged in already, since the upload goes out at once.
    void PassLevelsOnServer(int level)
    {
        for (int won = 0; won < level; ++won)
            CurrentAccount().mPlayerLevelInfo().UpdateLevel(won, 100 + won, DataMgr::Instance().PairsCount(won));
        CurrentAccount().Save(SaveMask::All);
        HttpClient::SyncData(CurrentAccount(), {}, {}, false);
        WaitForReplies();
    }

    // Expects the button in its "connect" state, since the same button logs out a player who is
    // connected. A question or message raised by the connection is left open for the caller to
    // answer.
    void ConnectAs(std::string_view name)
    {
        Tap("btn_facebook");
        LogInToFriendsAs(name);
        Wait(0.5f);
    }

    // Pushes the popup directly, so that no lives have to be used up to reach it.
    void OfferLives()
    {
        Vantrel::SceneManager::Instance().PushScene("AskForLifeScene", {{"type", AskForLifeScene::kOfferRefill}}, true);
        WaitFor("AskForLifeScene");
    }

    // A wrong text is reported without ending the method, so the box is still closed and does not
    // cover the buttons that the test taps next.
    void Dismiss(const std::string& message)
    {
        WaitFor("MessageBox");
        EXPECT_EQ(TextOf("txt_content"), message);
        Tap("btn_confirm");
    }

    // The time is skipped between the two events, so the game meets it as time spent in the
    // background. Coming back can start a refresh, hence the wait for replies.
    void ReturnAfter(float seconds)
    {
        Do("background");
        Drive().Skip(seconds);
        Do("foreground");
        WaitForReplies();
    }

    // Changes what the services offer, not the game that is running: the update is found at the
    // next start, so callers restart after it. The options are passed on to the publisher, for
    // example "--alert-version 2 --force-version 1".
    void PublishUpdate(const std::string& gameConfigMember, const Json& value, const std::string& options = "")
    {
        DataUpdate{.gameConfigMember = gameConfigMember, .value = value, .options = options}.Publish(
            m_options.servicesDir);
    }

    // State 1 offers the new version and lets the player decline, state 2 insists on it. The game
    // learns of it while starting, so this has to come before Launch or Restart.
    void AnnounceNewVersion(int updateState)
    {
        m_options.settings.Set("appUpdate", Json::Object({{"updateState", updateState},
                                                          {"newVersion", 1.9},
                                                          {"marketUrl", "https://store.example/"},
                                                          {"downloadUrl", ""},
                                                          {"evaluateUrl", ""}}));
    }

    // Scripted replies and counts outlast a restart of the game until Reset clears them. That is
    // how one count can cover two runs, and why a test resets before it lets a request through
    // again or counts afresh.
    ScriptedServers m_wire;
};

// --- Getting in

TEST_F(OnlineJourney, NewGuestLogsInAndItsProgressReachesTheServer)
{
    ToTitle();
    Shot("start");
    PlayAsNewPlayer();
    EXPECT_EQ(LevelManager::Instance().LevelIndex(), 0);
    EXPECT_EQ(Identity().mAccountType(), AccountType::Guest);
    EXPECT_EQ(Coins(), CoinsOnServer());
    const std::int64_t uid = Identity().Uid();

    WinLevel();
    EXPECT_EQ(PlayerOnServer()["levelUnlocked"].AsInt(), 1);

    ToTitle();
    // With one level passed, play leads to the map, whereas a new player is taken straight into
    // the level.
    Tap("btn_play");
    WaitUntil("the map", [] { return Vantrel::SceneManager::Instance().CurrentSceneName() == "MainScene"; });
    EXPECT_TRUE(Login().IsLogin());
    EXPECT_EQ(Identity().Uid(), uid);
    // Counted over both runs: the second start has to log in as the stored guest, not register
    // another.
    EXPECT_EQ(m_wire.Count("register_guest"), 1);
}

TEST_F(OnlineJourney, OfflineTheGameAsksNothingAndCatchesUpLater)
{
    m_options.isOffline = true;
    Launch();
    WaitFor("StartScene", 0.2f);
    PlayAsNewPlayer();
    EXPECT_THAT(Popups(), IsEmpty());
    WinLevel();
    EXPECT_THAT(m_wire.Names(), IsEmpty());
    const int offlineScore = CurrentAccount().mPlayerLevelInfo().BestScore(0);
    // The tutorial steps were set in memory alone, so without this save the restart below would
    // lose them and there would be nothing to upload.
    CurrentAccount().Save(SaveMask::TutorialInfo);

    m_options.isOffline = false;
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    const Json player = PlayerOnServer();
    EXPECT_EQ(player["levelUnlocked"].AsInt(), 1);
    EXPECT_EQ(player["levelInfoData"][0][1].AsInt(), offlineScore);
    EXPECT_GT(player["achievementData"].Size(), 0u);
    EXPECT_EQ(player["tutorialData"]["tutorialStep"].AsInt(), CurrentAccount().mTutorialInfo().StepMapToInt());

    ToTitle();
    // Cleared after the start, so that app_start is not in the list. The exact list then shows
    // that the login before left nothing to upload: the guest logs in and is downloaded, with no
    // syncData after it.
    m_wire.Reset();
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_THAT(m_wire.Names(), ElementsAre("guest_login", "getPlayerInfo"));
}

TEST_F(OnlineJourney, GateOpenedAndTicketsTakenOfflineReachTheServerAtTheNextLogin)
{
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    CurrentAccount().mCityUnlockInfo().UnlockNewCity(2, true);
    CurrentAccount().mCityUnlockInfo().AddCityUnlockFriend(3, "ann");
    // Saved but not uploaded, which leaves it to the next login to notice what the server lacks.
    CurrentAccount().Save(SaveMask::CityUnlockInfo);

    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(PlayerOnServer()["listRecievedFriendTicketInfo"].Dump(), R"([{"city":3,"tokenList":["ann"]}])");
}

TEST_F(OnlineJourney, WithTheServersDownThePlayerStillGetsIn)
{
    ToTitle();
    m_options.appCentreUrl = Vantrel::Settings::Instance().Text("appCentreUrl"); // dies with this run
    ToTitle();
    PlayAsNewPlayer();

    EXPECT_FALSE(Login().IsLogin());
    EXPECT_FALSE(UIUtils::IsShowWaiting());
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(OnlineJourney, SlowOrSenselessServersNeverLeaveThePlayerWaiting)
{
    // Nothing comes back for app_start, so the game has to give up waiting and reach the title by
    // itself.
    m_wire.LoseReply("app_start");
    Launch();
    Wait(1);
    Shot("splash_waiting");
    WaitFor("StartScene");
    EXPECT_FALSE(UIUtils::IsShowWaiting());

    // The order of the rows matters. While register_guest fails there is no guest, so the next
    // login registers again. The getPlayerInfo rounds let the registration through, and with a
    // guest known the last row can meet guest_login.
    const std::pair<const char*, const char*> steps[] = {{"app_start", "app_start_failed:-1&"},
                                                         {"register_guest", "user_register_guest_failed:-1&"},
                                                         {"getPlayerInfo", "get_player_info_failed:-1"},
                                                         {"guest_login", "user_guest_login_failed:-1&"}};
    for (const auto& [request, reason] : steps)
    {
        for (const bool isSlow : {true, false})
        {
            m_wire.Reset();
            // The JSON breaks off before its closing brace, so it arrives but cannot be parsed. In
            // the slow round the reply is lost as well, and both kinds of failure have to give the
            // same reason.
            m_wire.AnswerText(request, R"({"code":0,"data":[])");
            if (isSlow)
                m_wire.LoseReply(request);
            EXPECT_THAT(LogIn(), StartsWith(reason));
            EXPECT_FALSE(UIUtils::IsShowWaiting()) << request;
            // A failed download of the player raises a message too, which has to be closed before
            // the next round.
            if (request == std::string_view("getPlayerInfo"))
                Dismiss(Text("common_network_error"));
        }
    }

    // This reply is valid JSON with members of the wrong types. It must not fail the login: "many"
    // for the bucks reads as 0 coins, and an array for levelUnlocked reads as level 0.
    m_wire.Reset();
    m_wire.AnswerPacked("getPlayerInfo", R"({"error":0,"data":{"bucks":"many","levelUnlocked":[],"serverConfig":3,
        "levelInfoData":[[1]],"tokenGiftSentList":{},"GUID":1}})");
    EXPECT_EQ(LogIn(), "ok");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(LevelUnlocked(), 0);
}

TEST_F(OnlineJourney, CommonErrorsShowTheirMessageOrEndTheLogin)
{
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    int failures = 0;
    // Sends one request whose reply is the given error. The failure callback counts, so the total
    // further down shows that each caller was told, with a message or without.
    const auto send = [&](const char* reply, bool showWaiting) {
        m_wire.AnswerPacked("getInviteInfo", reply);
        HttpClient::GetInviteInfo(
            {}, [&](int) { ++failures; }, showWaiting);
        WaitForReplies();
    };

    // An empty errorMsg falls back to the general text. The message of 6005 comes from the server
    // and is shown as it is: its {0} must survive, so it may not be treated as a format.
    const std::pair<const char*, std::string> messages[] = {
        {R"({"error":9001})", Text("server_exception_error")},
        {R"({"error":6001,"errorMsg":""})", Text("server_exception_error")},
        {R"({"error":6005,"errorMsg":"Back at {0} noon"})", "Back at {0} noon"},
        {R"({"error":6004})", Text("error_msg_5004")},
        {R"({"error":6006})", Text("error_msg_5006")}};
    for (const auto& [reply, message] : messages)
    {
        send(reply, true);
        Dismiss(message);
    }
    // Neither of these opens a box: 6002 is silent even for a request that shows the waiting
    // screen, and 9001 is silent for a request sent without it.
    send(R"({"error":6002})", true);
    send(R"({"error":9001})", false);
    EXPECT_THAT(Popups(), IsEmpty());
    // Five from the table and the two silent ones.
    EXPECT_EQ(failures, 7);

    // Two requests hear that the login has ended, the second while the game is already starting again.
    m_wire.AnswerPacked("getInviteInfo", R"({"error":6007})");
    HttpClient::GetInviteInfo(
        {}, [&](int) { ++failures; }, false);
    // The first app_start belongs to ToTitle, the second to the start that error 6007 sets off.
    // The error is then reported once more by hand while that start is under way, and it must not
    // lead to a third.
    WaitUntil("the new start", [&] { return m_wire.Count("app_start") == 2; });
    HttpManager::ProcessCommonError(6007, "", false);
    WaitFor("StartScene");
    // Still 7: a request that learns of the login's end does not call its failure callback, since
    // the game starts over.
    EXPECT_EQ(failures, 7);
    EXPECT_FALSE(Login().IsLogin());
    EXPECT_EQ(m_wire.Count("app_start"), 2);
    EXPECT_EQ(LogIn(), "ok");
}

TEST_F(OnlineJourney, LoginEndedInTheMiddleOfALevelLeavesNothingOfItBehind)
{
    ToTitle();
    PlayAsNewPlayer();
    MatchPairs(1);
    m_wire.AnswerPacked("getInviteInfo", R"({"error":6007})");
    HttpClient::GetInviteInfo({}, {}, false);
    WaitFor("StartScene");

    // Waits out the level's whole time limit and 5 seconds more. A timer that the abandoned level
    // had left running would end the level in this time and open a popup over the title.
    Wait(static_cast<float>(DataMgr::Instance().Level(0).time) + 5);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(LevelManager::Instance().CurrentLevel());
    PlayAsNewPlayer();
    WinLevel();
    EXPECT_EQ(LevelUnlocked(), 1);
}

// What the level had saved before the login ended (the life it took, the play it counted, the booster used in it) is
// neither lost nor given back, by the logout, by a stop just after it or by the next login.
TEST_F(OnlineJourney, LoginEndedInTheMiddleOfALevelKeepsWhatItHadSaved)
{
    constexpr int kLevel = 3;
    ToTitle();
    // Passes the levels 0 to 2, so that level 3 is the one to be played next.
    BecomeGuestAtLevel(kLevel);
    for (int step = 1; step <= static_cast<int>(TutorialInfo::TutorialStep::Reshuffle); ++step)
        CurrentAccount().mTutorialInfo().SetFinish(static_cast<TutorialInfo::TutorialStep>(step));
    // The booster needs to be unlocked and in stock for its button to work. Of the three given
    // here, the tap below uses one, which leaves the 2 asserted later.
    CurrentAccount().mTutorialInfo().SetUnlock(TutorialInfo::UnlockType::Highlight);
    CurrentAccount().mPlayerItems().SetItemCount(ItemType::ShowBlockedTiles, 3);
    CurrentAccount().Save(SaveMask::All);
    EnterLevel(kLevel);
    MatchPairs(2);
    Tap("btn_show_block");

    // Puts the saved values into one text, so that a single comparison covers them all and a
    // failure prints both states in full. It reads the account afresh on each call, which matters
    // because logout and restart come between the calls.
    const auto saved = [] {
        const LocalAccount& account = CurrentAccount();
        Json levels = Json::Array();
        for (int level = 0; level <= kLevel; ++level)
            levels.Add(Json::Array(
                {account.mPlayerLevelInfo().BestScore(level), account.mPlayerLevelInfo().GetLevelCount(level)}));
        return Json::Object({{"lives", account.mPlayerBaseInfo().Lives()},
                             {"coins", account.mPlayerBaseInfo().Coins()},
                             {"highlights", account.mPlayerItems().GetItemCount(ItemType::ShowBlockedTiles)},
                             {"unlocked", account.mPlayerLevelInfo().LevelUnlocked()},
                             {"levels", levels}})
            .Dump();
    };
    // Taken after the moves and the booster but before the logout, so it already holds the life
    // and the booster that the level has used.
    const std::string beforeLogout = saved();
    ASSERT_EQ(ItemCount(ItemType::ShowBlockedTiles), 2);

    m_wire.AnswerPacked("getInviteInfo", R"({"error":6007})");
    HttpClient::GetInviteInfo({}, {}, false);
    WaitFor("StartScene");
    EXPECT_EQ(saved(), beforeLogout);
    // Killed right after the logout, the game can go on from nothing but what was already stored.
    Restart(Stop::Kill);
    WaitFor("StartScene");
    EXPECT_EQ(saved(), beforeLogout);
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(saved(), beforeLogout);
}

TEST_F(OnlineJourney, CoinActionsWaitForALogin)
{
    ToTitle();
    std::string outcome;
    // The first callback lets the action go on, the second reports that it may not. The outcome
    // gathers them in order, so a callback too many shows up as well as one missing.
    const auto guard = [&] { GameUtils::SyncCallProtocol([&] { outcome += "go "; }, [&] { outcome += "no "; }); };

    Do("network off");
    guard();
    Dismiss(Text("network_not_reachable"));
    Do("network on");
    m_wire.Refuse("register_guest");
    guard();
    Dismiss(Text("server_exception_error"));
    // A single "no" after two attempts: without a network the action is stopped by the message
    // alone and neither callback runs, while the refused registration does report back.
    EXPECT_EQ(outcome, "no ");

    m_wire.Reset();
    guard();
    guard(); // dropped, since the first is under way
    WaitForReplies();
    EXPECT_EQ(outcome, "no go ");
}

TEST_F(OnlineJourney, KeyActionsGoOutUntilTheServerHasThem)
{
    ToTitle();
    // Counts the actions in the body last sent, which can be read before the reply arrives.
    const auto sent = [&] { return m_wire.LastBody("syncKeyActionLog")["command"]["actions"].Size(); };
    GameUtils::AddKeyAction(KeyAction::PausePopup, 1);
    ASSERT_EQ(LogIn(), "ok");
    m_wire.Refuse("syncKeyActionLog");
    GameUtils::AddKeyAction(KeyAction::PausePopup, 2);
    WaitForReplies();

    m_wire.Reset();
    GameUtils::AddKeyAction(KeyAction::PausePopup, 3);
    // Nothing is dropped on the way: action 1 was added before the login, action 2 was in the
    // refused upload, and action 3 joins them, which makes 3.
    EXPECT_EQ(sent(), 3u);
    WaitForReplies();
    GameUtils::AddKeyAction(KeyAction::PausePopup, 4);
    // The reply to the upload of three has emptied the list, so the fourth action goes alone.
    EXPECT_EQ(sent(), 1u);
}

// --- The social account

TEST_F(OnlineJourney, SecondDeviceGetsTheProgressOfTheSameSocialAccount)
{
    ToTitle();
    BecomeGuestAtLevel(3);
    const std::int64_t uid = Identity().Uid();
    ConnectAs("Ann Lee");
    EXPECT_EQ(TextOf("str_facebook"), Text("facebook_logout"));
    // Connecting binds the guest to the social account, so the user keeps its id and its progress.
    EXPECT_EQ(Identity().Uid(), uid);
    const std::int64_t coins = Coins();

    SwitchToDevice("tablet");
    ConnectAs("Ann Lee");
    // The tablet has no progress of its own to lose, so the account is taken over without a
    // question.
    EXPECT_THAT(Popups(), IsEmpty());

    // A second start shows that the account taken over was also stored on the tablet and can log
    // in from there.
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(Identity().Uid(), uid);
    EXPECT_EQ(Identity().Name(), "Ann Lee");
    EXPECT_EQ(LevelUnlocked(), 3);
    EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().BestScore(2), 102);
    EXPECT_EQ(Coins(), coins);
}

// The game server has the gate's opening as it was sent from Los Angeles, in the local time of there. A flight east, a
// login in Tokyo: the gate opens at the moment that it was given, before and after the next upload.
TEST_F(OnlineJourney, AGateSentBeforeAFlightEastOpensOnTime)
{
    constexpr int kGate = 2;
    const auto cities = []() -> CityUnlockInfo& { return CurrentAccount().mCityUnlockInfo(); };
    // The optional lets the test change the zone: emplace ends the old DeviceZone before it
    // creates the new one, so the two never overlap.
    std::optional<DeviceZone> zone(std::in_place, "America/Los_Angeles");
    // The start time is local. In Los Angeles, 20:00 on 2 March is 04:00 UTC on 3 March, which is
    // 13:00 in Tokyo.
    m_options.clock = engine::DateTime(2026, 3, 2, 20);
    ToTitle();
    const engine::DateTime opening = WaitAtGate(kGate);
    engine::Clock& clock = engine::Clock::Instance();
    // The server holds bare local ticks without a zone. Read as Tokyo time, ticks written in Los
    // Angeles would name a moment 17 hours too early, and the gate could open before its time.
    ASSERT_EQ(PlayerOnServer()["nextCityUnlockTime"].AsLong(), cities().NextCityUnlockTime().Ticks());
    // The wait has to be long enough for the gate to be still closed when it is checked after the
    // flight.
    ASSERT_GT(opening, clock.UtcNow().AddHours(1));

    const engine::DateTime inTokyo = clock.UtcNow().AddHours(9);
    Quit();
    zone.emplace("Asia/Tokyo");
    m_options.clock = inTokyo;
    // The first round meets the server's copy as it was written in Los Angeles. The upload at its
    // end replaces that copy with one in Tokyo time, which the second round must not shift again.
    for (const bool isUploaded : {false, true})
    {
        SCOPED_TRACE(isUploaded ? "after the upload" : "before the upload");
        Restart(Stop::Kill);
        WaitFor("StartScene");
        ASSERT_EQ(LogIn(), "ok");
        EXPECT_EQ(cities().NextCityUnlockTime().ToString(), engine::Clock::Instance().ToLocal(opening).ToString());
        EXPECT_FALSE(cities().CanCityUnlock(kGate));
        GameUtils::SyncProgress(CurrentAccount());
        WaitForReplies();
    }
}

// The same gate from Tokyo, and a flight west. In Los Angeles the opening is uploaded, and the game stops before the
// reply: the server's copy is the one after the flight already, and the next login keeps the moment.
TEST_F(OnlineJourney, AGateUploadedAfterAFlightWestWithItsReplyLostOpensOnTime)
{
    constexpr int kGate = 2;
    const auto cities = []() -> CityUnlockInfo& { return CurrentAccount().mCityUnlockInfo(); };
    std::optional<DeviceZone> zone(std::in_place, "Asia/Tokyo");
    // In Tokyo, 08:00 on 2 March is 23:00 UTC on 1 March, which is 15:00 on 1 March in Los
    // Angeles.
    m_options.clock = engine::DateTime(2026, 3, 2, 8);
    ToTitle();
    const engine::DateTime opening = WaitAtGate(kGate);
    engine::Clock& clock = engine::Clock::Instance();
    ASSERT_GT(opening, clock.UtcNow().AddHours(1));

    // Los Angeles is 8 hours behind UTC at this time of year, and the flight takes 1 hour. A
    // departure at 15:00 there gives a landing at 16:00, while the clock on the wall has gone back
    // by 16 hours.
    const engine::DateTime inLosAngeles = clock.UtcNow().AddHours(-8 + 1);
    Quit();
    zone.emplace("America/Los_Angeles");
    m_options.clock = inLosAngeles;
    Restart(Stop::Kill);
    WaitFor("StartScene");
    ASSERT_EQ(LogIn(), "ok");
    // The server takes the upload but the game never hears of it, so on the device it looks as if
    // the server might still hold the copy from before the flight.
    m_wire.LoseReply("syncData");
    GameUtils::SyncProgress(CurrentAccount());
    WaitForReplies();
    // Shows that the server's copy is already in Los Angeles time. Were the next login to correct
    // it for the flight once more, the opening would be 17 hours off.
    ASSERT_EQ(PlayerOnServer()["nextCityUnlockTime"].AsLong(), cities().NextCityUnlockTime().Ticks());

    Restart(Stop::Kill);
    WaitFor("StartScene");
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(cities().NextCityUnlockTime().ToString(), engine::Clock::Instance().ToLocal(opening).ToString());
    EXPECT_FALSE(cities().CanCityUnlock(kGate));
}

// A phone, a tablet and a fresh install of one account meet two gates, and each device in turn is ahead or behind.
TEST_F(OnlineJourney, EveryDeviceOfAnAccountWaitsAtAGateForTheTimeThatThePlayerWasGiven)
{
    constexpr int kGate = 2;
    constexpr int kNextGate = 4;
    // Passes the levels from the device's own frontier up to the given one. It saves them without
    // an upload, so each step of the test decides what the server hears.
    const auto passLevelsUpTo = [](int frontier) {
        for (int level = LevelUnlocked(); level < frontier; ++level)
            CurrentAccount().mPlayerLevelInfo().UpdateLevel(level, 100, DataMgr::Instance().PairsCount(level));
        CurrentAccount().Save(SaveMask::All);
    };
    const auto cities = []() -> CityUnlockInfo& { return CurrentAccount().mCityUnlockInfo(); };
    // Starts the game on that device, in the network state given. "data" is the device on which
    // the test begins, the phone.
    const auto onDevice = [this](std::string_view name, bool isOnline) {
        m_options.isOffline = !isOnline;
        SwitchToDevice(name);
        WaitFor("StartScene");
        if (isOnline)
        {
            ASSERT_EQ(LogIn(), "ok");
        }
    };
    // Compares exact times on the device and on the server, so an opening that moved even slightly
    // during a merge is noticed.
    const auto expectClosedUntil = [&](int city, engine::DateTime opening) {
        EXPECT_EQ(cities().NextCityUnlockTime(), opening);
        EXPECT_FALSE(cities().CanCityUnlock(city));
        EXPECT_EQ(PlayerOnServer()["nextCityUnlockTime"].AsLong(), opening.Ticks());
    };

    ToTitle();
    BecomeGuestAtLevel(FirstLevelOf(kGate) - 1);
    ConnectAs("Ann Lee");
    SwitchToDevice("tablet");
    ConnectAs("Ann Lee");

    // The tablet reaches the gate offline, an hour before the phone does.
    onDevice("tablet", false);
    // Reached offline, this gate starts its wait on the tablet without the server knowing of it.
    passLevelsUpTo(FirstLevelOf(kGate));
    const engine::DateTime opening = cities().NextCityUnlockTime();
    Drive().Skip(kHour);
    onDevice("data", true);
    passLevelsUpTo(FirstLevelOf(kGate));
    HttpClient::SyncData(CurrentAccount(), {}, {}, false);
    WaitForReplies();
    // The phone passed the same level an hour later, so the server now holds a later opening than
    // the tablet does.
    EXPECT_GT(cities().NextCityUnlockTime(), opening);

    // Of two waits at the same gate the earlier opening has to win, since the player has been
    // waiting since then. The tablet brings it to the server, and the phone has to take it over
    // from there.
    onDevice("tablet", true);
    expectClosedUntil(kGate, opening);
    onDevice("data", true);
    expectClosedUntil(kGate, opening);
    // A fresh install has begun no wait of its own.
    m_options.isOffline = false;
    SwitchToDevice("reinstall");
    ConnectAs("Ann Lee");
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    expectClosedUntil(kGate, opening);

    // Offline, the tablet waits its time out and goes on to the next gate; the phone knows only the first.
    onDevice("tablet", false);
    // Skips the whole length of the wait, so that the gate can be unlocked on the tablet.
    Drive().Skip(DataMgr::Instance().City(kGate).unlockHour * kHour);
    cities().UnlockNewCity(kGate, false);
    ASSERT_EQ(cities().CityUnlocked(), kGate);
    passLevelsUpTo(FirstLevelOf(kNextGate));
    const engine::DateTime nextOpening = cities().NextCityUnlockTime();

    // Now the later time has to win, because it belongs to a gate further on. Choosing the earlier
    // opening without regard to the gate would take the player back to the first wait.
    onDevice("tablet", true);
    expectClosedUntil(kNextGate, nextOpening);
    onDevice("data", true);
    expectClosedUntil(kNextGate, nextOpening);
}

TEST_F(OnlineJourney, GuestWithProgressIsAskedBeforeAnotherGameReplacesIt)
{
    ToTitle();
    BecomeGuestAtLevel(3);
    ConnectAs("Ann Lee");
    SwitchToDevice("tablet");
    WaitFor("StartScene");
    BecomeGuestAtLevel(5);
    const std::int64_t guestUid = Identity().Uid();

    ConnectAs("Ann Lee");
    Shot("ask_to_switch");
    EXPECT_EQ(TextOf("txt_content"), Text("facebook_login_loss_local_profile"));
    Tap("btn_cancel");
    Dismiss(Text("facebook_login_cancelled"));
    // Declining has to undo each part of the connection: the game's login, the Facebook session
    // and the user centre's user. The guest then stays as it was.
    EXPECT_FALSE(Login().IsLogin());
    EXPECT_FALSE(FacebookManager::Instance().IsLoggedIn());
    EXPECT_EQ(OstCommon::UserCenter::Instance().LoginedUser(), nullptr);
    EXPECT_EQ(Identity().Uid(), guestUid);
    EXPECT_EQ(LevelUnlocked(), 5);

    const int version = HttpClient::AccoutRequestVersion();
    ConnectAs("Ann Lee");
    Tap("btn_confirm");
    EXPECT_TRUE(Login().IsLogin());
    EXPECT_GT(HttpClient::AccoutRequestVersion(), version);
    // Level 3 replaces level 5: once the player confirms, the social account's game is taken even
    // though it is behind the guest's.
    EXPECT_EQ(LevelUnlocked(), 3);
}

TEST_F(OnlineJourney, TwoPeopleShareADeviceAndEachKeepsTheirGame)
{
    ToTitle();
    BecomeGuestAtLevel(3);
    ConnectAs("Ann Lee");
    // Only this device knows of items.
    GiveItem("30001", 9);
    // Ann's items have to be stored here before she logs out, because her next login cannot bring
    // them from the server.
    CurrentAccount().Save(SaveMask::PlayerItems);

    Tap("btn_facebook");
    EXPECT_EQ(TextOf("str_facebook"), Text("connect"));
    ConnectAs("Bo Ray");
    // Ann's progress is tied to her account, so a second person can connect without the question
    // that a guest would get.
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(LevelUnlocked(), 0);
    EXPECT_NE(ItemCount("30001"), 9);

    Tap("btn_facebook");
    ConnectAs("Ann Lee");
    EXPECT_EQ(LevelUnlocked(), 3);
    EXPECT_EQ(ItemCount("30001"), 9);
}

TEST_F(OnlineJourney, ChangeOfPlayerKeepsItsWaitingScreenAndClosesNoOtherPopup)
{
    ToTitle();
    ConnectAs("Ann Lee");
    // The first tap logs Ann out, the second opens the login page for the next player.
    Tap("btn_facebook");
    Tap("btn_facebook");
    Seen("btn_log_in");

    // The player is away for two days with the login page open. Whatever the return sets off must
    // not take down the waiting screen that belongs to the change of player.
    ReturnAfter(48 * kHour);
    EXPECT_TRUE(UIUtils::IsShowWaiting());

    // This box opens while the waiting screen is up. The end of the login has to close its own
    // popup and not simply the topmost one, which would take away a message still unread.
    UIUtils::ShowMessageBox("Unread");
    LogInToFriendsAs("Bo Ray");
    EXPECT_EQ(Identity().Name(), "Bo Ray");
    EXPECT_THAT(Popups(), ElementsAre("MessageBox"));
}

TEST_F(OnlineJourney, ConnectingThatFailsSaysSoAndLeavesNoWaitingScreen)
{
    ToTitle();
    Tap("btn_facebook");
    Tap("btn_cancel_login");
    Dismiss(Text("facebook_login_cancelled"));

    // The server's refusal carries a code and a text, and both go into the message that the player
    // sees.
    m_wire.AnswerText("connect_login", R"({"code":3001,"message":"Closed"})");
    ConnectAs("Ann Lee");
    Dismiss(Text("facebook_login_failed_with_message", 3001, "Closed"));
    EXPECT_EQ(Identity().mAccountType(), AccountType::Local);

    m_wire.Reset();
    // Here the connection works, but the download answers that the login has ended, which starts
    // the game again, and that start is refused too. The title must still come up with a play
    // button that works.
    m_wire.AnswerPacked("getPlayerInfo", R"({"error":6007})");
    m_wire.Refuse("app_start");
    ConnectAs("Ann Lee");
    WaitFor("StartScene");
    EXPECT_TRUE(CanTap("btn_play"));
}

TEST_F(OnlineJourney, SocialPlayerWhoseDownloadFailedIsDownloadedAtTheNextOnlineAction)
{
    ToTitle();
    ConnectAs("Ann Lee");
    // The stock before the purchase. The purchase is worth 3 items, which the check at the end
    // adds to this number.
    const int served = ItemCount("30001");
    // The server takes the purchase but its reply is lost, so the order stays pending on this
    // device.
    m_wire.LoseReply("buyItem");
    HttpClient::BuyItem("30001", 1, 1, 16, {}, {}, false);
    WaitForReplies();
    Do("push CoinStoreScene");
    Tap("btn_buy");
    // Likewise for the payment: it is confirmed by the player, but the record stays on the device
    // until a later finish_payment is answered.
    m_wire.LoseReply("finish_payment");
    Tap("btn_confirm_purchase");
    WaitForReplies();
    // Progress that only the server knows of.
    SwitchToDevice("tablet");
    ConnectAs("Ann Lee");
    PassLevelsOnServer(3);

    // The user centre takes the login, but the player stays on the server.
    SwitchToDevice("data");
    WaitFor("StartScene");
    m_wire.Reset();
    m_wire.Refuse("getPlayerInfo");
    // The login stops halfway: the account is already the social one, but its player has not been
    // downloaded.
    EXPECT_EQ(LogIn(), "get_player_info_failed:-1");
    Dismiss(Text("common_network_error"));
    ASSERT_EQ(Identity().mAccountType(), AccountType::Facebook);

    m_wire.Reset();
    bool isThrough = false;
    // An online action has to complete the login first, and goes on once the download has
    // succeeded. It must not mistake the half-finished login for a complete one.
    GameUtils::SyncCallProtocol([&] { isThrough = true; });
    WaitForReplies();
    EXPECT_TRUE(isThrough);
    EXPECT_EQ(m_wire.Count("getPlayerInfo"), 1);
    EXPECT_EQ(LevelUnlocked(), 3);
    // The one login settles all that was left open: the pending order gives its 3 items and the
    // payment is finished by a single request, so that nothing is granted twice.
    EXPECT_EQ(ItemCount("30001"), served + 3);
    EXPECT_EQ(CurrentAccount().mConsumeInfo().GetGuidsByState(ConsumeOrder::OrderState::Pending), "");
    EXPECT_EQ(m_wire.Count("finish_payment"), 1);
    EXPECT_THAT(OstCommon::PayRecordManager::Instance().PayRecords(), IsEmpty());
    EXPECT_EQ(Coins(), CoinsOnServer());
}

TEST_F(OnlineJourney, ConnectingInTheGameTellsWhetherTheAccountWasKept)
{
    ToTitle();
    BecomeGuestAtLevel(3);
    std::string outcome;
    // The callbacks stand for the account being kept, being replaced by another one, and the
    // connection failing.
    const auto connect = [&] {
        Login().LoginAndBindInGame([&] { outcome += "kept "; }, [&] { outcome += "replaced "; },
                                   [&] { outcome += "failed "; });
    };

    connect();
    LogInToFriendsAs("Ann Lee");
    // The player is connected already, so this call has to report "kept" at once, without a
    // request or a login page.
    m_wire.Reset();
    connect();
    EXPECT_THAT(m_wire.Names(), IsEmpty());

    Login().FacebookLogout();
    connect();
    LogInToFriendsAs("Bo Ray");
    // Ann's account was bound to the guest, so it was kept, and the repeated call changed nothing.
    // Bo connects after a logout and brings another account, which replaces the current one.
    EXPECT_EQ(outcome, "kept kept replaced ");
}

TEST_F(OnlineJourney, PlayGamesIsOfferedUntilUsedAndThenHearsOfScoresAndTrophies)
{
    // Each call adds just over half of the first achievement's target. For a target of 10 that is
    // 6 and then 12, so the first call leaves the goal open and the second reaches it.
    const auto reportsAfterAWin = [](int score) {
        CurrentAccount().mPlayerLevelInfo().UpdateLevel(0, score, 1);
        const Achievement& goal = AchievementData::Instance().Achievements().front();
        CurrentAccount().mPlayerAchievements().AddAchievementProgressByType(goal.Type, goal.Target() / 2 + 1);
        return sdk::local::Stage::Instance().Reports();
    };

    ToTitle();
    EXPECT_THAT(reportsAfterAWin(100), Not(Contains(StartsWith("score "))));
    Tap("btn_google_play");
    EXPECT_FALSE(IsVisible("btn_google_play"));

    CurrentAccount().Save(SaveMask::All);
    // A player who has signed in once is signed in again at the next start, without the button
    // being offered.
    ToTitle();
    WaitForReplies();
    EXPECT_FALSE(IsVisible("btn_google_play"));
    const std::string achievementId = AchievementData::Instance().Achievements().front().GooglePlayId;
    // Other reports may stand beside these two, so the test asks that both are present and not
    // that they are the whole list.
    EXPECT_THAT(reportsAfterAWin(250),
                testing::IsSupersetOf({"score leaderboard_leaderboard 250"s, "achievement " + achievementId + " 100"}));
}

// No screen uses these, so nothing else would notice the two sides drifting apart.
TEST_F(OnlineJourney, NamedAccountsReplaysAndTheAdWallWorkWithTheRealServices)
{
    m_options.settings.Set("replayLevels", Json::Array({Json(3)}));
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    Json reply;
    const auto keep = [&reply](const Json& data) { reply = data; };
    // Hands over the reply and leaves an empty one in its place. A call that gets no answer then
    // fails its check and cannot pass on the reply of the call before.
    const auto answer = [&] {
        WaitForReplies();
        return std::exchange(reply, Json());
    };

    HttpClient::UploadReplay(3, 8, 40, "moves", keep, {}, false);
    HttpClient::GetReplay(answer()["replayId"].AsLong(), keep, {}, false);
    EXPECT_EQ(answer()["replayData"].AsString(), "moves");
    HttpClient::AdwallAddBucks(Identity().Uid(), 7, keep, {}, false);
    // The reply has the server's new total, while the game's own coins are still as before, hence
    // the 7 on top.
    EXPECT_EQ(answer()["bucks"].AsLong(), Coins() + 7);
    OstCommon::PCHttpClient::StartPayment("coins_1", [&](int, const Json& data, const std::string&) { keep(data); });
    EXPECT_GT(answer()["payId"].AsLong(), 0);

    OstCommon::UserCenter& users = OstCommon::UserCenter::Instance();
    users.UserRegister("ann", "old", "old", "", keep, {});
    const Json registered = answer();
    users.UserTicketLogin(registered["ticket"].AsString(), keep, {});
    // The ticket and, further down, the name with its new password have to lead to the user that
    // was registered, which the equal uid shows.
    EXPECT_EQ(answer()["uid"], registered["uid"]);
    users.UserModifyPassword("ann", "old", "new", "new", keep, {});
    EXPECT_TRUE(answer().IsObject());
    users.UserLogin("ann", "new", keep, {});
    EXPECT_EQ(answer()["uid"], registered["uid"]);
}

// --- Spending

TEST_F(OnlineJourney, SpendWhoseReplyIsLostIsSettledOnceAtTheNextLogin)
{
    ToTitle();
    ASSERT_EQ(LogIn(), "ok");
    const std::int64_t coins = Coins();
    const int served = ItemCount("30001");
    const int unserved = ItemCount("30002");

    // The first purchase reaches the server and just its reply is lost; the second is refused and
    // never takes effect. To the game both are simply unanswered, so it has to ask the server
    // which of them counts.
    m_wire.LoseReply("buyItem");
    HttpClient::BuyItem("30001", 1, 1, 16, {}, {}, true);
    Dismiss(Text("common_network_error"));
    m_wire.Reset();
    m_wire.Refuse("buyItem");
    HttpClient::BuyItem("30002", 1, 1, 10, {}, {}, false);
    WaitForReplies();
    const std::int64_t coinsLeft = CoinsOnServer();
    EXPECT_LT(coinsLeft, coins);
    // No item is handed out while the order is open, although the coins are already gone on the
    // server.
    EXPECT_EQ(ItemCount("30001"), served);

    // The first run settles both orders: 30001 brings its 3 items and 30002 brings none. The
    // second run shows that a settled order is not paid out again.
    for (int run = 0; run < 2; ++run)
    {
        ToTitle();
        ASSERT_EQ(LogIn(), "ok");
        EXPECT_EQ(ItemCount("30001"), served + 3);
        EXPECT_EQ(ItemCount("30002"), unserved);
        EXPECT_EQ(Coins(), coinsLeft);
    }
    EXPECT_THAT(CurrentAccount().mConsumeInfo().ConsumeGuidMap(), IsEmpty());
}

// --- Updates

TEST_F(OnlineJourney, DataUpdateReplacesATableAndATextEvenWhenInterrupted)
{
    ToTitle();
    PublishUpdate("login_cooldown_hour", 77);
    // Holds the update between two files: the table has arrived, the texts have not.
    m_wire.LoseReply("text_english");
    Restart();
    WaitUntil("the texts' download", [&] { return m_wire.Count("text_english") == 1; });
    Shot("splash_download");
    ASSERT_EQ(m_wire.Count("data_game_config"), 1);

    // Half an update is no update.
    m_options.isOffline = true;
    ToTitle();
    EXPECT_NE(DataMgr::Instance().GameConfig().loginCooldownHour, 77);

    m_wire.Reset();
    // The online start completes the update, and the offline start has to find it installed.
    for (const bool isOffline : {false, true})
    {
        m_options.isOffline = isOffline;
        ToTitle();
        EXPECT_EQ(DataMgr::Instance().GameConfig().loginCooldownHour, 77);
        EXPECT_EQ(TextOf("str_start_play"), "Off we go");
    }
    // Counted since the reset: the table fetched before the interruption was kept and is not
    // fetched a second time.
    EXPECT_EQ(m_wire.Count("data_game_config"), 0);
}

TEST_F(OnlineJourney, OnlyAnUnforcedDataUpdateCanBeDeclined)
{
    ToTitle();
    // With the alert at version 2 and the force at 1, the update is offered and may be declined.
    // Below, both are at 2, and declining is no longer accepted.
    PublishUpdate("kick_version", 2, "--alert-version 2 --force-version 1");
    Restart();
    WaitFor("MessageBoxTwoButton");
    Shot("ask_to_download");
    Tap("btn_cancel");
    EXPECT_EQ(TextOf("str_start_play"), "Play");

    PublishUpdate("kick_version", 2, "--alert-version 2 --force-version 2");
    Restart();
    Tap("btn_cancel");
    Wait(1);
    // The question is still there after cancel, so the player gets no further without the update.
    EXPECT_THAT(Popups(), ElementsAre("MessageBoxTwoButton"));
    Tap("btn_confirm");
    EXPECT_EQ(TextOf("str_start_play"), "Off we go");
}

TEST_F(OnlineJourney, UpdateWithABrokenTableGivesWayToTheShippedData)
{
    ToTitle();
    PublishUpdate("kick_version", "soon");
    ToTitle();
    // The table was really downloaded, so the shipped data is in use because this one was rejected
    // and not because nothing had arrived.
    EXPECT_EQ(m_wire.Count("data_game_config"), 1);
    EXPECT_EQ(DataMgr::Instance().LoadError(), "");
    EXPECT_EQ(TextOf("str_start_play"), "Play");
}

TEST_F(OnlineJourney, UpdateWithBrokenTextsOrLayoutsKeepsTheShippedOnesAndTheRest)
{
    ToTitle();
    DataUpdate{.gameConfigMember = "login_cooldown_hour",
               .value = 77,
               .files = {{"Text/English.json", R"({"x": [1,2)"}, {"Level/level10.json", R"({"root": {}})"}}}
        .Publish(m_options.servicesDir);
    // The good table is installed although two other files are broken. The second online start
    // tries the texts again and the offline one cannot, which gives the two requests counted
    // below.
    for (const bool isOffline : {false, false, true})
    {
        m_options.isOffline = isOffline;
        ToTitle();
        EXPECT_EQ(DataMgr::Instance().GameConfig().loginCooldownHour, 77);
        EXPECT_EQ(TextOf("str_start_play"), "Play");
        // Levels are counted from 0 and layout files from 1, so index 9 reads level10.json.
        EXPECT_NO_THROW(LevelManager::LoadLayout(9));
    }
    EXPECT_EQ(m_wire.Count("text_english"), 2);

    // As an update kept before its packs were checked: it gives way at the next start, and a mended one comes in.
    const std::filesystem::path files = m_options.dataDir / "files";
    // Puts the broken pack among the installed files and lists it in the installed configuration,
    // as though it had been accepted. The game is still offline, so the next start has to find and
    // remove it without a download.
    std::filesystem::copy_file(m_options.servicesDir / "resources/text_english", files / "text_english");
    Json installed = Json::Parse(engine::ReadFile(files / "___rc.json").value()).value();
    installed.Edit("content").Add(Json::Object({{"file", "text_english"}, {"md5", "kept"}}));
    ASSERT_FALSE(engine::ReplaceFile(files / "___rc.json", installed.Dump()));
    ToTitle();
    EXPECT_EQ(TextOf("str_start_play"), "Play");
    EXPECT_FALSE(std::filesystem::exists(files / "text_english"));

    m_options.isOffline = false;
    DataUpdate{.gameConfigMember = "login_cooldown_hour", .value = 77}.Publish(m_options.servicesDir);
    ToTitle();
    EXPECT_EQ(TextOf("str_start_play"), "Off we go");
}

// The built file at that path, with a change.
std::string EditedBuiltIn(const std::string& file, const std::function<void(Json&)>& edit)
{
    // Changes a copy in memory and leaves the shipped file alone. If the file is absent or cannot
    // be parsed, value() throws and the test fails right here.
    Json built = Json::Parse(engine::ReadFile(engine::Resources::Instance().ContentFolder() / file).value()).value();
    edit(built);
    return built.Dump();
}

TEST_F(OnlineJourney, UpdateWithLevelsThatCannotBeWonKeepsTheShippedOnesAndTheRest)
{
    ToTitle();
    // Gives the first tile a type that the game does not know.
    const std::string unknownFace = EditedBuiltIn(
        "Level/level1.json", [](Json& layout) { layout.Edit("tiles").Edit(std::size_t{0}).Set("type", "zz0"); });
    // Level 2 has 8 pairs in the table.
    const std::string fewerPairs =
        R"({"tiles": [{"type": "a1", "pairs": 2}], "positions": [[0, 0, 0], [0, 0, 2], [0, 0, 4], [0, 0, 6]]})";
    DataUpdate{.gameConfigMember = "login_cooldown_hour",
               .value = 77,
               .files = {{"Level/level1.json", unknownFace}, {"Level/level2.json", fewerPairs}}}
        .Publish(m_options.servicesDir);
    const std::filesystem::path files = m_options.dataDir / "files";
    for (const bool isOffline : {false, true})
    {
        m_options.isOffline = isOffline;
        ToTitle();
        EXPECT_EQ(DataMgr::Instance().GameConfig().loginCooldownHour, 77);
        EXPECT_EQ(TextOf("str_start_play"), "Off we go");
        // A layout has two places for each pair. The update's second layout holds 4 places where 8
        // pairs need 16, so the count tells the shipped layout from the rejected one.
        for (const int level : {0, 1})
            EXPECT_EQ(LevelManager::LoadLayout(level).Places.size(), 2 * DataMgr::Instance().PairsCount(level));
        // A rejected level may stay neither on the disk nor in the installed configuration, or a
        // later start would take it for installed.
        EXPECT_FALSE(std::filesystem::exists(files / "level_level1"));
        EXPECT_THAT(engine::ReadFile(files / "___rc.json").value(), Not(testing::HasSubstr("level_level2")));
    }

    // Pair counts that the shipped layouts do not hold give way with the rest of their update.
    m_options.isOffline = false;
    // Claims 60 pairs for the first level, which its shipped layout does not hold. A wrong layout
    // can be dropped alone, but a wrong table takes the whole update with it.
    const std::string counts = EditedBuiltIn("Data/level_pairs_count.json", [](Json& table) {
        table.Edit("root").Edit("level_pairs_count").Edit(std::size_t{0}) = Json(60);
    });
    DataUpdate{
        .gameConfigMember = "login_cooldown_hour", .value = 78, .files = {{"Data/level_pairs_count.json", counts}}}
        .Publish(m_options.servicesDir);
    ToTitle();
    EXPECT_EQ(m_wire.Count("data_level_pairs_count"), 1);
    // This update carries 78, so the value tells it apart from the earlier update with 77.
    EXPECT_NE(DataMgr::Instance().GameConfig().loginCooldownHour, 78);
    EXPECT_EQ(DataMgr::Instance().LoadError(), "");

    // So the first board, cleared, is won.
    PlayAsNewPlayer();
    ClearBoard();
    WaitFor("LevelComplete");
    EXPECT_EQ(LevelUnlocked(), 1);
}

TEST_F(OnlineJourney, UpdateWithoutRowsThatTheGameAsksForGivesWayToTheShippedTables)
{
    ToTitle();
    // Builds the shipped table again without the row of that id, so the file stays well formed and
    // nothing but the missing row can be the reason to reject it.
    const auto without = [](const std::string& table, std::string_view id) {
        return EditedBuiltIn("Data/" + table + ".json", [&](Json& file) {
            Json rows = Json::Array();
            for (const Json& row : file["root"][table].Items())
            {
                if (row.TryString("id") != id)
                    rows.Add(row);
            }
            file.Edit("root").Set(table, std::move(rows));
        });
    };
    DataUpdate{.gameConfigMember = "login_cooldown_hour",
               .value = 77,
               .files = {{"Data/consume_data.json", without("consume_data", ConsumeConst::AddLifeId)},
                         {"Data/tileset_data.json", without("tileset_data", ItemType::DefaultTileset)}}}
        .Publish(m_options.servicesDir);
    for (const bool isOffline : {false, true})
    {
        m_options.isOffline = isOffline;
        ToTitle();
        EXPECT_NE(DataMgr::Instance().GameConfig().loginCooldownHour, 77);
        EXPECT_EQ(DataMgr::Instance().LoadError(), "");

        // One request over both rounds: the update was fetched by the online start, and the
        // offline one asks for nothing.
        EXPECT_EQ(m_wire.Count("data_tileset_data"), 1);

        PlayAsNewPlayer();
        MatchPairs(1);
        // These checks use what the missing rows describe: a board with the default tileset, and
        // the price of a life.
        EXPECT_EQ(TheBoard().GetStarPoint(), 1);
        const ConsumeRow* life = DataMgr::Instance().Consume(ConsumeConst::AddLifeId);
        ASSERT_NE(life, nullptr);
        OfferLives();
        EXPECT_EQ(TextOf("txt_price"), std::to_string(life->bucks));
        Tap("btn_close");
    }

    // A reader that meets a missing row all the same answers without it.
    DataMgr::ConsumeTable prices = DataMgr::Instance().ConsumeData();
    prices.erase(std::string(ConsumeConst::AddLifeId));
    DataMgr::Instance().SetConsumeData(prices);
    OfferLives();
    // Without a price nothing can be bought, but the popup still opens and can be closed.
    EXPECT_FALSE(CanTap("btn_use_coins"));
    Tap("btn_close");
    EXPECT_THAT(Popups(), Not(Contains("AskForLifeScene")));
}

TEST_F(OnlineJourney, TextsThatAnUpdateLacksComeFromTheShippedOnesOfTheSameLanguage)
{
    ToTitle();
    // The English file has a single text and the French one has none, so each other text has to
    // come from somewhere else.
    DataUpdate{.gameConfigMember = "login_cooldown_hour",
               .value = 77,
               .files = {{"Text/English.json", R"({"root": {"start_play": "Off we go"}})"},
                         {"Text/French.json", R"({"root": {}})"}}}
        .Publish(m_options.servicesDir);
    ToTitle();
    EXPECT_EQ(TextOf("str_start_play"), "Off we go");
    EXPECT_EQ(TextOf("str_facebook"), "Connect");

    m_options.isOffline = true;
    // Falls back within the chosen language: with an empty French file in the update, the shipped
    // French is shown and not the English of the update.
    m_options.language = "French";
    ToTitle();
    EXPECT_EQ(TextOf("str_start_play"), "Jouer");
    EXPECT_EQ(TextOf("str_facebook"), "Connexion");
}

// Its configuration lists every file as one byte: the update stops at the file that would take the room of the saves
// and gives back what it fetched, and what an update left when the game stopped gives way at the next start, before
// the saves' spare copy is written.
TEST_F(OnlineJourney, AnUpdateLargerThanItSaysNeverTakesTheRoomThatTheSavesNeed)
{
    namespace fs = std::filesystem;
    ToTitle();
    // Random bytes hardly compress, so the pack stays near its 3 million bytes. The fixed seed
    // gives the same file in each run.
    std::mt19937 noise(9);
    std::string filler(3'000'000, '\0');
    for (char& byte : filler)
        byte = static_cast<char>(noise());
    DataUpdate{.gameConfigMember = "login_cooldown_hour",
               .value = 77,
               .files = {{"Sound/filler_a.ogg", filler}, {"Sound/filler_b.ogg", "b"}}}
        .Publish(m_options.servicesDir);
    const fs::path published = m_options.servicesDir / "resources/rc.json";
    Json configuration = Json::Parse(engine::ReadFile(published).value()).value();
    // With each size given as 1 byte, a check of the announced sizes finds room enough. The game
    // has to notice the real size while it downloads.
    for (std::size_t entry = 0; entry < configuration["content"].Size(); ++entry)
        configuration.Edit("content").Edit(entry).Set("size", 1);
    ASSERT_FALSE(engine::ReplaceFile(published, configuration.Dump()));

    const fs::path waiting = m_options.dataDir / "files/temp";
    const auto used = [this] { return engine::SmallDisk(m_options.dataDir, 0).Used(); };
    const auto savesWork = [] {
        engine::Prefs::Instance().SetInt("probe", 1);
        return engine::Prefs::Instance().Save();
    };
    // Leaves the room reserved for the saves and 1 million bytes more. The first filler needs
    // about 3 million, so it would eat into the reserve.
    m_options.smallDisk = used() + ResourceUpdateManager::kRoomForSaves + 1'000'000;
    ToTitle();
    EXPECT_EQ(m_wire.Count("sound_filler_a"), 1);
    // The update ended at the first filler, so the second was never asked for, and the folder of
    // waiting files is empty again.
    EXPECT_EQ(m_wire.Count("sound_filler_b"), 0);
    EXPECT_TRUE(fs::is_empty(waiting));
    EXPECT_NE(DataMgr::Instance().GameConfig().loginCooldownHour, 77);
    EXPECT_TRUE(savesWork());

    // The game closes during an update on a larger disk, while the saves' spare copy lags behind.
    const fs::path spare = m_options.dataDir / "prefs/prefs.spare.db";
    // An earlier spare copy is put aside here and put back after the next run, which makes the
    // spare lag behind the saves.
    fs::copy_file(spare, m_folder / "older.spare.db");
    m_options.smallDisk.reset();
    m_wire.Reset();
    // Stops the update at its second file, so the large first one is still in the waiting folder
    // when the game quits.
    m_wire.LoseReply("sound_filler_b");
    Restart();
    WaitUntil("the second file", [&] { return m_wire.Count("sound_filler_b") == 1; });
    EXPECT_TRUE(savesWork());
    Quit();
    ASSERT_TRUE(fs::exists(waiting / "sound_filler_a"));
    fs::copy_file(m_folder / "older.spare.db", spare, fs::copy_options::overwrite_existing);

    m_wire.Reset();
    // Leaves just 1,000 bytes free. The saves fit again once the abandoned files are gone, so the
    // start has to clear them before it writes the spare copy.
    m_options.smallDisk = used() + 1'000;
    ToTitle();
    EXPECT_TRUE(fs::is_empty(waiting));
    Tap("btn_play");
    WaitUntil("the first level", [] { return Vantrel::SceneManager::Instance().CurrentSceneName() == "LevelScene"; });
    EXPECT_TRUE(savesWork());
}

TEST_F(OnlineJourney, NewVersionIsOfferedOrDemanded)
{
    AnnounceNewVersion(1);
    Launch();
    Tap("btn_cancel");
    WaitFor("StartScene");
    EXPECT_FALSE(engine::Application::IsQuitting());

    AnnounceNewVersion(2);
    Restart();
    Dismiss(Text("app_force_update"));
    EXPECT_TRUE(engine::Application::IsQuitting());
    // A single address over both runs: declining the offer opened nothing, and the demand opened
    // the store before the game quit.
    EXPECT_THAT(engine::Device::Instance().OpenedUrls(), ElementsAre("https://store.example/"));
}

// --- The background

TEST_F(OnlineJourney, RemindersAreKeptByIdAndOneThatHasPassedIsPutOffADay)
{
    ToTitle();
    LocalNotificationManager& reminders = LocalNotificationManager::Instance();
    const engine::DateTime now = engine::Clock::Instance().Now();
    reminders.AddLocalPush(2, "", "early", now.AddHours(-30), false);
    // Exactly one day is added: 30 hours ago becomes 6 hours ago, not the next moment that lies
    // ahead.
    EXPECT_EQ(reminders.LocalPushData().at(0).Time, now.AddHours(-6));

    Do("background");
    const auto isCallBack = [&](int id, int days) {
        return testing::FieldsAre(id, Text("tessorin_pelmuk"), Text("call_back"), now.AddDays(days), false);
    };
    // Going to the background sets the game's own reminders for one day and three days later. The
    // first has id 2 as well, so it takes the place of the one added above.
    EXPECT_THAT(reminders.LocalPushData(), ElementsAre(isCallBack(2, 1), isCallBack(3, 3)));
}

TEST_F(OnlineJourney, ReturnFromTheBackgroundRefreshesOncePerCooldown)
{
    ToTitle();
    const float cooldown = kHour * static_cast<float>(DataMgr::Instance().GameConfig().loginCooldownHour);
    // A reference to the manager's own list, so each size below is the one after the latest trip
    // to the background.
    const auto& reminders = LocalNotificationManager::Instance().LocalPushData();
    ReturnAfter(cooldown - 60);
    EXPECT_FALSE(Login().IsLogin());
    EXPECT_EQ(reminders.size(), 2u);

    Do("network off");
    // With a life missing, a third reminder is added to the two.
    CurrentAccount().mPlayerBaseInfo().DecreaseLife();
    ReturnAfter(kHour);
    EXPECT_EQ(reminders.size(), 3u);

    Do("network on");
    // The cooldown ran out while there was no network, so the first return with a network
    // refreshes. That starts a new cooldown, and the second return, a second later, asks nothing.
    ReturnAfter(1);
    ReturnAfter(1);
    EXPECT_EQ(m_wire.Count("refreshPlayerInfo"), 1);
    EXPECT_FALSE(MainScenePopupStateMachine::Instance().IsLogout());

    // The reply brings new coins together with a kick version that logs the player out. The coins
    // have to be stored all the same, and are read again after the restart.
    m_wire.AnswerPacked("refreshPlayerInfo", R"({"error":0,"data":{"bucks":321,"serverConfig":{"kickVersion":"99"}}})");
    ReturnAfter(cooldown);
    EXPECT_TRUE(MainScenePopupStateMachine::Instance().IsLogout());
    ToTitle();
    EXPECT_EQ(Coins(), 321);
}

// The cooldown is a length of time, which a flight west while the game is away does not lengthen.
TEST_F(OnlineJourney, AFlightWhileAwayLeavesTheRefreshsCooldownAsItWas)
{
    std::optional<DeviceZone> zone(std::in_place, "Asia/Tokyo");
    ToTitle();
    const float cooldown = kHour * static_cast<float>(DataMgr::Instance().GameConfig().loginCooldownHour);
    Do("background");
    // The clock on the wall goes back 17 hours here. Measured in local time, the absence would
    // look that much shorter than the cooldown and the refresh would not come.
    zone.emplace("America/Los_Angeles");
    ReturnAfter(cooldown + 60);
    EXPECT_EQ(m_wire.Count("refreshPlayerInfo"), 1);
}

// A merge that unlocks levels can also unlock the missions, which the game must not draw again after a stop.
TEST_F(OnlineJourney, WhatTheRefreshBringsStaysWhenTheGameStopsRightAfter)
{
    // The draw time is taken along with the type, because missions drawn again could happen to
    // have the same types.
    const auto missions = [] {
        std::vector<std::pair<int, std::int64_t>> typeAndDrawTime;
        for (const auto& slot : CurrentAccount().mPlayerMissionInfo().MissionInfos())
            typeAndDrawTime.emplace_back(static_cast<int>(slot->mMissionType()), slot->CreateTime().Ticks());
        return typeAndDrawTime;
    };
    const auto isUnlocked = [] { return CurrentAccount().mPlayerMissionInfo().IsUnlocked(); };
    const auto cityUnlocked = [] { return CurrentAccount().mCityUnlockInfo().CityUnlocked(); };
    ToTitle();
    // Four levels past the unlocking of missions, while the guest starts six below that. If
    // missions unlocked at 10, the guest would stand at 8 and the reply would bring 14, so the
    // merge itself crosses the threshold.
    const int level = DataMgr::Instance().GameConfig().missionUnlockLevel + 4;
    const int city = DataMgr::Instance().Level(level).city;
    BecomeGuestAtLevel(level - 6);
    ASSERT_FALSE(isUnlocked());
    ASSERT_LT(cityUnlocked(), city);

    // In the fmt string doubled braces give literal ones, and the two single pairs take the level
    // and the city.
    m_wire.AnswerPacked(
        "refreshPlayerInfo",
        fmt::format(R"({{"error":0,"data":{{"levelUnlocked":{},"cityUnlocked":{},"serverConfig":{{}}}}}})", level,
                    city));
    ReturnAfter(kHour * static_cast<float>(DataMgr::Instance().GameConfig().loginCooldownHour));
    ASSERT_EQ(LevelUnlocked(), level);
    ASSERT_EQ(cityUnlocked(), city);
    ASSERT_TRUE(isUnlocked());
    const auto drawn = missions();

    // There is no save and no login in between, so the values below can have come from nowhere but
    // what the refresh itself stored on the device.
    ToTitle();
    EXPECT_EQ(LevelUnlocked(), level);
    EXPECT_EQ(cityUnlocked(), city);
    EXPECT_TRUE(isUnlocked());
    EXPECT_EQ(missions(), drawn);
}

} // namespace
