/*
 * Plays journeys through the map's popups: the gate before a city, the daily wheel, the trophy
 * toasts and their room, and the help button. A test brings the game to a state with the journey
 * helpers, taps nodes by name, and reads labels, the current account or the scripted server's
 * record. The fixture adds ways to reach the gate and to come back hours later. Game time is
 * skipped rather than slept through, and results that must outlast a run are looked at again after
 * a restart.
 */
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/ui/Widgets.h"
#include "framework/Settings.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Dialogs.h"
#include "map/trophies/NewTrophyManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/platform/AppCenter.h"
#include "online/server/HttpClient.h"
#include "support/MapJourney.h"
#include "support/ScriptedServers.h"
#include "support/StandInBrowserStarter.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace Vantrel;
using testing::ElementsAre;

namespace
{

constexpr int kGatedCity = 2;
constexpr int kLevelBehindGate = 30;
constexpr int kLevel = 20;
constexpr double kHour = 3600;

class MapPopups : public MapJourney
{
protected:
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }
    static CityUnlockInfo& Cities() { return CurrentAccount().mCityUnlockInfo(); }

    // Wins the last level before the gate, and follows the map to it.
    void ReachGate()
    {
        LaunchOnMap(kLevelBehindGate - 1);
        StartLevel(kLevelBehindGate - 1);
        // Matches just the pairs needed for one star and ends the level from the pause menu, so
        // the win does not need a cleared board.
        MatchPairs(DataMgr::Instance().PairsForStars(kLevelBehindGate - 1, 1));
        Tap("btn_pause");
        Tap("btn_finish");
        Tap("btn_publish");
        WaitFor("UnlockMoreLevelsScene");
    }

    void TapGate()
    {
        Tap(fmt::format("ticket_icon_{}", kGatedCity));
        WaitFor("UnlockMoreLevelsScene");
    }

    void ComeBackAfter(double seconds)
    {
        // The time is skipped before the restart, so the new run starts with the hours already
        // gone. It ends on the map with its popups still open: callers either dismiss them or
        // check which ones came.
        Drive().Skip(seconds);
        Restart();
        WaitFor("StartScene");
        PressPlay();
        WaitForMap();
    }

    ScriptedServers m_servers;
};

TEST_F(MapPopups, AGateIsWaitedOutAcrossARestart)
{
    ReachGate();
    // The gate's wait is three hours. The seconds are left out of the comparison because some have
    // already run off, which turns 03:00:00 into 02:59 and something.
    EXPECT_THAT(TextOf("txt_time"), testing::StartsWith("0d 02:59:"));
    EXPECT_FALSE(IsVisible("btn_unlock"));
    Shot("gate");

    ComeBackAfter(2 * kHour);
    DismissPopups();
    TapGate();
    EXPECT_THAT(TextOf("txt_time"), testing::StartsWith("0d 00:59:"));
    // Less than an hour is left here, so this skip overshoots the end, and the countdown has to
    // stop at zero. The short wait lets the game draw the new time.
    Drive().Skip(kHour);
    Wait(0.1f);
    EXPECT_EQ(TextOf("txt_time"), "0d 00:00:00");

    Tap("btn_close");
    TapGate();
    Shot("gate_ready");
    Tap("btn_unlock");
    WaitFor("NewAreaUnlockedScene");
    EXPECT_EQ(TextOf("txt_city_name"), "Saffron Dunes");
    Shot("new_city");
    Tap("btn_close");
    DismissPopups();
    StartLevel(kLevelBehindGate);

    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Cities().CityUnlocked(), kGatedCity);
}

TEST_F(MapPopups, TicketsLowerThePriceOfAGateAndCoinsOpenIt)
{
    ReachGate();
    // One ticket is expected to take one coin off the city's full price.
    const int price = DataMgr::Instance().City(kGatedCity).unlockCoins - 1;
    const std::int64_t coins = Player().Coins();
    ASSERT_GE(coins, price);
    Tap("btn_close");
    DismissPopups();
    Cities().AddCityUnlockFriend(kGatedCity, "1234");
    HttpClient::SaveRecievedCityFriendTickets(kGatedCity, "1234", {}, {}, false);
    WaitForReplies();
    TapGate();
    EXPECT_EQ(TextOf("txt_buy_for_coins"), fmt::format("Open for {}", price));
    EXPECT_TRUE(IsVisible("img_firend1"));
    EXPECT_FALSE(IsVisible("img_firend2"));
    Shot("gate_ticket");

    Player().SetCoins(price - 1);
    Tap("btn_buy_for_coins");
    WaitFor("CoinsNotEnoughBox");
    Tap("btn_close");

    // Exactly the price is enough, so with the network off it is the failed request, not the
    // balance, that keeps the city shut.
    Player().SetCoins(price);
    Do("network off");
    Tap("btn_buy_for_coins");
    WaitFor("MessageBox");
    EXPECT_LT(Cities().CityUnlocked(), kGatedCity);
    Tap("btn_confirm");

    Do("network on");
    Tap("btn_buy_for_coins");
    WaitFor("NewAreaUnlockedScene");
    // Starting offline leaves the device's own save to show the open city and the balance. That
    // balance follows from the coins held before, not from the amount set above: with 500 coins
    // and a price of 99 it is 401, where the local amount would have left 0.
    m_options.isOffline = true;
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Cities().CityUnlocked(), kGatedCity);
    EXPECT_EQ(Player().Coins(), coins - price);
}

TEST_F(MapPopups, ThreeTicketsOpenAGateAndLeadThroughTheFavourToTheShare)
{
    LaunchAtLevel(kLevelBehindGate);
    m_servers.Attach();
    Cities().SetCityUnlocked(kGatedCity - 1);
    // A day's wait keeps the gate from opening by time, which leaves the tickets as the way
    // through.
    Cities().SetNextCityUnlockTime(engine::Clock::Instance().Now().AddDays(1));
    Tap("btn_facebook");
    LogInToFriendsAs("Ann");
    FinishTutorials();
    MarkDailyPromptsSeen();
    PressPlay();
    DismissPopups();
    const FacebookFriendList& friends = FacebookManager::Instance().GetGameFriendList();
    // Three different senders make up the full set. The middle one is not taken from the friend
    // list, and the gate opens all the same.
    for (const std::string& sender : {friends.at(0)->Id, std::string("a stranger"), friends.at(1)->Id})
        Cities().AddCityUnlockFriend(kGatedCity, sender);

    TapGate();
    Tap("btn_unlock");
    WaitFor("ReturnTheFavorScene");
    Tap("btn_close");
    WaitFor("NewAreaUnlockedScene");
    Tap("btn_share");
    WaitForReplies();

    EXPECT_THAT(m_servers.LastForm("feed"),
                testing::Contains(testing::Pair("link", Settings::Instance().Text("socialPageUrl"))));
    EXPECT_EQ(PlayerOnServer()["cityUnlocked"].AsInt(), kGatedCity);
    StartLevel(kLevelBehindGate);
}

TEST_F(MapPopups, TheWheelPaysInTheNextLevelAndRestsUntilTomorrow)
{
    LaunchOnMap(kLevel);
    ComeBackAfter(24 * kHour);
    WaitFor("MiniGameScene");
    Shot("wheel");
    Tap("btn_start");
    TapAt("btn_close");
    EXPECT_THAT(Popups(), ElementsAre("MiniGameScene"));
    // The prize is already in the account while the wheel still turns; what follows checks that
    // the picture agrees with it.
    const bool isSeconds = Player().MiniGameAwardType() == PlayerBaseInfo::kSecondsAward;
    const int amount = Player().MiniGameAwardAmount();
    Wait(4.2f);
    Shot("wheel_won");

    // The pointer rests on the prize that was given, which alone has grown.
    const auto sector = static_cast<int>(std::lround(-Seen("pan_fortune_pointer")->Angle() / 30) % 12 + 12) % 12;
    // The wheel has twelve sectors of 30 degrees. Adding twelve to the remainder and taking it
    // again brings negative turns into 0 to 11: an angle of 90 gives -3, then 9, and so holder10,
    // since the holders count from 1.
    const engine::NodeRef holder = Seen(fmt::format("holder{}", sector + 1));
    EXPECT_GT(holder->LocalScale().x, 1);
    EXPECT_EQ(holder->Require<engine::Label>("txt_amount")->Text(), std::to_string(amount));

    WaitFor("MiniGameResult");
    EXPECT_THAT(TextOf("txt_you_won"), testing::StartsWith(std::to_string(amount)));
    Shot("wheel_result");
    Tap("btn_ok");
    EXPECT_THAT(DismissPopups(), testing::Not(testing::Contains("MiniGameScene")));

    ComeBackAfter(kHour);
    EXPECT_THAT(DismissPopups(), testing::Not(testing::Contains("MiniGameScene")));
    EXPECT_FALSE(IsVisible("btn_roulette"));

    const int reshuffles = ItemCount(ItemType::Shuffle);
    Tap(fmt::format("level_icon_{}", kLevel));
    EXPECT_EQ(TextOf("txt_amount"), std::to_string(amount));
    Shot("start_prize");
    Tap("btn_play");
    WaitForPlay();
    // The prize is either seconds, which the timer holds in milliseconds, or one reshuffle.
    // Fifteen seconds would give 15000 and an unchanged item count.
    EXPECT_EQ(LevelManager::Instance().PlayTimer()->GetTotalAddTime(), isSeconds ? amount * 1000 : 0);
    EXPECT_EQ(ItemCount(ItemType::Shuffle), reshuffles + (isSeconds ? 0 : 1));
    EXPECT_EQ(Player().MiniGameAwardAmount(), 0);

    ComeBackAfter(24 * kHour);
    EXPECT_THAT(DismissPopups(), testing::Contains("MiniGameScene"));
    EXPECT_TRUE(CanTap("btn_roulette"));
}

TEST_F(MapPopups, TheWheelClosesWithItsResultThoughAMessageCameBetweenThem)
{
    LaunchOnMap(kLevel);
    Tap("btn_roulette");
    Tap("btn_start");
    // The message comes up during the spin and so lies between the wheel and its result. Closing
    // the result must take the wheel away too and leave the message standing.
    UIUtils::ShowMessageBox("The network has gone");

    Tap("btn_ok");
    EXPECT_THAT(Popups(), ElementsAre("MessageBox"));
}

TEST_F(MapPopups, TrophiesAreToastedInTurnAndStandInTheirRoom)
{
    LaunchOnMap(kLevel);
    // One step of 100 earns three trophies at once. ShowNext is called a single time; the later
    // toasts must follow by themselves.
    CurrentAccount().mPlayerAchievements().AddAchievementProgressByType(AchievementType::CompleteLayout, 100);
    NewTrophyManager::Instance().ShowNext();
    for (const char* name : {"Day Tripper", "Wayfarer", "Globetrotter"})
    {
        WaitUntil(name, [&] { return TextOf("txt_trophy_name") == name; });
        Wait(0.6f);
    }
    Shot("toast");
    WaitUntil("the last toast's end", [] { return !SceneManager::Instance().HasTopmostScene(); });

    Tap("btn_trophy");
    EXPECT_FALSE(IsVisible("pan_arrow_2"));
    Shot("trophies");
    TapAt("img_information_icon");
    EXPECT_THAT(TextOf("txt_content"), testing::StartsWith("You won "));
    Shot("trophy_info");
    TapAt("btn_close");
    Wait(1);

    const auto width = static_cast<float>(m_options.screen.width);
    const auto middle = static_cast<float>(m_options.screen.height) / 2;
    for (int swipe = 0; swipe < 4; ++swipe)
        Drive().Drag({width * 0.75f, middle}, {width * 0.2f, middle});
    Wait(2);
    EXPECT_FALSE(IsVisible("pan_arrow_1"));
    EXPECT_TRUE(IsVisible("pan_arrow_2"));
    TapAt("txt_desp");
    EXPECT_FALSE(IsVisible("txt_content"));
    Shot("trophies_end");
}

TEST_F(MapPopups, HelpOpensAWebAddressOrTheShippedPage)
{
    LaunchOnMap(kLevel);
    Tap("btn_set");
    EXPECT_EQ(TextOf("txt_id"), "Support ID: " + CurrentAccount().mAccountBaseInfo().UidString());
    Tap("btn_sound");
    EXPECT_TRUE(IsVisible("img_sound_off"));
    Shot("settings");

    for (const char* server :
         {R"({"noticeUrl": "https://help.example/"})", R"({"noticeUrl": "https://help.example/#top"})",
          R"({"noticeUrl": "file:///etc/passwd"})", R"({"noticeUrl": 7})", "{}"})
    {
        // The five answers cover the choices: a web address gets the language's section appended,
        // one with its own section is kept as it is, and a file address, a number or a missing
        // entry leads to the shipped page.
        OstCommon::AppCenter::Instance().SetCurrentServer(*engine::Json::Parse(server));
        Tap("btn_help");
    }
    const std::filesystem::path shipped = engine::Resources::Instance().ContentFolder() / "Help/index.html";
    const std::string shippedPage = "file://" + std::filesystem::absolute(shipped).string() + "#English";
    EXPECT_THAT(engine::Device::Instance().OpenedUrls(),
                ElementsAre("https://help.example/#English", "https://help.example/#top", shippedPage, shippedPage,
                            shippedPage));
    EXPECT_THAT(engine::ReadFile(shipped).value_or(""), testing::HasSubstr(R"(<section id="English")"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"SettingScene"});

    // Without a browser the player is told where the page is.
    engine::Device::Instance().SetUrlOpener([](const std::string&, const engine::Action&) { return false; });
    Tap("btn_help");
    WaitFor("MessageBox");
    EXPECT_EQ(TextOf("txt_content"), "No web browser could be started. Open the help page yourself: " + shippedPage);
    Shot("help_without_browser");
    Tap("btn_confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"SettingScene"});
}

// A desktop's starter may stay until its browser is closed, or say only later that it found none.
TEST_F(MapPopups, HelpWaitsForASlowBrowserStarterWithoutHoldingTheGame)
{
    const StandInBrowserStarter starter;
    // The script waits until a file named after itself with .fail at the end exists, then exits
    // with 1, so the test decides when the starter gives up.
    starter.Write("while [ ! -e \"$0.fail\" ]; do sleep 0.02; done; exit 1\n");
    LaunchOnMap(kLevel);
    engine::Device& device = engine::Device::Instance();
    device.UseDesktopBrowser();
    Tap("btn_set");

    const auto tapped = std::chrono::steady_clock::now();
    Tap("btn_help");
    EXPECT_LT(std::chrono::steady_clock::now() - tapped, std::chrono::seconds(2)) << "the game stood still";
    EXPECT_TRUE(device.IsStartingBrowser());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SettingScene"});

    ASSERT_FALSE(engine::ReplaceFile(starter.Beside(".fail"), ""));
    // The starter is a separate process on real time, so each check sleeps a little instead of
    // running through game frames faster than the script can answer.
    WaitUntil("the starter's answer", [&device] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !device.IsStartingBrowser();
    });
    WaitFor("MessageBox");
    EXPECT_THAT(TextOf("txt_content"), testing::StartsWith("No web browser could be started."));
    Shot("help_after_a_slow_starter");
}

} // namespace
