/*
 * Checks when ADManager answers an interstitial request with an ad, using a fake network whose ads
 * load at once. Request drives the path: it asks for an ad, closes the one that was shown, ticks
 * the countdown event and adds one character for the answer. The tests compare that string with
 * the rhythm expected for a level, the game and server frequencies, the lives left and payment.
 */
#include "online/ads/ADManager.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/tables/DataMgr.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "online/server/ServerConfig.h"
#include "sdk/AdNetworks.h"
#include "support/AccountTest.h"

#include <utility>

using AdLocation = ADManager::AdLocation;

namespace
{

// Its ads load at once while it has any.
struct FakeAdNetwork : sdk::SecondAdNetwork
{
    struct FakeAd : Ad
    {
        FakeAd(FakeAdNetwork& network, sdk::AdReports reports) : network(network), reports(std::move(reports)) {}

        // Copies hasAds at this moment, so a later change of the flag shows only after another
        // Load.
        void Load(const AdRequest&) override { isLoaded = network.hasAds; }
        bool IsLoaded() const override { return isLoaded; }
        // Keeps the close callback instead of calling it; the ad counts as open until Request runs
        // it.
        void Show() override { network.closeShownAd = reports.onClosed; }

        FakeAdNetwork& network;
        sdk::AdReports reports;
        bool isLoaded = false;
    };

    std::unique_ptr<Ad> CreateInterstitial(const std::string&, sdk::AdReports reports) override
    {
        return std::make_unique<FakeAd>(*this, std::move(reports));
    }

    bool hasAds = true;
    std::function<void()> closeShownAd;
};

class ADManagerTest : public AccountTest
{
protected:
    ADManagerTest()
    {
        // Services takes ownership here, and m_network stays a plain reference to the same object.
        engine::Services::Install<sdk::SecondAdNetwork>(std::unique_ptr<FakeAdNetwork>(&m_network));
        SetFrequencies(3, 2);
    }

    static void SetFrequencies(int usual, int small)
    {
        DataMgr::Instance().SetGameConfig(
            {.facebookAdsMinLevel = 10, .facebookAdsFrequency = usual, .facebookAdsFrequencySmall = small});
    }

    static void SetServerConfig(std::string_view members)
    {
        ServerConfig::Instance().Prase(engine::Json::Object({{"serverConfig", Parse(members)}}));
    }

    static void Tick() { Vantrel::EventSystem::Instance().TriggerEvent(Events::UpdateCountdown); }

    // One character for each answer: "A" after an ad, "." without one.
    std::string Request(AdLocation location, int times)
    {
        std::string answers;
        ADManager::Instance().Init();
        for (int request = 0; request < times; ++request)
        {
            ADManager::Instance().ShowInterstitial(location, [&answers](bool shown) { answers += shown ? 'A' : '.'; });
            if (m_network.closeShownAd)
                std::exchange(m_network.closeShownAd, nullptr)();
            Tick();
            Tick();
        }
        return answers;
    }

    FakeAdNetwork& m_network = *new FakeAdNetwork;
};

TEST_F(ADManagerTest, EachLocationHasItsOwnRhythm)
{
    ReachLevel(10);
    EXPECT_EQ(Request(AdLocation::Continue, 6), "..A..A");
    EXPECT_EQ(Request(AdLocation::Replay, 6), "A..A..");
    EXPECT_EQ(Request(AdLocation::Close, 2), "AA");
}

TEST_F(ADManagerTest, TheServersLimitsHoldWhenTheyMakeSense)
{
    ReachLevel(9);
    // Level 9 is below the minimum of 10, so the small frequency 2 gives "A.A.A.". "0" and "often"
    // are ignored, while a server minimum of 9 moves the player to the usual frequency 3. Six
    // requests are whole cycles of 2, 3 and 6, so each case starts at the head of a cycle.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "A.A.A."},
        {R"({"facebookAdsFrequencySmall": "6"})", "A....."},
        {R"({"facebookAdsFrequencySmall": "0"})", "A.A.A."},
        {R"({"facebookAdsFrequencySmall": "often"})", "A.A.A."},
        {R"({"facebookAdsMinLevel": "9", "facebookAdsFrequency": ""})", "A..A.."},
        {R"({"facebookAdsMinLevel": "9", "facebookAdsMinLevel2": "20"})", "A.A.A."},
    };
    for (const auto& [config, answers] : cases)
    {
        SetServerConfig(config);
        EXPECT_EQ(Request(AdLocation::Replay, 6), answers) << config;
    }

    // A zero in the game config, unlike one from the server, means no ads.
    SetFrequencies(0, 0);
    EXPECT_EQ(Request(AdLocation::Replay, 2), "..");
}

TEST_F(ADManagerTest, AReplayWithoutLivesIsNotCounted)
{
    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    while (player.Lives() > 0)
        player.DecreaseLife();
    // Had this request counted, the next one would be second in its cycle and get no ad.
    EXPECT_EQ(Request(AdLocation::Replay, 1), ".");

    player.IncreaseLife(1);
    EXPECT_EQ(Request(AdLocation::Replay, 1), "A");
}

TEST_F(ADManagerTest, APayingPlayerSeesOnlyTheVideoAndKeepsItsLife)
{
    CurrentAccount().mPlayerBaseInfo().SetIsPaidUser(true);
    EXPECT_EQ(Request(AdLocation::Close, 1) + Request(AdLocation::Video, 1), ".A");

    Restart();
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 6);
}

TEST_F(ADManagerTest, WithNothingLoadedTheCallerGoesOnAndAskingReloads)
{
    m_network.hasAds = false;
    EXPECT_EQ(Request(AdLocation::Close, 1) + Request(AdLocation::Video, 1), "..");
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Lives(), 5);

    m_network.hasAds = true;
    // The first question finds nothing loaded but starts a load, which the fake completes at once
    // for the second.
    EXPECT_FALSE(ADManager::Instance().HasInterstitial(AdLocation::Video));
    EXPECT_TRUE(ADManager::Instance().HasInterstitial(AdLocation::Video));
}

} // namespace
