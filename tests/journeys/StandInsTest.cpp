/*
 * Plays the game against local replacements for the pay store, the friends' login and the ads, and
 * compares what the device keeps with what the server holds. Each test finishes its options,
 * launches the game and then acts through buttons. The purchase tests break a payment at
 * successively later points and hand over to one shared check of restarts. The others move
 * accounts between device folders, watch ads or start with damaged services.
 */
#include "data/records/AccountBaseInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Dialogs.h"
#include "online/ads/ADManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/platform/pay/PayRecordManager.h"
#include "sdk/local/Stage.h"
#include "support/Journey.h"

using engine::Json;

namespace
{

// The account starts with 50 coins and the pack adds 20, so 70 means credited once, 50 not at all
// and 90 twice.
constexpr int kStartingCoins = 50;
constexpr int kPackCoins = 20;

class StandInsTest : public Journey
{
protected:
    StandInsTest()
    {
        m_options.settings.Set("startingCoins", kStartingCoins).Set("limitedOffer", Json::Object({{"hours", 0}}));
        m_options.settings.Set(
            "coinPacks",
            Json::Array({Json::Object({{"productId", "bag"}, {"bucks", kPackCoins}, {"usdPrice", 0.99}})}));
    }

    void Play()
    {
        Tap("btn_play");
        WaitUntil("the login", [] { return StartAndLoginManager::Instance().IsLogin(); });
        WaitForReplies();
    }

    void OpenTheStoresDialog()
    {
        Launch();
        WaitFor("StartScene");
        Do("push CoinStoreScene");
        Tap("btn_buy");
        Seen("btn_confirm_purchase");
    }

    void Connect(std::string_view name)
    {
        Tap("btn_facebook");
        LogInToFriendsAs(name);
    }

    // The first restart must deliver a payment that was left open. The second shows that
    // delivering it left nothing behind that credits it again: both runs expect 70 on the device
    // and on the server, and no pay record.
    void ExpectThePackCreditedOnceAfterRestarts()
    {
        for (int run = 0; run < 2; ++run)
        {
            Restart();
            Play();
            EXPECT_EQ(Player().Coins(), kStartingCoins + kPackCoins);
            EXPECT_EQ(CoinsOnServer(), kStartingCoins + kPackCoins);
            EXPECT_TRUE(Player().IsPaidUser());
            EXPECT_TRUE(OstCommon::PayRecordManager::Instance().PayRecords().empty());
        }
    }

    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }
};

TEST_F(StandInsTest, APurchaseCutOffBeforeTheGameHearsOfItIsCreditedOnce)
{
    OpenTheStoresDialog();
    Shot("stand_in_store");
    Seen("btn_confirm_purchase")->GetComponent<engine::Button>()->OnTap(); // and not a frame more

    // A record must already exist at this moment, though still without a receipt, because it is
    // what the restarts below can resume the payment from.
    EXPECT_EQ(OstCommon::PayRecordManager::Instance().PayRecords().at(0).Receipt, "");
    ExpectThePackCreditedOnceAfterRestarts();
}

TEST_F(StandInsTest, APurchaseCutOffBeforeItReachesThePayCentreIsCreditedOnce)
{
    OpenTheStoresDialog();
    // The network goes only once the dialog is open, so the store can still take the payment while
    // the server hears nothing and stays at 50.
    Do("network off");
    Tap("btn_confirm_purchase");
    WaitFor("MessageBox");

    EXPECT_EQ(CoinsOnServer(), kStartingCoins);
    ExpectThePackCreditedOnceAfterRestarts();
}

TEST_F(StandInsTest, APurchaseWhoseConfirmationIsLostIsCreditedOnce)
{
    OpenTheStoresDialog();
    // A hook that returns false loses the reply after the server has done its work. That is why
    // the balances below differ, 70 on the server against 50 on the device, until a restart.
    engine::Http::Instance().SetReplyHook([](const engine::HttpRequest&, engine::HttpResponse&) { return false; });
    Tap("btn_confirm_purchase");
    WaitForReplies();

    EXPECT_EQ(CoinsOnServer(), kStartingCoins + kPackCoins);
    EXPECT_EQ(Player().Coins(), kStartingCoins);
    ExpectThePackCreditedOnceAfterRestarts();
}

TEST_F(StandInsTest, TheLogKeepsNoReceipt)
{
    m_options.logs = true;
    OpenTheStoresDialog();
    std::string log;
    // The sink writes into a local string by reference, so it is removed before that string goes
    // out of scope.
    engine::Log::Instance().SetSink([&log](std::string_view line) { log.append(line) += '\n'; });
    Tap("btn_confirm_purchase");
    WaitForReplies();
    engine::Log::Instance().SetSink({});

    EXPECT_EQ(CoinsOnServer(), kStartingCoins + kPackCoins);
    // These two texts prove that the payment was logged at all; on an empty log the two absences
    // below would pass for nothing.
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("finish_payment"), testing::HasSubstr("pay center callback")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("orderId")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("signature")));
}

TEST_F(StandInsTest, ACancelledPurchaseCostsAndLeavesNothing)
{
    OpenTheStoresDialog();
    Tap("btn_cancel_purchase");
    WaitFor("MessageBox");
    WaitForReplies();

    EXPECT_FALSE(UIUtils::IsShowWaiting());
    EXPECT_EQ(CoinsOnServer(), kStartingCoins);
    EXPECT_TRUE(OstCommon::PayRecordManager::Instance().PayRecords().empty());
}

TEST_F(StandInsTest, AGiftTravelsToAFriendWhoseLoginOutlastsTheRun)
{
    Launch();
    Connect("Ann");
    SwitchToDevice("tablet");
    Connect("Bo");
    FacebookManager& friends = FacebookManager::Instance();
    ASSERT_EQ(friends.GetGameFriendList().back()->Name, "Ann");
    friends.SendGift("", DataMgr::Instance().GiftObjectId("undo"), {friends.GetGameFriendList().back()->Id}, "", "");
    WaitForReplies();

    // No login follows this switch, so the request can be read only if Ann's login from the
    // earlier run still holds.
    SwitchToDevice("data");
    WaitFor("StartScene");
    Json requests;
    FacebookManager::Instance().CheckAppRequest([&](const std::string& text) { requests = *Json::Parse(text); });
    WaitForReplies();

    const Json gift = requests["data"].Items().back();
    EXPECT_EQ(gift["from"]["name"].AsString(), "Bo");
    EXPECT_THAT(gift["object"]["type"].AsString(), testing::EndsWith(":undo"));
}

TEST_F(StandInsTest, TheLoginDialogCanBeCancelledAndOffersWhoeverHasLoggedIn)
{
    Launch();
    Connect("Ann");
    SwitchToDevice("tablet");

    Tap("btn_facebook");
    Tap("btn_log_in");
    Shot("stand_in_login");
    Tap("btn_cancel_login");
    Tap("btn_confirm");
    EXPECT_FALSE(FacebookManager::Instance().IsLoggedIn());

    Tap("btn_facebook");
    // Nobody has logged in on the tablet itself, yet the dialog offers Ann, who did so on the
    // other device.
    Tap("btn_person_1");
    WaitForReplies();
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().Name(), "Ann");
}

TEST_F(StandInsTest, TheVideoEarnsALifeAndDecliningItShowsAnAd)
{
    m_options.settings.Set("standInAds", true);
    Launch();
    Play();
    Player().DecreaseLife();
    const int lives = Player().Lives();

    // Both buttons lead to an ad, and the life is counted when the ad closes, not while it shows.
    // Declining comes first and gains 0, so the count taken before the loop still holds for the
    // second round.
    for (const auto& [button, gained] : {std::pair{"btn_close", 0}, {"btn_watch", 1}})
    {
        Do("push WatchVideoScene");
        WaitFor("WatchVideoScene");
        Shot("watch_video");
        Tap(button);
        Inspect("stand_in_ad");
        EXPECT_EQ(Player().Lives(), lives);
        Tap("btn_close_ad");
        Wait(1);
        EXPECT_THAT(Popups(), testing::Not(testing::Contains("WatchVideoScene")));
        EXPECT_EQ(Player().Lives(), lives + gained);
    }
}

TEST_F(StandInsTest, AdsComeFromTheFirstNetworkThenFromTheSecondsUnitsInTurn)
{
    m_options.settings.Set("standInAds", true);
    Launch();
    WaitFor("StartScene");
    Do("network off"); // so that no ad is replaced

    // Expected are one ad from the first network, two from the units of the second, and then a
    // failure, since nothing can be loaded again offline.
    std::vector<bool> outcomes;
    for (int request = 0; request < 4; ++request)
    {
        ADManager::Instance().ShowInterstitial(ADManager::AdLocation::Close,
                                               [&](bool shown) { outcomes.push_back(shown); });
        Wait(0.5f);
        // The fourth request shows no ad, so there may be no button to tap.
        if (IsVisible("btn_close_ad"))
            Tap("btn_close_ad");
    }

    auto reports = sdk::local::Stage::Instance().Reports();
    // The stage reports other events too; this keeps the ad lines and the three interstitial
    // outcomes, so that the order can be compared exactly.
    std::erase_if(reports, [](const std::string& line) {
        return !line.starts_with("ad ") && !line.ends_with("InterstitialFacebookSuccess") &&
               !line.ends_with("InterstitialAdMobSuccess") && !line.ends_with("InterstitialFailed");
    });
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, true, false));
    EXPECT_THAT(reports,
                testing::ElementsAre("ad 4000100_1", "event EventShowInterstitialFacebookSuccess", "ad tessorin/1",
                                     "event EventShowInterstitialAdMobSuccess", "ad tessorin/2",
                                     "event EventShowInterstitialAdMobSuccess", "event EventShowInterstitialFailed"));
}

TEST_F(StandInsTest, AGuestWhoseSaveHasMovedStillLogsIn)
{
    Launch();
    Play();
    GrantCoins(7);
    // The save is copied after the game has quit, so that no run is still writing to it. The copy
    // must then log in as the same guest, with 50 + 7 = 57 coins.
    Quit();
    std::filesystem::copy(m_options.dataDir, m_folder / "moved", std::filesystem::copy_options::recursive);

    SwitchToDevice("moved");
    Play();

    EXPECT_EQ(Player().Coins(), kStartingCoins + 7);
}

TEST_F(StandInsTest, WithBrokenServicesTheGameStartsOffline)
{
    std::filesystem::create_directories(m_options.servicesDir);
    ASSERT_FALSE(engine::ReplaceFile(m_options.servicesDir / "services.db", std::string(4096, 'x')));

    Launch();
    // Play would wait for a login that cannot come here, so the button is tapped directly.
    Tap("btn_play");

    WaitUntil("the first level", [] { return IsVisible("pan_game_area"); });
    EXPECT_FALSE(StartAndLoginManager::Instance().IsLogin());
}

} // namespace
