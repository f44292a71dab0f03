// Stops the real program at random moments, by a kill or by a close, then starts the game on what is left and does the
// accounts.

#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemType.h"
#include "engine/platform/Clock.h"
#include "faults/Chance.h"
#include "faults/DoomedGame.h"
#include "faults/Person.h"
#include "framework/text/TextData.h"
#include "online/login/StartAndLoginManager.h"
#include "support/Command.h"
#include "support/DataUpdate.h"
#include "support/MapJourney.h"

using engine::Json;
using namespace testing;

namespace
{

constexpr int kFirstLevel = 2;
constexpr int kStartingCoins = 5000;
constexpr int kPackCoins = 1000;
// An odd gift makes a half-paid pack visible: with it a pack is worth 1,007 coins, so 1,000
// without the gift would leave a remainder in the accounts.
constexpr int kPackGift = 7;
constexpr int kPurchasesInARun = 4;
constexpr int kMostKillsInARow = 3;
constexpr int kLivesInARefill = 5;
constexpr int kConnectAward = 10;
constexpr int kAskedCity = 2;
constexpr int kMostRowsAnswered = 10;

enum class Services
{
    InProcess,
    Separate
};

// The game runs here in two ways on the same data folder: as a DoomedGame in a process of its own,
// which gets stopped, and inside the test, where Launch and Quit bracket the look at its records.
// The two must not overlap, as a second game on the folder is turned away.
class KillTest : public MapJourney, public WithParamInterface<Services>
{
protected:
    struct Activity
    {
        const char* name;
        // May be cut short at any command by DoomedGame::Gone, so whatever the accounts need to
        // know has to be noted in m_seen on the way.
        void (KillTest::*play)(DoomedGame&);
        // About how long it takes, and how often it writes.
        int milliseconds;
        // The two numbers are upper bounds for the random fuse. A fuse longer than the activity
        // simply leaves the stop to Finish.
        int writes;
    };

    // What the player has after a login, when the server's balance holds.
    struct Belongings
    {
        std::int64_t uid = 0;
        std::int64_t coins = 0;
        // The price of everything owned, so that buying an item moves the same amount from coins
        // to here.
        std::int64_t worthOfItems = 0;
        std::int64_t score = 0;
        int level = 0;
        // Refills bought with full lives become extra lives.
        int extraLives = 0;
        int wands = 0;
        std::string facebookId;
    };

    // What the killed games were seen to do since the accounts were last done.
    struct Seen
    {
        // The counts come in pairs: one goes up before the tap and the other once the result is
        // seen. A stop can fall in between, so the true number lies somewhere from the second to
        // the first.
        int packsConfirmed = 0; // the tap was sent
        int packsSold = 0;      // and the store has had it
        int itemsAskedFor = 0;
        int itemsDelivered = 0;
        int refillsAskedFor = 0;
        int refillsDelivered = 0;
        int levelReached = 0;
        bool isInboxOpened = false;
        bool isInboxAnswered = false; // and every ticket had time to go
        int giftsBegun = 0;
        int giftsSeenTaken = 0; // the social network answered, and the game heard it
        int asksBegun = 0;
        int asksSeenTaken = 0;
    };

    // What the player did to and for Bo, all on one day.
    struct Sent
    {
        // Unlike Seen, which starts afresh each round, these add up over the whole test, because
        // Bo's inbox does too.
        int giftsBegun = 0;
        int giftsSeenTaken = 0;
        int asksBegun = 0;
        int asksSeenTaken = 0;
        int asksAccepted = 0; // Bo's asks that the player took off the social network
        int asksMaybeCut = 0; // of which the stop may have come between the answer's save and its sending
    };

    void SetUp() override
    {
        const Json pack = Json::Object(
            {{"productId", "coins_1"}, {"bucks", kPackCoins}, {"bucksGift", kPackGift}, {"usdPrice", 1.0}});
        m_options.settings.Set("startingCoins", kStartingCoins)
            .Set("coinPacks", Json::Array({pack}))
            .Set("connectAward", kConnectAward)
            .Set("sampleFriends", false);
        m_options.settingsFile = m_folder / "settings.json";
        WriteFile(m_options.settingsFile, m_options.settings.Dump());
        // Light can watch only a folder that exists, and the first game is stopped while it is
        // still filling this one.
        std::filesystem::create_directories(m_options.dataDir);
        if (GetParam() == Services::InProcess)
            return;

        const std::string folder = m_folder / "server";
        m_services.emplace("tessorin-services",
                           std::vector<std::string>{"--data-dir", folder, "--settings", m_options.settingsFile},
                           m_folder / "services.log");
        // The services print their address as their first line. Reading it also waits until they
        // have got that far, and value() throws if they ended without it.
        m_options.appCentreUrl = m_services->ReadLine().value();
        // With this set, the services' own writes burn the fuse as well.
        m_options.servicesDir = folder + "/services";
    }

    // --- What a doomed game does

    void StartUp(DoomedGame& game)
    {
        // Lit before anything else, so that the stop can fall on the launch itself and not only on
        // the login.
        game.Light(m_fuse);
        game.WaitFor("StartScene");
        game.Tap("btn_play");
        game.WaitUntil("the login", [](const Json& state) { return state["login"].AsBool(); });
        game.Do("wait 0.2");
    }

    void Update(DoomedGame& game)
    {
        // Nothing has to be tapped: an update is expected to be in place by the time the start
        // screen shows.
        game.Light(m_fuse);
        game.WaitFor("StartScene");
    }

    // The first is won in peace, and must not be lost with the second.
    void WinTwoLevels(DoomedGame& game)
    {
        GoToMap(game);
        EnterNewestLevel(game);
        TakeAllPairs(game);
        AwaitResult(game);

        EnterNewestLevel(game);
        // Half of the timed stops fall in the middle of play. The others, and all that count
        // writes, are lit after the last pair, so that they fall on the saving of the result.
        const bool isKilledOnTheBoard = m_fuse.unit == DoomedGame::Fuse::Microseconds && m_chance.OneIn(2);
        if (isKilledOnTheBoard)
            game.Light(m_fuse);
        TakeAllPairs(game);
        if (!isKilledOnTheBoard)
            game.Light(m_fuse);
        AwaitResult(game);
    }

    static void EnterNewestLevel(DoomedGame& game)
    {
        game.Do(fmt::format("level {}", game.Do("state")["levelUnlocked"].AsInt()));
        game.WaitUntil("the board", [](const Json& state) { return state["levelState"] == Json("Level_Playing"); });
    }

    static void TakeAllPairs(DoomedGame& game)
    {
        while (TakeAPair(game))
        {}
    }

    // It is saved before its popup opens. A board that has run out of moves has none.
    void AwaitResult(DoomedGame& game)
    {
        // Gives up quietly after 100 steps of 0.1, which are ten seconds. Without a win
        // levelReached stays as it was, and the accounts then ask for no new level.
        for (int step = 0; step < 100; ++step)
        {
            game.Do("tap btn_ok");
            game.Do("wait 0.1");
            if (const Json state = game.Do("state"); state["popups"] == Json::Array({"LevelWinScene"}))
            {
                // The popup is the proof that the level was saved, so from here on losing it is a
                // failure.
                m_seen.levelReached = state["levelUnlocked"].AsInt();
                game.Do("wait 0.2");
                return;
            }
        }
    }

    void BuyItems(DoomedGame& game)
    {
        GoToMap(game);
        game.Tap("btn_store");
        game.WaitFor("ShopScene");
        TapFirst(game, "btn_buy");
        game.WaitFor("ShopBuyList");
        game.Light(m_fuse);
        for (int purchase = 0; purchase < kPurchasesInARun; ++purchase)
        {
            // Counted before the tap, as the game may take the coins and then be stopped before it
            // can answer.
            ++m_seen.itemsAskedFor;
            game.Tap("btn_buy1");
            // The third popup is the message box. Its opening is enough to count the item, while
            // WaitFor would let another half second pass in which the stop could hide a delivery.
            game.WaitUntil("the item", [](const Json& state) { return state["popups"].Size() == 3; });
            ++m_seen.itemsDelivered;
            game.WaitFor("MessageBox");
            game.Tap("btn_confirm");
            game.WaitFor("ShopBuyList");
        }
    }

    void BuyLives(DoomedGame& game)
    {
        GoToMap(game);
        game.Light(m_fuse);
        for (int purchase = 0; purchase < kPurchasesInARun; ++purchase)
        {
            game.Do(R"(push AskForLifeScene {"type":1})");
            game.WaitFor("AskForLifeScene");
            ++m_seen.refillsAskedFor;
            game.Tap("btn_use_coins");
            // The popup closes by itself after the purchase, so an empty list of popups means that
            // the lives have come.
            game.WaitUntil("the lives", [](const Json& state) { return state["popups"].Size() == 0; });
            ++m_seen.refillsDelivered;
        }
    }

    void BuyCoins(DoomedGame& game)
    {
        GoToMap(game);
        game.Tap("btn_coins");
        game.WaitFor("CoinStoreScene");
        game.Light(m_fuse);
        for (int purchase = 0; purchase < kPurchasesInARun; ++purchase)
        {
            game.Tap("coin_store_cell/btn_buy");
            // The store's own window takes a while to appear, so the tree is searched again at
            // each step until its button can be tapped.
            game.WaitUntil("the store",
                           [&](const Json&) { return FindTappable(game, "btn_confirm_purchase").has_value(); });
            ++m_seen.packsConfirmed;
            game.Tap("btn_confirm_purchase");
            // Tap returns only when the game has reported success, so this pack must be found in
            // the accounts.
            ++m_seen.packsSold;
            game.WaitFor("MessageBox");
            game.Tap("btn_confirm");
            game.WaitFor("CoinStoreScene");
        }
    }

    // Friends can be had only from separate services, which outlive a stopped game.

    void ConnectToFriends(DoomedGame& game)
    {
        GoToFriends(game);
        game.WaitUntil("the connect",
                       [&](const Json& state) { return OpensInbox(game, state, "FacebookConnectScene"); });
        // A stop had left the connect half done, and Play has finished it.
        if (TopOf(game.Do("state")) == "MessageScene")
            return;
        game.Do("wait 0.5");
        game.Tap("btn_connect");
        game.Tap("input_name");
        game.Do("type Ann");
        // Everything up to the typed name is preparation. Lit here, the fuse falls on the log-in
        // and on what the game does with its answer.
        game.Light(m_fuse);
        game.Tap("btn_log_in");
        game.WaitFor("MessageScene");
    }

    // Bo's life, wand and ask, accepted without sending anything back.
    void AnswerTheInbox(DoomedGame& game)
    {
        GoToFriends(game);
        // Noted before the first tap, so the accounts look at the inbox however far the game gets.
        m_seen.isInboxOpened = true;
        game.WaitUntil("the inbox", [&](const Json& state) { return OpensInbox(game, state, "MessageScene"); });
        game.Do("wait 0.5");
        game.Light(m_fuse);
        // Each pass accepts one row with whichever of the two buttons is there. It ends when
        // neither can be tapped, or after ten rows.
        for (int row = 0; row < kMostRowsAnswered && (game.Do("tap btn_accept_only_ok")["ok"].AsBool() ||
                                                      game.Do("tap btn_accept_send_notify")["ok"].AsBool());
             ++row)
            game.Do("wait 0.4");
        game.Tap("btn_close");
        // The second gives the tickets time to leave. Only then is the inbox marked as answered,
        // and an accepted ask without its ticket is no longer excused.
        game.Do("wait 1");
        m_seen.isInboxAnswered = true;
    }

    // A life for Bo and an ask for a ticket, each when the game offers him. The ticket's picker opens from the gate, as
    // for the player: the gate first fetches whom the server knows to be asked for its city, which a login brings only
    // for the city next in line.
    void SendToAFriend(DoomedGame& game)
    {
        GoToFriends(game);
        game.Light(m_fuse);
        // Pushing the screen directly avoids having to run out of lives first.
        game.Do(R"(push AskForLifeScene {"type":0})");
        game.WaitFor("AskForLifeScene");
        game.Tap("btn_ask_friends");
        game.WaitFor("AskForLifeFriendScene");
        SendIfOffered(game, "AskForLifeFriendScene", m_seen.giftsBegun, m_seen.giftsSeenTaken);

        // The doubled braces stand for single ones in the format, so the game gets {"city":2}.
        game.Do(fmt::format(R"(push UnlockMoreLevelsScene {{"city":{}}})", kAskedCity));
        game.WaitFor("UnlockMoreLevelsScene");
        game.Tap("btn_add_friends");
        game.WaitFor("AskForTicketScene");
        SendIfOffered(game, "AskForTicketScene", m_seen.asksBegun, m_seen.asksSeenTaken);
    }

    // The picker closes once the social network has answered.
    static void SendIfOffered(DoomedGame& game, const std::string& picker, int& begun, int& seenTaken)
    {
        // With nobody on offer no row has a name, and nothing is counted. That is the usual case
        // once Bo has had his for the day.
        if (!IsShown(game, "txt_name"))
            return;
        ++begun;
        game.Tap("btn_done");
        // The condition looks at the top screen only, so it holds whether the picker uncovers
        // another popup or a message opens over it.
        game.WaitUntil("the picker to close", [&](const Json& state) { return TopOf(state) != picker; });
        ++seenTaken;
    }

    // The inbox may open over the main screen by itself.
    static void GoToFriends(DoomedGame& game)
    {
        game.WaitFor("StartScene");
        game.Tap("btn_play");
        // WaitFor would want the main screen on top and could wait in vain under an inbox that
        // opened by itself, so only the scene below is looked at.
        game.WaitUntil("the main screen", [](const Json& state) {
            return state["scene"] == Json("MainScene") && !state["waiting"].AsBool();
        });
        game.Do("wait 1");
    }

    // Taps the inbox button until that screen, or the inbox, is on top.
    static bool OpensInbox(DoomedGame& game, const Json& state, const std::string& screen)
    {
        // WaitUntil calls this at every step, so the button is tapped again until something opens.
        // The inbox counts as well, because an account that is already connected never gets the
        // connect screen.
        if (TopOf(state) == screen || TopOf(state) == "MessageScene")
            return true;
        if (TopOf(state) == "MainScene")
            game.Do("tap btn_message");
        return false;
    }

    static std::string TopOf(const Json& state)
    {
        const std::vector<Json>& popups = state["popups"].Items();
        // The last popup in the list is the one on top. Without popups the scene itself is.
        return (popups.empty() ? state["scene"] : popups.back()).AsString();
    }

    static bool IsShown(DoomedGame& game, const char* name)
    {
        const Json tree = game.Do("tree");
        return std::ranges::any_of(tree["nodes"].Items(), [&](const Json& node) { return node["name"] == Json(name); });
    }

    static void GoToMap(DoomedGame& game)
    {
        game.WaitFor("StartScene");
        game.Tap("btn_play");
        game.WaitFor("MainScene");
    }

    // The driver's own "tap" takes the last of a name.
    static std::optional<Json> FindTappable(DoomedGame& game, const char* name)
    {
        // Naming the tree in the loop's head keeps it alive while its nodes are visited.
        for (const Json tree = game.Do("tree"); const Json& node : tree["nodes"].Items())
            if (node["name"] == Json(name) && node["tappable"].AsBool())
                return node["rect"];
        return std::nullopt;
    }

    static void TapFirst(DoomedGame& game, const char* name)
    {
        // A rect holds x, y, width and height, and the tap goes to its middle: 100, 40, 60, 20
        // gives 130, 50. value() throws if there is no such button.
        const std::vector<Json> rect = FindTappable(game, name).value().Items();
        game.Do(fmt::format("tap {} {}", rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2));
    }

    static bool TakeAPair(DoomedGame& game)
    {
        if (game.Do("state")["levelState"] != Json("Level_Playing"))
            return false;
        // Holds the first free tile of each face. A second one with the same face fails to go in
        // and so finds its partner, and the two are tapped. Then the board is read anew by the
        // next call, as taking a pair can free other tiles.
        std::map<std::string, Json> pointsByFace;
        for (const Json board = game.Do("board"); const Json& tile : board["tiles"].Items())
        {
            if (!tile["free"].AsBool() || tile["removed"].AsBool())
                continue;
            if (const auto [other, isNew] = pointsByFace.emplace(tile["face"].AsString(), tile["at"]); !isNew)
            {
                for (const Json& point : {other->second, tile["at"]})
                    game.Do(fmt::format("tap {} {}", point.Items()[0].AsInt(), point.Items()[1].AsInt()));
                game.Do("wait 0.3");
                return true;
            }
        }
        // No two free tiles match, so the board is stuck, and the caller goes on to await a result
        // that may not come.
        return false;
    }

    // --- Killing

    void Kill(const Activity& activity)
    {
        using Fuse = DoomedGame::Fuse;
        // One stop in three is timed, and the others count writes. For 150 milliseconds and 50
        // writes that means 0 to 149,999 microseconds, or 1 to 50 writes.
        m_fuse = m_chance.OneIn(3) ? Fuse{Fuse::Microseconds, m_chance.Below(activity.milliseconds * 1000)}
                                   : Fuse{Fuse::Writes, 1 + m_chance.Below(activity.writes)};
        m_fuse.isClose = m_chance.OneIn(2);
        // Each start comes a minute after the last, so the game never sees time go backwards, and
        // a whole run stays short of a day's limits.
        m_options.clock = m_options.clock->AddMinutes(1);

        DoomedGame game(m_options, m_folder / "game.log");
        const char* moment = "at the end of";
        try
        {
            (this->*activity.play)(game);
        }
        catch (const DoomedGame::Gone&)
        {
            // Being cut off is an expected end here. A wait in vain throws std::runtime_error,
            // which is not caught and fails the test.
            moment = "during";
        }
        // The game must have ended by the stop and not before it by a crash or an exit of its own.
        EXPECT_TRUE(game.Finish()) << "the game ended by itself";
        EXPECT_THAT(engine::ReadFile(m_folder / "game.log").value(), Not(HasSubstr("fault:")));
        fmt::print("{} {} {} (fuse: {} {}); level seen saved: {}\n", m_fuse.isClose ? "closed" : "killed", moment,
                   activity.name, m_fuse.length, m_fuse.unit == Fuse::Writes ? "writes" : "microseconds",
                   m_seen.levelReached);
        ++m_kills;
    }

    static void FillLives()
    {
        // The lives count as full from a moment a day ago, so a refill or a gift adds extra lives
        // that can be counted.
        CurrentAccount().mPlayerBaseInfo().SetLifeFullTime(engine::Clock::Instance().Now().AddMinutes(-24 * 60));
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo);
    }

    // The asked city's gate stays shut for the day, so that it offers to ask friends for tickets.
    static void ShutTheGate()
    {
        // A day is far longer than the minute that each kill adds to the clock, so the gate cannot
        // open during the round.
        CurrentAccount().mCityUnlockInfo().SetNextCityUnlockTime(engine::Clock::Instance().Now().AddDays(1));
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::CityUnlockInfo);
    }

    // --- Doing the accounts

    static Belongings CountBelongings()
    {
        LocalAccount& account = CurrentAccount();
        // The score and the worth of the items start at zero here and are summed below. The game
        // must be running in this process, as its tables and current account are read directly.
        Belongings has{.uid = account.mAccountBaseInfo().Uid(),
                       .coins = account.mPlayerBaseInfo().Coins(),
                       .level = account.mPlayerLevelInfo().LevelUnlocked(),
                       .extraLives = account.mPlayerBaseInfo().ExtraLives(),
                       .wands = account.mPlayerItems().GetItemCount(ItemType::MagicWand),
                       .facebookId = account.mAccountBaseInfo().FacebookId()};
        for (int level = 0; level < has.level; ++level)
            has.score += account.mPlayerLevelInfo().BestScore(level);
        for (const auto& item : ItemData::Instance().StoreItems())
            has.worthOfItems += account.mPlayerItems().GetItemCount(item->Id) * item->FinalPriceList.at(0);
        return has;
    }

    // The update that the tables are of, and the one that the texts are of.
    static std::pair<std::string, std::string> InstalledUpdates()
    {
        // One number comes from a table and the other from a text. PublishNextUpdate puts the same
        // number into both, so a difference means that only a part was installed.
        return {std::to_string(DataMgr::Instance().GameConfig().adMinLevel), Vantrel::Text("start_play")};
    }

    void PublishNextUpdate()
    {
        ++m_update;
        DataUpdate{"ad_min_level", m_update, std::to_string(m_update)}.Publish(m_options.servicesDir);
    }

    // Without the servers, which could make up for what the device has lost.
    void CheckTheDevice(const Belongings& before)
    {
        // Only this launch is to be offline, so the option goes back right after it. The check has
        // to come before LogInAndCheck, where a login could restore from the server what the
        // device had lost.
        m_options.isOffline = true;
        Launch();
        m_options.isOffline = false;
        WaitFor("StartScene");

        const Belongings now = CountBelongings();
        EXPECT_EQ(now.uid, before.uid);
        EXPECT_GE(now.level, std::max(before.level, m_seen.levelReached));
        // Each level opened since then must have brought at least one point: from level 5 to 7 the
        // score has to grow by two or more.
        EXPECT_GE(now.score, before.score + (now.level - before.level)) << "a level is open without its score";
        if (m_seen.refillsAskedFor > 0)
        {
            // Only refills seen to arrive are certain. One that was merely asked for may have come
            // too, hence "at least".
            EXPECT_GE(now.extraLives, before.extraLives + m_seen.refillsDelivered * kLivesInARefill);
        }
        const auto [tables, texts] = InstalledUpdates();
        EXPECT_EQ(tables, texts) << "half an update is installed";
        Quit();
    }

    // --- Friends

    // Bo plays on a device of his own, and the test speaks for him and looks at the player from outside.
    void MakeFriends()
    {
        // Bo's game borrows the options with a folder of his own. The player's folder goes back in
        // after Quit, before anything else is launched.
        const std::filesystem::path annsFolder = m_options.dataDir;
        m_options.dataDir = m_folder / "bo";
        LaunchOnMap(kFirstLevel);
        Tap("btn_message");
        WaitFor("FacebookConnectScene");
        Tap("btn_connect");
        LogInToFriendsAs("Bo");
        WaitFor("MessageScene");
        const DataMgr& tables = DataMgr::Instance();
        // The ids come from the running game's tables, so they are kept as strings before it
        // quits.
        m_objects = {.life = tables.GiftObjectId("life"),
                     .wand = tables.GiftObjectId("magic_wand"),
                     .ticketAnswer = tables.GiftObjectId("area_unlock"),
                     .ticketAsk = tables.TicketObjectId(kAskedCity)};
        Quit();
        m_options.dataDir = annsFolder;
        m_bo.emplace(m_options.appCentreUrl, "Bo");
        m_ann.emplace(m_options.appCentreUrl, "Ann");
    }

    static bool IsBound() { return !CurrentAccount().mAccountBaseInfo().FacebookId().empty(); }

    // Before the inbox is answered: what Bo sends and what the player has.
    void DeliverToTheInbox()
    {
        m_bo->Send("send", m_objects.life, m_ann->Id());
        m_bo->Send("send", m_objects.wand, m_ann->Id());
        m_bo->Send("askfor", m_objects.ticketAsk, m_ann->Id());
        // The whole inbox is noted, as the server lists it, so that each request can later be
        // followed by its id.
        m_delivered = m_ann->Waiting();
        FillLives();
        // Counted after FillLives and while the game still runs. The inbox is judged against this
        // and not against the round's first count.
        m_beforeInbox = CountBelongings();
    }

    int CountSent(const std::vector<Person::Request>& requests, const std::string& action,
                  const std::string& objectId) const
    {
        return static_cast<int>(std::ranges::count_if(requests, [&](const Person::Request& request) {
            return request.senderId == m_ann->Id() && request.action == action && request.objectId == objectId;
        }));
    }

    void CheckFriends(const Belongings& before, const Belongings& now)
    {
        // With the game's own services there is no Ann, and so nothing to check.
        if (!m_ann)
            return;
        // A connect stopped before the social network had logged the player in is done again.
        if (!before.facebookId.empty() || !now.facebookId.empty())
        {
            // This catches both a lost connection and one to another account. When the id is empty
            // before and after, the connect had not got that far.
            EXPECT_EQ(now.facebookId, m_ann->Id()) << "the account is bound to the player";
        }
        EXPECT_FALSE(StartAndLoginManager::Instance().IsHalfConnected());

        if (m_seen.isInboxOpened)
            CheckTheInbox(now);

        m_sent.giftsBegun += m_seen.giftsBegun;
        m_sent.giftsSeenTaken += m_seen.giftsSeenTaken;
        m_sent.asksBegun += m_seen.asksBegun;
        m_sent.asksSeenTaken += m_seen.asksSeenTaken;
        const std::vector<Person::Request> forBo = m_bo->Waiting();
        const int tickets = CountSent(forBo, "send", m_objects.ticketAnswer);
        // With three asks accepted and one of them perhaps cut off, Bo must have two or three
        // tickets.
        EXPECT_LE(tickets, m_sent.asksAccepted) << "an ask answered twice";
        EXPECT_GE(tickets, m_sent.asksAccepted - m_sent.asksMaybeCut) << "an accepted ask without its ticket";
        // One gift a day is allowed, plus one for each try whose answer the game never heard,
        // since it could not know that the gift had gone. Three tries with two heard allow two.
        // The asks below follow the same rule.
        EXPECT_LE(CountSent(forBo, "send", m_objects.life), 1 + m_sent.giftsBegun - m_sent.giftsSeenTaken)
            << "a friend gifted twice in a day";
        EXPECT_LE(CountSent(forBo, "askfor", m_objects.ticketAsk), 1 + m_sent.asksBegun - m_sent.asksSeenTaken)
            << "a friend asked twice for the same ticket";
        fmt::print(
            "friends: bound {}; Bo has {} tickets for {} accepted asks, {} lives and {} asks from {} and {} tries\n",
            !now.facebookId.empty(), tickets, m_sent.asksAccepted, CountSent(forBo, "send", m_objects.life),
            CountSent(forBo, "askfor", m_objects.ticketAsk), m_sent.giftsBegun, m_sent.asksBegun);
    }

    // Every request that has gone is credited once, and what is left is cleared for the next time.
    void CheckTheInbox(const Belongings& now)
    {
        const std::vector<Person::Request> waiting = m_ann->Waiting();
        std::map<std::string, int> gone;
        for (const Person::Request& request : m_delivered)
        {
            // What still waits was not accepted. It is deleted, so that the next delivery starts
            // from an empty inbox and old requests do not blur the count.
            if (std::ranges::count(waiting, request.id, &Person::Request::id) > 0)
                m_ann->Delete(request.id);
            else
                ++gone[request.objectId];
        }
        // Fewer means that a request was used up without its gift, and more that a gift was
        // credited again after the stop. A missing key reads as zero.
        EXPECT_EQ(now.extraLives - m_beforeInbox.extraLives, gone[m_objects.life]) << "each gift credited once";
        EXPECT_EQ(now.wands - m_beforeInbox.wands, gone[m_objects.wand]) << "each gift credited once";
        fmt::print("inbox: {} lives, {} wands and {} asks of {} requests gone; {} lives and {} wands credited\n",
                   gone[m_objects.life], gone[m_objects.wand], gone[m_objects.ticketAsk], m_delivered.size(),
                   now.extraLives - m_beforeInbox.extraLives, now.wands - m_beforeInbox.wands);
        m_sent.asksAccepted += gone[m_objects.ticketAsk];
        // Without the final pause, any of this round's asks may have lost its ticket, so all of
        // them are excused.
        if (!m_seen.isInboxAnswered)
            m_sent.asksMaybeCut += gone[m_objects.ticketAsk];
    }

    // Leaves the game running.
    Belongings LogInAndCheck(const Belongings& before)
    {
        Launch();
        WaitFor("StartScene");
        // Checked before Play, since the update has to be whole and current by the start screen.
        EXPECT_THAT(InstalledUpdates(), Pair(std::to_string(m_update), std::to_string(m_update)));
        PressPlay();
        EXPECT_TRUE(StartAndLoginManager::Instance().IsLogin());
        // The login must have settled each order that a stop left open, either way.
        EXPECT_EQ(CurrentAccount().mConsumeInfo().GetGuidsByState(ConsumeOrder::OrderState::Pending), "");

        const Belongings now = CountBelongings();
        CheckFriends(before, now);
        if (m_seen.itemsAskedFor > 0)
        {
            // BuyItems taps the first item in the store, so its price is the price of each
            // purchase.
            const std::int64_t price = ItemData::Instance().StoreItems().front()->FinalPriceList.at(0);
            const std::int64_t spent = before.coins - now.coins;
            // Coins gone without an item, or an item without its coins, would break this. The next
            // check then bounds how many purchases there were.
            EXPECT_EQ(now.worthOfItems - before.worthOfItems, spent);
            EXPECT_THAT(spent, AllOf(Ge(m_seen.itemsDelivered * price), Le(m_seen.itemsAskedFor * price)));
            // A round buys one kind of thing only, so the check for coin packs below does not
            // apply.
            return now;
        }
        if (m_seen.refillsAskedFor > 0)
        {
            const std::int64_t price = DataMgr::Instance().Consume(ConsumeConst::AddLifeId)->bucks;
            const std::int64_t spent = before.coins - now.coins;
            // Both sides are multiplied out to avoid a division that could hide a remainder: for
            // two refills, 10 lives times the price equals twice the price times 5.
            EXPECT_EQ((now.extraLives - before.extraLives) * price, spent * kLivesInARefill);
            EXPECT_THAT(spent, AllOf(Ge(m_seen.refillsDelivered * price), Le(m_seen.refillsAskedFor * price)));
            return now;
        }
        const bool isJustBound = before.facebookId.empty() && !now.facebookId.empty();
        // The award for connecting is paid once, in the round in which the id first appears. Left
        // in, its 10 coins would look like part of a pack.
        const std::int64_t earned = now.coins - before.coins - (isJustBound ? kConnectAward : 0);
        const auto [packs, rest] = std::div(earned, std::int64_t{kPackCoins + kPackGift});
        // Two packs earn 2,014 coins, which leaves no rest. In a round without purchases both
        // bounds are zero, so the coins must not have changed at all.
        EXPECT_THAT(packs, AllOf(Ge(m_seen.packsSold), Le(m_seen.packsConfirmed)));
        EXPECT_EQ(rest, 0);
        return now;
    }

    void KillAgainAndAgain(int kills)
    {
        const Activity startUp{"the start", &KillTest::StartUp, 300, 20};
        const Activity connect{"a social connect", &KillTest::ConnectToFriends, 300, 20};
        std::vector<Activity> activities = {{"buying items", &KillTest::BuyItems, 150, 50},
                                            {"buying coins", &KillTest::BuyCoins, 400, 90},
                                            {"buying lives", &KillTest::BuyLives, 150, 40},
                                            {"an update", &KillTest::Update, 250, 50},
                                            {"a level", &KillTest::WinTwoLevels, 100, 14}};
        if (GetParam() == Services::Separate)
        {
            MakeFriends();
            // Put in front, so that even a short run gets to them.
            activities.insert(activities.begin(), {{"answering the inbox", &KillTest::AnswerTheInbox, 300, 30},
                                                   {"sending to a friend", &KillTest::SendToAFriend, 300, 20}});
        }

        // This stop falls on an empty folder, where the game writes far more than on later starts.
        // Nothing is owned yet, so the launch that follows is the only check.
        Kill({"the first start", &KillTest::StartUp, 300, 150});
        LaunchOnMap(kFirstLevel);
        PublishNextUpdate();
        Restart();
        PressPlay();
        // The starting point of the accounts. Each round is compared with the count that the round
        // before it returned.
        Belongings belongings = CountBelongings();

        // Stops at the first failure, as later rounds would be measured from a count already known
        // to be off.
        for (std::size_t round = 0; m_kills < kills && !HasFailure(); ++round)
        {
            const Activity& planned = activities[round % std::size(activities)];
            const bool isWithFriends =
                planned.play == &KillTest::AnswerTheInbox || planned.play == &KillTest::SendToAFriend;
            // Both friend activities need a connected account. Until there is one, the connect
            // takes their turn, and it is tried again whenever a stop prevented it.
            const Activity& activity = isWithFriends && !IsBound() ? connect : planned;
            // The preparations from here on use the game that is still running in the test, so
            // they must come before Quit. Quit then frees the folder for the doomed game.
            if (activity.play == &KillTest::AnswerTheInbox)
                DeliverToTheInbox();
            if (activity.play == &KillTest::Update)
                PublishNextUpdate();
            // Lost lives come back with time, and refills go to those that are missing first.
            if (activity.play == &KillTest::BuyLives)
                FillLives();
            if (activity.play == &KillTest::SendToAFriend)
                ShutTheGate();
            Quit();

            // A further kill falls on the recovery from the one before, or on the same business begun again.
            m_seen = {};
            Kill(activity);
            // A further kill is made only while more kills remain than there are activities, so
            // that short runs spend theirs on variety. With 5 kills and 5 activities none is ever
            // repeated.
            for (int inARow = 1;
                 inARow < kMostKillsInARow && kills - m_kills > std::ssize(activities) && m_chance.OneIn(2); ++inARow)
                Kill(m_chance.OneIn(2) ? startUp : activity);

            // The device is checked first and offline, then the login is checked with the servers.
            // The new count becomes the next round's starting point.
            CheckTheDevice(belongings);
            belongings = LogInAndCheck(belongings);
        }
    }

    Chance m_chance;

private:
    struct SocialObjects
    {
        std::string life;
        std::string wand;
        std::string ticketAnswer;
        std::string ticketAsk;
    };

    // Empty when the game brings its own services. Declared before the two persons, so it outlives
    // them when the fixture is destroyed.
    std::optional<Process> m_services;
    std::optional<Person> m_ann;
    std::optional<Person> m_bo;
    SocialObjects m_objects;
    std::vector<Person::Request> m_delivered;
    Belongings m_beforeInbox;
    Sent m_sent;
    DoomedGame::Fuse m_fuse{};
    Seen m_seen;
    int m_kills = 0;
    int m_update = 100;
};

TEST_P(KillTest, NothingSavedOrPaidForIsLostOrDoubled)
{
    const int seed = NumberFromEnvironment("TESSORIN_KILL_SEED", 1);
    const int kills = NumberFromEnvironment("TESSORIN_KILLS", 5);
    // The two variants get different sequences that no other seed shares: seed 1 gives 2 and 3,
    // seed 2 gives 4 and 5.
    m_chance = Chance(seed * 2 + static_cast<int>(GetParam()));
    KillAgainAndAgain(kills);
    if (!HasFailure())
        fmt::print("seed {} survived {} kills\n", seed, kills);
}

INSTANTIATE_TEST_SUITE_P(, KillTest, Values(Services::InProcess, Services::Separate), [](const auto& info) {
    return info.param == Services::InProcess ? "WithItsOwnServices" : "WithSeparateServices";
});

using DataFolderTest = Journey;

TEST_F(DataFolderTest, ASecondGameIsTurnedAwayUntilTheFirstHasDied)
{
    DoomedGame first(m_options, m_folder / "game.log");
    first.WaitFor("StartScene");
    // The first game is a separate process on the same folder, so the refusal has to work between
    // processes and has to come as an exception that says why.
    EXPECT_THAT([this] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));

    // No fuse was lit, so this is a kill and the game cannot tidy up. Its claim on the folder must
    // end with the process, or the next launch would be refused.
    first.Finish();
    Launch();
    WaitFor("StartScene");
}

} // namespace
