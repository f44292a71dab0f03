/*
 * Plays through the coin store, the item shop, the limited offer and the inventory, and checks
 * that coins and wares agree between screen, save and server. Tests set their options, launch on
 * the map or at a level, and then find cells by the text they show. The fixture attaches scripted
 * servers before the first frame, which can count requests, refuse them or answer them with
 * prepared replies. Many tests end by comparing the balance on both sides, and several restart the
 * game to see what was really saved.
 */
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "driver/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/SmallDisk.h"
#include "engine/ui/Widgets.h"
#include "framework/assets/AssetLoading.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Dialogs.h"
#include "level/board/Tile.h"
#include "online/platform/pay/PayCenter.h"
#include "online/platform/pay/PayRecordManager.h"
#include "sdk/local/Stage.h"
#include "shell/Game.h"
#include "store/CoinSpend.h"
#include "store/shop/ShopScene.h"
#include "support/DataUpdate.h"
#include "support/DeviceZone.h"
#include "support/MapJourney.h"
#include "support/MissionSetup.h"
#include "support/ScriptedServers.h"

using namespace engine;
using namespace testing;
using namespace Vantrel;

namespace
{

constexpr int kLevel = 20;
constexpr int kStartingCoins = 50;

class StoreJourney : public MapJourney
{
protected:
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }
    static OstCommon::IAPStore& Catalogue() { return OstCommon::PayCenter::Instance().CurrentStore(); }
    static std::string TextIn(const NodeRef& cell, std::string_view label)
    {
        return cell->Require<Label>(label)->Text();
    }
    static bool Shows(const NodeRef& cell, std::string_view name) { return cell->Require(name)->IsActiveInHierarchy(); }

    // The texts of all visible labels of that name, in the order of their cells.
    static std::vector<std::string> Texts(std::string_view label)
    {
        std::vector<std::string> texts;
        // The nodes arrive in the reverse of the cells' order, so putting each text at the front
        // restores it.
        for (const NodeRef& node : Sight::VisibleNodes(label))
            texts.insert(texts.begin(), node->GetComponent<Label>()->Text());
        return texts;
    }

    // The cell whose label of that name reads so.
    static NodeRef Cell(std::string_view label, std::string_view text)
    {
        for (const NodeRef& node : Sight::VisibleNodes(label))
            if (node->GetComponent<Label>()->Text() == text)
                return node->Parent();
        // Throwing instead of returning null lets callers use the result unchecked. The whole text
        // has to match, so "20" does not find a pack of 1200, and of several equal texts the first
        // found wins.
        throw DriverError("no cell reads " + std::string(text));
    }
    // Ids become the names on screen, so a ware is found only while its tab or page is showing.
    // Ware reads the shop's label and Stock the inventory's.
    static NodeRef Ware(const std::string& id) { return Cell("txt_title", Text("name_" + id)); }
    static NodeRef Stock(const std::string& id) { return Cell("txt_name", Text("name_" + id)); }

    // Cells repeat the same button names, so the tap is aimed at the button inside the given cell
    // instead of at a name.
    void TapIn(const NodeRef& cell, std::string_view button)
    {
        Drive().Tap(Sight::ReachablePoint(*cell->Require(button)).value());
        Wait(0.4f);
    }

    void Open(std::string_view button, std::string_view scene)
    {
        Tap(button);
        WaitFor(scene);
        WaitForReplies();
    }

    // The packs can appear later than the scene, so this also waits until one of their buttons can
    // be tapped.
    void OpenCoinStore(std::string_view button = "btn_coins")
    {
        Open(button, "CoinStoreScene");
        WaitUntil("the coin packs", [] { return CanTap("coin_store_cell/btn_buy"); });
    }

    void OpenOffer()
    {
        Open("btn_limited_offer", "RechargeActivityScene");
        WaitUntil("the offer's packs", [] { return CanTap("btn_buy_now"); });
    }

    // Closes the box as well as checking it, so whatever lies beneath can be tapped next. The
    // waiting cover must be gone by the time the box shows.
    void Confirm(const std::string& message)
    {
        WaitFor("MessageBox");
        EXPECT_EQ(TextOf("txt_content"), message);
        EXPECT_FALSE(UIUtils::IsShowWaiting());
        Tap("btn_confirm");
    }

    // Each stroke runs from 45% of the view's size on one side of the centre to 45% on the other.
    // With {0, 1} and a view 400 high, that is from +180 to -180, so 360 a stroke and 720 for the
    // two.
    void Scroll(Vec2 direction)
    {
        const Rect view = Sight::WindowRectOf(*Seen("scroll_view"));
        const Vec2 half{direction.x * view.Width() * 0.45f, direction.y * view.Height() * 0.45f};
        for (int stroke = 0; stroke < 2; ++stroke)
            Drive().Drag(view.Centre() + half, view.Centre() - half);
        Wait(1);
    }

    // The replies must be in before the comparison, because until then the device and the server
    // may rightly differ.
    void ExpectCoins(std::int64_t coins)
    {
        WaitForReplies();
        EXPECT_EQ(Player().Coins(), coins);
        EXPECT_EQ(CoinsOnServer(), coins);
    }

    void RunOutOfTime()
    {
        const auto timer = LevelManager::Instance().PlayTimer();
        // Stops 100 ms short of the end, so that the timer runs out by itself and takes the game's
        // normal path to the dialog.
        timer->ForwardTime(timer->GetRemainingMilliseconds() - 100);
        WaitFor("LevelTimeUp");
    }

    ScriptedServers m_servers;

private:
    // Attached this early, the servers also see the requests of the launch itself, which tests
    // count or refuse.
    void BeforeFirstFrame() override { m_servers.Attach(); }
};

TEST_F(StoreJourney, RunsShortBuysCoinsThenABoosterAndUsesIt)
{
    m_options.settings.Set("startingCoins", 3);
    LaunchOnMap(kLevel);
    EnterLevel(kLevel);
    Open("btn_show_block", "ShopBuyList");
    Shot("buy_list");

    Open("btn_buy3", "CoinsNotEnoughBox");
    Shot("not_enough");
    // The game notices the shortage by itself, before it asks the server.
    EXPECT_EQ(m_servers.Count("buyItem"), 0);
    OpenCoinStore("btn_add_coins");
    EXPECT_THAT(Popups(), ElementsAre("ShopBuyList", "CoinStoreScene"));
    Shot("coin_store");

    TapIn(Cell("txt_bucks", "65"), "btn_buy");
    Tap("btn_confirm_purchase");
    // The message names the coins received and the new balance: 65 plus a gift of 13 is 78, and
    // with the 3 from the start 81.
    Confirm(Text("pay_success_info", 65 + 13, 81));
    ExpectCoins(81);
    EXPECT_TRUE(Player().IsPaidUser());
    EXPECT_THAT(sdk::local::Stage::Instance().Reports(), Contains("transaction coins_2 2.99 USD"));

    Open("btn_close", "ShopBuyList");
    // The price is read from the screen, so the final check compares what was shown with what was
    // taken, whatever the price tables say.
    const int price = std::stoi(TextOf("txt_buy3_coins"));
    Tap("btn_buy3");
    Confirm(Text("buy_success"));
    EXPECT_EQ(TextOf("txt_block_amount"), "3");
    EXPECT_EQ(State(), LevelState::Level_BuyItem);
    Tap("btn_close");
    WaitForPlay();

    // The same button opened the buy list while none were owned; now it uses one of the three,
    // which leaves two.
    Tap("btn_show_block");
    EXPECT_TRUE(TheBoard().HasShowBlocked());
    EXPECT_EQ(ItemCount(ItemType::ShowBlockedTiles), 2);
    ExpectCoins(81 - price);
}

TEST_F(StoreJourney, BuysTimeWhenItIsUpAndPlaysOn)
{
    m_options.settings.Set("startingCoins", 0);
    LaunchOnMap(kLevel);
    EnterLevel(kLevel);
    RunOutOfTime();
    const int price = std::stoi(TextOf("txt_coins_amount"));
    Open("btn_buy_time", "CoinsNotEnoughBox");
    OpenCoinStore("btn_add_coins");

    // The snapshot of what made the player pay outlasts a cancelled payment, and goes to the server with a real one.
    const PlayerAnalyticsInfo& analytics = CurrentAccount().mPlayerAnalyticsInfo();
    TapIn(Cell("txt_bucks", "20"), "btn_buy");
    EXPECT_EQ(analytics.PaidStateSnapCount(), PlayerAnalyticsInfo::kSnapshotInPurchase);
    Tap("btn_cancel_purchase");
    Confirm(Text("pay_fail_info"));
    EXPECT_EQ(analytics.PaidStateSnapCount(), PlayerAnalyticsInfo::kSnapshotTaken);
    TapIn(Cell("txt_bucks", "20"), "btn_buy");
    Tap("btn_confirm_purchase");
    Confirm(Text("pay_success_info", 20, 20));
    WaitForReplies();
    EXPECT_EQ(m_servers.Count("syncPayReasonLog"), 1);
    EXPECT_THAT(analytics.PaidStateSnap(), IsEmpty());

    Open("btn_close", "LevelTimeUp");
    Tap("btn_buy_time");
    Confirm(Text("buy_success"));
    WaitForPlay();
    // The clock had run out, so what is left comes from the purchase: 60 seconds, less up to five
    // for the time since. The item is used at once, which is why none is owned further down.
    EXPECT_GT(LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds(), 55'000);
    const auto pairsLeft = TheBoard().GetLeftPairCount();
    MatchPairs(1);
    EXPECT_EQ(TheBoard().GetLeftPairCount(), pairsLeft - 1);
    EXPECT_EQ(ItemCount(ItemType::Add60Seconds), 0);
    ExpectCoins(20 - price);
}

TEST_F(StoreJourney, PreviewsBuysAndChoosesALookDuringALevel)
{
    m_options.settings.Set("startingCoins", 70);
    LaunchOnMap(kLevel);
    EnterLevel(kLevel);
    // The tile and its face are remembered before the shop opens, so that the same tile can be
    // compared after the new look is chosen.
    const Tile& tile = *TheBoard().FindHintPair().first;
    const SpritePtr gardenFace = tile.GetSprite();
    Tap("btn_pause");
    Open("btn_store", "ShopScene");
    Tap("btn_tiles");
    Shot("shop_tiles");

    TapIn(Ware("10002"), "btn_preview");
    EXPECT_EQ(TextOf("txt_infor"), Text("preview_tile_bg", "Seaside", "Coral Reef"));
    std::map<SpritePtr, int> faces;
    for (int number = 1; number <= 8; ++number)
        ++faces[Seen("tile" + std::to_string(number))->GetComponent<Image>()->GetSprite()];
    // The map counts how often each sprite appears on the eight tiles. Even counts mean that the
    // faces come in pairs, for instance 2 + 2 + 4; a count of 8 would be a single face everywhere,
    // and a null sprite a missing picture.
    EXPECT_THAT(faces, Each(Pair(NotNull(), AnyOf(2, 4, 6))));
    Shot("preview");
    Open("btn_close", "ShopScene");

    TapIn(Ware("10002"), "btn_buy");
    Confirm(Text("buy_success"));
    // The tiles cost 40 of the 70 coins, which leaves exactly the 30 for the background below.
    EXPECT_EQ(TextOf("txt_coins"), "30");
    EXPECT_FALSE(Shows(Ware("10002"), "btn_preview"));
    TapIn(Ware("10002"), "btn_choose");
    EXPECT_TRUE(Shows(Ware("10002"), "btn_choosen"));
    // Choosing one set makes the previous one choosable again, so one look is in use at a time.
    EXPECT_TRUE(Shows(Ware("10001"), "btn_choose"));

    // The last coins are just enough.
    Tap("btn_bg");
    TapIn(Ware("20003"), "btn_buy");
    Confirm(Text("buy_success"));
    TapIn(Ware("20003"), "btn_choose");
    Shot("shop_backgrounds");
    Tap("btn_close");
    Tap("btn_resume");
    WaitForPlay();
    Shot("new_look");
    EXPECT_NE(tile.GetSprite(), gardenFace);
    ExpectCoins(0);

    // Both choices must come from the save, not merely from the running game.
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(CurrentAccount().mPlayerItems().CurrentTilesetId(), "10002");
    EXPECT_EQ(CurrentAccount().mPlayerItems().CurrentBgId(), "20003");
    EXPECT_EQ(ItemCount("10002"), 1);
}

TEST_F(StoreJourney, CancelledAndOfflinePurchasesCostNothing)
{
    LaunchOnMap(kLevel);
    Open("btn_store", "ShopScene");
    Do("network off");
    Tap("btn_coins");
    Confirm(Text("network_not_reachable"));
    Open("btn_close", "ShopScene");
    TapIn(Ware("30001"), "btn_buy");
    Tap("btn_buy1");
    Confirm(Text("network_not_reachable"));
    Open("btn_close", "ShopScene");

    Do("network on");
    OpenCoinStore();
    TapIn(Cell("txt_bucks", "20"), "btn_buy");
    Tap("btn_cancel_purchase");
    Confirm(Text("pay_fail_info"));
    // This time the store is already open when the network goes, so it is the payment that fails,
    // with a different message from the one above.
    Do("network off");
    TapIn(Cell("txt_bucks", "20"), "btn_buy");
    Confirm(Text("common_network_error"));
    EXPECT_EQ(TopScene(), "CoinStoreScene");

    // Back online, anything held back while the network was off could still go out, and would show
    // up in the balance.
    Do("network on");
    ExpectCoins(kStartingCoins);
    EXPECT_EQ(ItemCount(ItemType::Shuffle), 0);
    EXPECT_FALSE(Player().IsPaidUser());
}

TEST_F(StoreJourney, ASpendOrAPaymentThatCannotBeSavedIsNotMade)
{
    LaunchOnMap(kLevel);
    // The disk is swapped after the launch, so the game loads normally and fails only in the saves
    // that follow. Install takes ownership, and the reference stays for making room later.
    SmallDisk& disk = Services::Install(std::make_unique<SmallDisk>(m_options.dataDir, 0));
    disk.Fill();
    const std::string told = Text("save_failed", (m_options.dataDir / "prefs").string(), Text("save_failed_full"));

    OpenCoinStore();
    TapIn(Cell("txt_bucks", "65"), "btn_buy");
    Confirm(told);
    EXPECT_EQ(TopScene(), "CoinStoreScene");
    Tap("btn_close");
    EnterLevel(kLevel);
    Open("btn_show_block", "ShopBuyList");
    Tap("btn_buy3");
    Confirm(told);
    EXPECT_EQ(TopScene(), "ShopBuyList");
    bool isPaid = false;
    // A direct spend, without a shop scene, must also be refused, and its callback must not run.
    CoinSpend::Consume(*DataMgr::Instance().Consume(ConsumeConst::AddLifeId), [&] { isPaid = true; });
    Confirm(told);

    EXPECT_FALSE(isPaid);
    // Nothing may be asked of the servers before the save succeeds, or coins could be taken for an
    // order that the device has no record of.
    EXPECT_EQ(m_servers.Count("buyItem") + m_servers.Count("consumeBucks"), 0);
    EXPECT_THAT(sdk::local::Stage::Instance().Reports(), Not(Contains(HasSubstr("coins_2"))));
    ExpectCoins(kStartingCoins);
    // Makes 16 MiB of room (16 << 20 bytes) before the restart. The checks after it read the save
    // afresh, so they show that no pending order or pay record from the refused attempts was kept.
    disk.SetCapacity(disk.Used() + (16 << 20));
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(ItemCount(ItemType::ShowBlockedTiles), 0);
    EXPECT_EQ(CurrentAccount().mConsumeInfo().GetGuidsByState(ConsumeOrder::OrderState::Pending), "");
    EXPECT_THAT(OstCommon::PayRecordManager::Instance().PayRecords(), IsEmpty());
    EXPECT_FALSE(Player().IsPaidUser());
    ExpectCoins(kStartingCoins);
}

// The game gives up an update whose item table it refuses, and the servers sell at the shipped price that it shows.
TEST_F(StoreJourney, ABoosterSellsAtItsShownPriceThoughAnUpdateBringsAnItemTableThatTheGameRefuses)
{
    LaunchOnMap(kLevel);
    Json items = Json::Parse(ReadFile(Resources::Instance().ContentFolder() / "Data/item_data.json").value()).value();
    Json& rows = items.Edit("root").Edit("item_data");
    for (std::size_t row = 0; row < rows.Size(); ++row)
    {
        if (rows[row]["id"] == Json(ItemType::ShowBlockedTiles))
            rows.Edit(row).Set("price", 2);
    }
    // The value 77 is a marker that travels in the same update as the table: if the game shows it,
    // the update was taken.
    DataUpdate{.gameConfigMember = "login_cooldown_hour", .value = 77, .files = {{"Data/item_data.json", items.Dump()}}}
        .Publish(m_options.servicesDir);
    Restart();
    PressPlay();
    // Without this, an unchanged configuration could also mean that the game never fetched the
    // table.
    ASSERT_EQ(m_servers.Count("data_item_data"), 1);
    EXPECT_NE(DataMgr::Instance().GameConfig().loginCooldownHour, 77);

    EnterLevel(kLevel);
    Open("btn_show_block", "ShopBuyList");
    const int price = std::stoi(TextOf("txt_buy3_coins"));
    Tap("btn_buy3");
    Confirm(Text("buy_success"));
    EXPECT_EQ(TextOf("txt_block_amount"), "3");
    ExpectCoins(kStartingCoins - price);
}

// An update that prices a booster's packs at 1, 2 and 3 coins and says that the first level has 2 pairs, which its
// built-in layout does not hold: the game gives the whole update back unless the update brings a layout that holds
// them.
class PairCountsJourney : public StoreJourney
{
protected:
    // The same steps serve both outcomes. The marker 77 and the price of 2 must both appear if the
    // layout is included, and both be absent if it is not, so an update can never be half taken.
    void ExpectTheShownPriceToBeTaken(bool hasLayout)
    {
        LaunchOnMap(kLevel);
        // Edits start from the shipped file, so the published one differs from it only in the
        // edited values.
        const auto edited = [](const std::string& path, const std::function<void(Json&)>& edit) {
            Json file = Json::Parse(ReadFile(Resources::Instance().ContentFolder() / path).value()).value();
            edit(file);
            return file.Dump();
        };
        std::map<std::string, std::string> files = {
            {"Data/item_data.json", edited("Data/item_data.json",
                                           [](Json& file) {
                                               Json& rows = file.Edit("root").Edit("item_data");
                                               for (std::size_t row = 0; row < rows.Size(); ++row)
                                               {
                                                   // Without growth the prices stay as written even at
                                                   // level 20, so the pack of three costs 2.
                                                   if (rows[row]["id"] == Json(ItemType::ShowBlockedTiles))
                                                       rows.Edit(row).Set("price", "1,2,3").Set("level_growth", 0);
                                               }
                                           })},
            {"Data/level_pairs_count.json", edited("Data/level_pairs_count.json", [](Json& file) {
                 file.Edit("root").Edit("level_pairs_count").Edit(std::size_t{0}) = Json(2);
             })}};
        // Two pairs need four tiles, and this layout gives exactly four positions, so it agrees
        // with the pair count of 2 set above.
        if (hasLayout)
            files["Level/level1.json"] =
                R"({"tiles": [{"type": "a1", "pairs": 2}], "positions": [[0, 0, 0], [0, 0, 2], [0, 0, 4], [0, 0, 6]]})";
        DataUpdate{.gameConfigMember = "login_cooldown_hour", .value = 77, .files = files}.Publish(
            m_options.servicesDir);
        Restart();
        PressPlay();
        EXPECT_EQ(DataMgr::Instance().GameConfig().loginCooldownHour == 77, hasLayout);

        EnterLevel(kLevel);
        Open("btn_show_block", "ShopBuyList");
        const int price = std::stoi(TextOf("txt_buy3_coins"));
        // The pack of three is the second of the prices.
        EXPECT_EQ(price == 2, hasLayout) << price;
        Tap("btn_buy3");
        Confirm(Text("buy_success"));
        ExpectCoins(kStartingCoins - price);
    }
};

TEST_F(PairCountsJourney, ABoosterSellsAtItsShownPriceThoughTheGameGivesTheUpdateBack)
{
    ExpectTheShownPriceToBeTaken(false);
}

TEST_F(PairCountsJourney, ABoosterSellsAtItsShownPriceWhereTheUpdateBringsALayoutThatHoldsThePairs)
{
    ExpectTheShownPriceToBeTaken(true);
}

// The cases build on one another. The refusals leave 0 items and 50 coins; each success adds a
// pack of five, making 5 and then 10. A reply without a balance keeps the 50, while the last one
// sets 5,000,000,000, which is more than 32 bits hold.
TEST_F(StoreJourney, TheServersAnswerDecidesAPurchase)
{
    LaunchOnMap(kLevel);
    const struct
    {
        std::string reply;
        std::string box;
        std::string handler;
        int owned;
        std::int64_t coins;
    } cases[] = {{R"({"error":4004})", "CoinsNotEnoughBox", "", 0, kStartingCoins},
                 {R"({"error":4999})", "MessageBox", "fail", 0, kStartingCoins},
                 {R"({"error":0,"data":{}})", "MessageBox", "success", 5, kStartingCoins},
                 {R"({"error":0,"data":{"bucks":5000000000}})", "MessageBox", "success", 10, 5'000'000'000}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.reply);
        m_servers.AnswerPacked("buyItem", expected.reply);
        std::string handler;
        ShopScene::BuyStoreItem(
            *ItemData::Instance().GetStoreItem(ItemType::Shuffle), 2, [&] { handler += "success"; },
            [&] { handler += "fail"; });
        WaitFor(expected.box);
        // The outcome is reported only when the player closes the box, so neither callback may
        // have run yet. With too few coins neither runs at all.
        EXPECT_EQ(handler, "");
        Tap(expected.box == "MessageBox" ? "btn_confirm" : "btn_close");
        EXPECT_EQ(handler, expected.handler);
        EXPECT_EQ(ItemCount(ItemType::Shuffle), expected.owned);
        EXPECT_EQ(Player().Coins(), expected.coins);
    }
}

// The server's answer to a spend is the whole player: what it brings besides the balance is saved with it.
TEST_F(StoreJourney, WhatASpendsReplyBringsStaysWhenTheGameStopsRightAfter)
{
    LaunchOnMap(kLevel);
    // The doubled braces are literal ones for fmt, so the reply reads
    // {"error":0,"data":{"bucks":40,"levelUnlocked":22}}.
    m_servers.AnswerPacked("consumeBucks",
                           fmt::format(R"({{"error":0,"data":{{"bucks":40,"levelUnlocked":{}}}}})", kLevel + 2));
    bool isPaid = false;
    CoinSpend::Consume(*DataMgr::Instance().Consume(ConsumeConst::AddLifeId), [&] { isPaid = true; });
    WaitForReplies();
    // These two stop the test early, since the restart proves nothing unless the reply was applied
    // first.
    ASSERT_TRUE(isPaid);
    ASSERT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), kLevel + 2);

    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), kLevel + 2);
    EXPECT_EQ(Player().Coins(), 40);
}

TEST_F(StoreJourney, AFreeWareStillNeedsTheLoginAndTheServer)
{
    // With this request refused the game starts without a login, the state that the first purchase
    // attempt needs.
    m_servers.Refuse("app_start");
    LaunchAtLevel(kLevel);
    WaitForReplies();
    ItemData::Instance().GetTileset("10002")->Price = 0;
    SceneManager::Instance().PushScene("ShopScene", {{"type", ShopScene::ShopTab::Tiles}});
    WaitFor("ShopScene");
    EXPECT_EQ(TextIn(Ware("10002"), "txt_coins_amount"), Text("free"));
    EXPECT_EQ(TextIn(Ware("10002"), "str_buy"), Text("get"));

    TapIn(Ware("10002"), "btn_buy");
    Confirm(Text("server_exception_error"));
    EXPECT_EQ(ItemCount("10002"), 0);

    // With the refusal lifted, the same tap can log in and reach the server.
    m_servers.Reset();
    m_servers.AnswerPacked("buyItem", R"({"error":0,"data":{"bucks":50}})");
    TapIn(Ware("10002"), "btn_buy");
    Confirm(Text("buy_success"));
    // Even at a price of 0 the purchase is a real request, which names 0 coins as its price.
    EXPECT_THAT(m_servers.LastBody("buyItem").Dump(), HasSubstr(R"("bucks":0)"));
    EXPECT_TRUE(Shows(Ware("10002"), "btn_choose"));
}

TEST_F(StoreJourney, APaymentIsReadIn64Bits)
{
    LaunchOnMap(kLevel);
    OpenCoinStore();
    const auto paid = Json::Parse(R"({"payBucks": 5000000000, "giftBucks": 1, "totoalBucks": 6000000000,
                                      "usdPrice": 1.5, "productId": "coins_1"})");
    // The result is handed straight to the game's delegate, without store or server, so the check
    // below looks at the device alone. 5,000,000,000 + 1 makes the 5000000001 of the message, far
    // above the 2,147,483,647 of a signed 32-bit number.
    Game::PayCenterDelegate(PayCenterMssage::PAYCETNER_PAY_SUCCESS, paid.value());
    Confirm(Text("pay_success_info", "5000000001", "6000000000"));
    EXPECT_EQ(Player().Coins(), 6'000'000'000);
}

TEST_F(StoreJourney, MoreLivesAreSoldOnce)
{
    m_options.settings.Set("startingCoins", 500);
    LaunchOnMap(kLevel);
    const int capacity = Player().MaxLives();
    Open("btn_store", "ShopScene");
    Shot("shop_items");
    TapIn(Ware("30003"), "btn_infor");
    EXPECT_EQ(TextOf("txt_content"), Text("desp_30003"));
    Shot("shop_tooltip");
    Tap("tooltips");

    TapIn(Ware("30004"), "btn_buy");
    Confirm(Text("buy_success"));
    EXPECT_EQ(Player().MaxLives(), capacity + 3);
    EXPECT_FALSE(Shows(Ware("30004"), "btn_buy"));
    // Opening the shop again shows that the missing button follows from what is owned and not just
    // from the cell that was tapped. The 120 coins gone from 500 are one purchase.
    Tap("btn_close");
    Open("btn_store", "ShopScene");
    EXPECT_FALSE(Shows(Ware("30004"), "btn_buy"));
    Shot("shop_lives_owned");
    ExpectCoins(380);
}

TEST_F(StoreJourney, TheLimitedOfferGivesItsBonusUntilItEnds)
{
    Json packs = Json::Array();
    const auto addPack = [&](const char* id, int bucks, int gift, double price) {
        packs.Add(Json::Object({{"productId", id}, {"bucks", bucks}, {"bucksGift", gift}, {"usdPrice", price}}));
    };
    addPack("coins_2", 400, 133, 4);
    addPack("coins_3", 550, 0, 5);
    m_options.settings.Set("coinPacks", packs);
    LaunchOnMap(kLevel);
    OpenOffer();
    // A gift of 133 on 400 coins is 33.25%, shown as 33.
    EXPECT_THAT(Texts("txt_more_percent"), ElementsAre("33% more", "0% more"));
    const std::string timeLeft = TextOf("txt_count_down");
    Wait(2);
    // This compares texts, which works because the countdown has a fixed width with leading zeros
    // and so sorts as the time does.
    EXPECT_LT(TextOf("txt_count_down"), timeLeft);

    TapIn(Cell("txt_coins_amount", "400"), "btn_buy_now");
    Tap("btn_confirm_purchase");
    Confirm(Text("pay_success_info", 533, kStartingCoins + 533));

    OpenCoinStore("btn_view_more");
    const NodeRef withBonus = Cell("txt_bucks", "400");
    const NodeRef without = Cell("txt_bucks", "550");
    // Coins per dollar explain the badge: with the gift the first pack gives 533 / 4, about 133,
    // against 550 / 5 = 110. Once the gift is gone it gives 400 / 4 = 100, and the badge moves to
    // the second.
    EXPECT_TRUE(Shows(withBonus, "txt_infor") && Shows(withBonus, "img_best_value"));
    EXPECT_FALSE(Shows(without, "txt_infor") || Shows(without, "img_best_value"));
    EXPECT_TRUE(Shows(without, "img_most_popular"));

    // Carries the clock past the offer's end while the store stays open, so the cells found
    // earlier must change in place.
    Drive().Skip(73 * 3600);
    Wait(0.1f);
    EXPECT_FALSE(Shows(withBonus, "txt_infor") || Shows(withBonus, "img_best_value"));
    EXPECT_TRUE(Shows(without, "img_best_value"));
    Open("btn_close", "RechargeActivityScene");
    EXPECT_EQ(TextOf("txt_count_down"), "00:00:00");
    Tap("btn_buy_now");
    Confirm(Text("activity_is_over"));
    // The one payment is the purchase made earlier; the tap after the end was turned away before
    // any request.
    EXPECT_EQ(m_servers.Count("startPayment"), 1);
    ExpectCoins(kStartingCoins + 533);
}

TEST_F(StoreJourney, AStoreOpenedBeforeTheLoginDropsTheBonusAtTheOffersEnd)
{
    // Three hours ahead of UTC, where it was two in 1970: the bonus must still last as long as the server's offer.
    const DeviceZone istanbul("Europe/Istanbul");
    m_servers.Refuse("app_start");
    LaunchAtLevel(kLevel);
    WaitForReplies();
    const RechargeActivityInfo& offer = CurrentAccount().mRechargeActivityInfo();
    EXPECT_FALSE(offer.IsActivityOpening());

    // The servers answer again before the store opens, so the login, and with it the offer, comes
    // while the store is being used.
    m_servers.Reset();
    SceneManager::Instance().PushScene("CoinStoreScene");
    WaitFor("CoinStoreScene");
    WaitUntil("the coin packs", [] { return CanTap("coin_store_cell/btn_buy"); });
    const NodeRef withBonus = Cell("txt_bucks", "65");
    EXPECT_TRUE(Shows(withBonus, "txt_infor"));

    // Jumps to 1.5 seconds before the end, with milliseconds turned into the seconds that Skip
    // takes. After 0.1 s the bonus must still show; after 2 s more the end lies about 0.6 s back.
    Drive().Skip(static_cast<double>(offer.ActEndTime() - Clock::Instance().UtcMilliseconds() - 1500) / 1000);
    Wait(0.1f);
    EXPECT_TRUE(Shows(withBonus, "txt_infor"));
    Wait(2);
    EXPECT_FALSE(Shows(withBonus, "txt_infor"));
    Quit(); // while the zone is still set
}

TEST_F(StoreJourney, TheOfferSurvivesOddLayoutsAndPacks)
{
    LaunchOnMap(kLevel);
    OpenOffer();
    Shot("offer");
    Tap("btn_close");

    // Zeros stand where a ratio would divide: coins_2 has no coins of its own and coins_3 no
    // price. Counting gifts, coins_2 gives 10 for 1 dollar and coins_4 gives 1 for 1, and the pack
    // without a price must not win.
    Catalogue().SetPayItems({{"coins_2", 0, 10, 1, "$1"}, {"coins_3", 10, 0, 0, "$0"}, {"coins_4", 1, 0, 1, "$1"}});
    EXPECT_EQ(Catalogue().GetMostValuePayItem(true)->ProductId, "coins_2");
    // An empty name, an unknown one, one that leads to another dialog, and names of a cell and a
    // menu. Both moulds get the same name, so at least one of them does not fit, yet the three
    // packs must still show.
    for (const char* name :
         {"", "winter", "../Common/message_box", "recharge_activity_cell1", "recharge_activity_menu"})
    {
        SCOPED_TRACE(name);
        CurrentAccount().mRechargeActivityInfo().SetMenuMouldName(name);
        CurrentAccount().mRechargeActivityInfo().SetCellMouldName(name);
        OpenOffer();
        EXPECT_THAT(Texts("txt_coins_amount"), ElementsAre("0", "10", "1"));
        Tap("btn_close");
    }

    GameConfigRow config = DataMgr::Instance().GameConfig();
    config.productIdOnSale.clear();
    DataMgr::Instance().SetGameConfig(config);
    // OpenOffer would wait for a pack's button that never comes, since no product is on sale now.
    Open("btn_limited_offer", "RechargeActivityScene");
    EXPECT_FALSE(IsVisible("btn_buy_now"));
}

TEST_F(StoreJourney, APaymentThatEndsBehindAClosedStoreIsCreditedSilently)
{
    LaunchOnMap(kLevel);
    OpenCoinStore();
    // The first arrow shows while there is more ahead, the second once there is something to go
    // back to.
    EXPECT_TRUE(IsVisible("pan_arrow_1") && !IsVisible("pan_arrow_2"));
    Scroll({0, 1});
    EXPECT_TRUE(!IsVisible("pan_arrow_1") && IsVisible("pan_arrow_2"));
    Shot("coin_store_end");
    TapIn(Cell("txt_bucks", "1500"), "btn_buy");
    WaitUntil("the store's dialog", [] { return CanTap("btn_confirm_purchase"); });
    // The store's dialog stays while the scenes behind it go. The waiting cover is put up by hand,
    // so that the check below proves the payment removes it with no scene left to do so.
    SceneManager::Instance().ClearAllPushedScenes();
    UIUtils::ShowWaiting();
    Tap("btn_confirm_purchase");
    WaitUntil("the coins", [] { return Player().IsPaidUser(); });
    // 50 + 1500 and a gift of 750 make 2300.
    ExpectCoins(kStartingCoins + 1500 + 750);
    EXPECT_FALSE(UIUtils::IsShowWaiting());
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(StoreJourney, TheInventoryShowsWhatIsOwnedAndHowToGetMore)
{
    LaunchOnMap(kLevel);
    CurrentAccount().mPlayerItems().SetItemCount(ItemType::MagicWand, 2);
    // The finished mission accounts for the single clock tile that the second page shows further
    // down.
    MissionSlot(MissionInfo::kClockSlot).ChangeState(MissionInfo::MissionState::Done);
    Open("btn_inventory", "InventoryScene");
    const auto isGrey = [](const NodeRef& cell) {
        return cell->Require<Image>("img_item")->GetMaterial() == Material::Gray;
    };
    // Amounts stand in the order of the cells: the 2 is the magic wand set above. An item is grey
    // while none is owned, and loses the grey once three are bought.
    EXPECT_THAT(Texts("txt_amount"), ElementsAre("0", "0", "0", "0", "2", "0", "0"));
    EXPECT_TRUE(isGrey(Stock("30005")));
    EXPECT_TRUE(IsVisible("pan_arrow_1") && !IsVisible("pan_arrow_2"));

    TapIn(Stock("30005"), "btn_buy");
    Tap("btn_buy3");
    Confirm(Text("buy_success"));
    Open("btn_close", "InventoryScene");
    EXPECT_EQ(TextIn(Stock("30005"), "txt_amount"), "3");
    EXPECT_FALSE(isGrey(Stock("30005")));
    Shot("inventory");

    Open("btn_send_friends", "InventoryChooseGift");
    Shot("choose_gift");
    Open("btn_close", "InventoryScene");

    Scroll({1, 0});
    EXPECT_THAT(Texts("txt_name"), ElementsAre("+20 Seconds", "Magnet Tiles", "Star Tiles", "Clock Tiles"));
    EXPECT_TRUE(!IsVisible("pan_arrow_1") && IsVisible("pan_arrow_2"));
    EXPECT_EQ(TextIn(Stock("32002"), "txt_award_tile"), Text("get_more_award_tile"));
    EXPECT_THAT(Texts("txt_amount"), ElementsAre("0", "0", "0", "1"));
    EXPECT_FALSE(isGrey(Stock("32003")));
    Shot("inventory_page_2");

    TapIn(Stock("31003"), "btn_ask");
    Tap("btn_connect");
    // Asking a friend needs the login first; after it the game must go on to the gift scene by
    // itself.
    LogInToFriendsAs("Tester");
    WaitFor("SendGiftScene");
}

TEST_F(StoreJourney, BoostersStayHiddenUntilTheTutorialOpensThem)
{
    LaunchAtLevel(1);
    SceneManager& scenes = SceneManager::Instance();
    scenes.PushScene("InventoryScene");
    WaitFor("InventoryScene");
    EXPECT_EQ(Texts("txt_name").size(), 7u);
    // The cells fit on one page here, so neither arrow is needed.
    EXPECT_FALSE(IsVisible("pan_arrow_1") || IsVisible("pan_arrow_2"));
    EXPECT_EQ(TextIn(Stock("32001"), "txt_award_tile"), Text("unlock_award_tile"));
    Tap("btn_close");

    // Opens one booster and no other, so the shop must list that one beside the extra lives.
    CurrentAccount().mTutorialInfo().SetUnlock(TutorialInfo::UnlockType::Highlight);
    scenes.PushScene("ShopScene", {{"type", ShopScene::ShopTab::Tiles}});
    WaitFor("ShopScene");
    EXPECT_THAT(Texts("txt_title"), Contains("Garden"));
    Tap("btn_lives_boosters");
    EXPECT_THAT(Texts("txt_title"), ElementsAre("Highlight", "3 More Lives"));
}

TEST_F(StoreJourney, EveryWareIsPresentedAndLargerPacksAreCheaper)
{
    // A high level matters because the final prices are worked out for the current level; the base
    // prices are checked beside them.
    LaunchAtLevel(119);
    ItemData& catalogue = ItemData::Instance();
    const auto expectPresented = [](const auto& wares) {
        for (const auto& ware : wares)
        {
            EXPECT_TRUE(TextData::Instance().Has("name_" + ware->Id)) << ware->Id;
            EXPECT_TRUE(TextData::Instance().Has("desp_" + ware->Id)) << ware->Id;
            EXPECT_TRUE(Utils::AssetPackLoad<Sprite>("Img/Store/storebg_" + ware->Id)) << ware->Id;
        }
    };
    expectPresented(catalogue.StoreItems());
    expectPresented(catalogue.Tilesets());
    expectPresented(catalogue.Backgrounds());

    catalogue.UpdateStoreItemsFinalPrice();
    for (const auto& item : catalogue.StoreItems())
    {
        // The extra lives are sold once and not in packs, so there are no pack prices to compare.
        if (item->Id == ItemType::LivesPlus3)
            continue;
        // Packs hold 1, 3 and 5 pieces. Prices of 10, 27 and 40 pass: 27 is below 3 * 10, and 3 *
        // 40 = 120 is below 5 * 27 = 135. Multiplying crosswise compares the price per piece
        // without the rounding of a whole-number division.
        for (const std::vector<int>& prices : {item->PriceBaseList, item->FinalPriceList})
            EXPECT_TRUE(prices[1] < 3 * prices[0] && 3 * prices[2] < 5 * prices[1]) << item->Id;
    }
}

} // namespace
