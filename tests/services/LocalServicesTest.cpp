/*
 * Runs LocalServices inside the test process and plays its client over real HTTP, building the
 * digests, compressed frames and receipts itself. The fixture owns what the services depend on:
 * settings, a storage folder and a clock that tests move by hand. A user comes from NewGuest or
 * Connect, commands go through Data or Error, and the stored state is read back with
 * refreshPlayerInfo. Changed settings are followed by Restart, which opens new services over the
 * same folder. The later tests also publish content tables with the Python tool and compare the
 * prices charged before and after.
 */
#include "LocalServices.h"

#include "DefaultSettings.h"
#include "engine/assets/Resources.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Lzma.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "support/TempDir.h"

#include <atomic>
#include <thread>

using namespace engine;
using Crypto::Md5Hex;
using testing::HasSubstr;
using testing::Not;

namespace
{

// In milliseconds, the unit of m_now.
constexpr std::int64_t kHour = 3'600'000;
// Most balances are computed from this, but the payment tests spell them out: 175 is 100 + 60 + 15
// and 160 is 100 + 60. A change here has to be carried over to them.
constexpr int kStartingCoins = 100;

// Malformed text makes value() throw, which ends the test there instead of comparing against an
// empty value.
Json Parse(std::string_view text)
{
    return Json::Parse(text).value();
}

// A row without the key gives an empty text, so the result has one entry for each row and a gap
// shows up in the comparison.
std::vector<std::string> Column(const Json& items, std::string_view key)
{
    std::vector<std::string> values;
    for (const Json& item : items.Items())
        values.push_back(item.TryString(key).value_or(""));
    return values;
}

// uid and sk identify a game account, person and token a social one. A guest fills only the first
// pair, SocialLogin only the second, and Connect both.
struct User
{
    std::int64_t uid = 0;
    std::string sk;
    std::string person;
    std::string token;
};

// Speaks to the services over real HTTP, without any of the game's own client code.
class LocalServicesTest : public testing::Test
{
protected:
    LocalServicesTest()
    {
        // Awards and sample friends are off so that balances and friend lists hold only what a
        // test puts there. The tests about them switch them on and restart.
        m_settings.Set("startingCoins", kStartingCoins).Set("connectAward", 0).Set("sampleFriends", false);
        // One pack, worth 60 coins and 15 more while the limited offer runs. The offer is open for
        // the first 2 of every 24 hours.
        m_settings.Set("coinPacks", Parse(R"([{"productId": "bag", "bucks": 60, "bucksGift": 15, "usdPrice": 2.99}])"));
        m_settings.Set("limitedOffer", Parse(R"({"hours": 2, "everyHours": 24})"));
        Restart();
    }

    // Everything in memory is dropped while m_folder stays, so whatever is read afterwards comes
    // from storage. This is also how changed settings reach the services.
    void Restart()
    {
        m_services.reset();
        m_services.emplace(Options());
    }

    services::LocalServices::Options Options()
    {
        // Port 0 leaves the choice of port to the services. The clock is read through the lambda
        // at each call, so moving m_now takes effect without a restart.
        return {m_folder.Path(), Resources::Instance().ContentFolder(), m_settings, 0, [this] { return m_now.load(); }};
    }

    std::string Url(std::string_view path) const { return m_services->AppCentreUrl() + std::string(path); }
    std::string Setting(std::string_view name) const { return m_settings[name].AsString(); }

    // Reads the built-in content, never a published update, so it gives the prices that hold when
    // an update is refused.
    static Json Table(const std::string& name)
    {
        return Parse(ReadFile(Resources::Instance().ContentFolder() / "Data" / (name + ".json")).value())["root"][name];
    }

    static HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> reply;
        Http::Instance().Send(std::move(request), [&reply](const HttpResponse& response) { reply = response; });
        // Send returns before the reply is there, and the callback runs from Poll. The loop also
        // keeps the captured local alive until the callback has written to it.
        for (; !reply; std::this_thread::yield())
            Http::Instance().Poll();
        return *reply;
    }

    Json Post(std::string_view path, const FormFields& fields)
    {
        return Parse(Fetch(HttpRequest::PostForm(Url(path), fields)).body);
    }

    // The body is sent as given, so a test can send bytes that are no frame. The reply is
    // decompressed in every case, as errors come back in a frame too.
    Json PostCommand(const std::string& name, std::string body)
    {
        return Parse(Lzma::DecompressFrame(Fetch(HttpRequest::Post(Url("game/api/" + name), body)).body).value());
    }

    // pk is the digest of the time stamp and the salt, here "5" followed by the salt, so changing
    // ts alone breaks the header. cliTime carries the player's day, which decides when a daily
    // gift may be sent again.
    Json Header(const User& user) const
    {
        return Json::Object({{"uid", user.uid},
                             {"sk", user.sk},
                             {"ts", 5},
                             {"pk", Md5Hex("5" + Setting("requestSalt"))},
                             {"cliTime", m_day}});
    }

    Json Command(const Json& header, const std::string& name, std::string_view command)
    {
        return PostCommand(name,
                           Lzma::CompressFrame(Json::Object({{"header", header}, {"command", Parse(command)}}).Dump()));
    }

    // For commands that are expected to fail. Data is its counterpart and reports any error.
    int Error(const User& user, const std::string& name, std::string_view command = "{}")
    {
        return Command(Header(user), name, command)["error"].AsInt();
    }

    Json Data(const User& user, const std::string& name, std::string_view command = "{}")
    {
        const Json reply = Command(Header(user), name, command);
        // The command's name and whole reply go into the message, since most callers look at a
        // single field or at nothing. The test goes on after a failure here.
        EXPECT_EQ(reply["error"].AsInt(), 0) << name << ": " << reply.Dump();
        return reply["data"];
    }

    int Coins(const User& user) { return Data(user, "refreshPlayerInfo")["bucks"].AsInt(); }

    // Takes the key out of a login reply and then asks for the player once, as a game does on
    // entering. That first call also stores "guid" as the account's id.
    User Enter(const Json& loginReply, User user = {})
    {
        user.uid = loginReply["data"]["uid"].AsLong();
        user.sk = loginReply["data"]["sk"].AsString();
        Data(user, "getPlayerInfo", R"({"accountId": "guid"})");
        return user;
    }

    // Each call gives a new account, although the device id is the same.
    User NewGuest() { return Enter(Post("uc/v2/user/register_guest", {{"did", "phone"}})); }

    // Signs in to the social side only, so uid stays 0 and sk empty until Enter fills them.
    User SocialLogin(const std::string& name)
    {
        const Json login = Post("social/login", {{"name", name}});
        return {.person = login["user_id"].AsString(), .token = login["access_token"].AsString()};
    }

    FormFields ConnectFields(const User& person, const User& guest = {}) const
    {
        // The person stands twice, followed by the token, the 3 that is also sent as type, and the
        // salt. Tests of a wrong token rely on the digest being right for whatever token is passed
        // in.
        const auto digested = fmt::format("{0}@{0}@{1}@3@{2}", person.person, person.token, Setting("verifySalt"));
        return {{"type", "3"},
                {"cuid", person.person},
                {"csk", person.token},
                {"nickName", person.person},
                {"verify", Md5Hex(digested)},
                {"uid", std::to_string(guest.uid)},
                {"sk", guest.sk}};
    }

    User Connect(const std::string& name)
    {
        const User person = SocialLogin(name);
        return Enter(Post("uc/v1/user/connect_login", ConnectFields(person)), person);
    }

    // The HTTP request is a POST in each case, and the method that counts travels as a form field.
    Json Graph(const User& user, const std::string& path, const std::string& method = "GET")
    {
        return Post("social/graph", {{"access_token", user.token}, {"method", method}, {"path", path}});
    }

    void Sync(const User& user, std::string_view levels, int levelUnlocked, int nextCityUnlockTime = 0)
    {
        // Doubled braces are literal braces for fmt, while the single pairs take the levels, the
        // unlocked level and the gate's time.
        Data(user, "syncData",
             fmt::format(R"({{"syncData": {{"levelInfoData": {}, "levelUnlocked": {}, "cityUnlocked": 0,
                             "nextCityUnlockTime": {}}}}})",
                         levels, levelUnlocked, nextCityUnlockTime));
    }

    // Without a pay id, as the store wrote them before they named their payment.
    std::string Receipt(const std::string& order, const std::string& payId = "") const
    {
        if (payId.empty())
        {
            const std::string signature = Md5Hex(order + ":bag:" + Setting("storeReceiptKey"));
            return Json::Object({{"orderId", order}, {"productId", "bag"}, {"signature", signature}}).Dump();
        }
        // The pay id is part of the signed text: order 1 signs "1:bag:" and the key without one,
        // and "1:bag:7:" and the key with pay id 7. Changing the pay id of a finished receipt
        // therefore breaks its signature.
        const std::string signature = Md5Hex(order + ":bag:" + payId + ":" + Setting("storeReceiptKey"));
        return Json::Object({{"orderId", order}, {"productId", "bag"}, {"payId", payId}, {"signature", signature}})
            .Dump();
    }

    // Dump turns the id into the text that the form fields and Receipt take.
    std::string StartPayment(const User& user)
    {
        return Data(user, "startPayment", R"({"productId": "bag", "actId": 1})")["payId"].Dump();
    }

    // With finish_payment the caller names the payment, with unfinished_payment the tests leave
    // payId empty and the receipt has to speak for itself.
    Json Pay(const User& user, const std::string& operation, const std::string& payId, const std::string& receipt)
    {
        return Post("payment/v1/pay/" + operation,
                    {{"uid", std::to_string(user.uid)}, {"sk", user.sk}, {"payId", payId}, {"receipt", receipt}});
    }

    // Of the tables of that folder, such as "Data/consume_data".
    void PublishTables(const TempDir& content, std::string_view tables, std::string_view options = "") const
    {
        // Writes the packs into the resources folder inside m_folder. The paths are quoted but the
        // tables are not, so "Data/item_data Data/consume_data" reaches the tool as two arguments.
        // It needs python3 on the path.
        const auto publish = fmt::format(
            "python3 -B '{}/tools/content/make_update.py' '{}' {} --content '{}' {} > /dev/null", TESSORIN_SOURCE_DIR,
            (m_folder / "resources").string(), tables, content.Path().string(), options);
        ASSERT_EQ(std::system(publish.c_str()), 0);
    }

    void PublishConsumeData(const TempDir& content, std::string_view options = "") const
    {
        PublishTables(content, "Data/consume_data", options);
    }

    // The built-in table with the cells of the row of that id replaced.
    static Json Edited(const std::string& table, std::string_view id, const Json& cells)
    {
        Json rows = Table(table);
        for (std::size_t row = 0; row < rows.Size(); ++row)
        {
            // Ids are compared as JSON strings. If no row has the id, the table comes back
            // unchanged, so a mistyped id publishes the built-in values.
            if (rows[row]["id"] != Json(id))
                continue;
            for (const Json::Member& cell : cells.Members())
                rows.Edit(row).Set(cell.key, cell.value);
        }
        return Json::Object({{"root", Json::Object({{table, rows}})}});
    }

    Services m_scope;
    TempDir m_folder;
    Json m_settings = Parse(kDefaultSettings);
    // Noon UTC of the day in m_day, so the server's clock and the player's day agree at the start.
    // It is atomic because the running services read it while a test may move it.
    std::atomic<std::int64_t> m_now = 1'772'366'400'000;
    std::string m_day = "20260301";
    // Declared last and so destroyed first, while the folder, the settings and the clock that it
    // was given still exist.
    std::optional<services::LocalServices> m_services;
};

TEST_F(LocalServicesTest, StateAndStoredAddressesSurviveARestart)
{
    const User ann = Connect("Ann Lee");
    Sync(ann, R"([["0", 900, 10, 2], ["2", 700, 8, 0]])", 3);
    const Json me = Graph(ann, "me?fields=name,first_name,picture");
    EXPECT_EQ(me["first_name"].AsString(), "Ann");

    Restart();

    const Json player = Data(ann, "getPlayerInfo", R"({"accountId": "another"})");
    // Level 1 was not uploaded and comes back as a row of zeros, so a row's position in the list
    // is its level. The level ids sent as texts return as numbers.
    EXPECT_EQ(player["levelInfoData"], Parse("[[0, 900, 10, 2], [1, 0, 0, 0], [2, 700, 8, 0]]"));
    EXPECT_EQ(player["GUID"].AsString(), "guid");
    EXPECT_FALSE(player.Has("newPlayer"));
    // This address was handed out before the restart, so the new services have to answer where the
    // old ones did.
    EXPECT_THAT(Fetch(HttpRequest::Get(me["picture"]["data"]["url"].AsString())).body, testing::StartsWith("\x89PNG"));
}

TEST_F(LocalServicesTest, ATakenPortIsNeverShared)
{
    const services::LocalServices second(Options());
    EXPECT_NE(second.AppCentreUrl(), m_services->AppCentreUrl());

    auto options = Options();
    // stoi stops at the first character that is no digit, so whatever follows the port in the
    // address does no harm.
    options.port = std::stoi(Split(m_services->AppCentreUrl(), ':').back());
    // A port asked for by number is not replaced by a free one: the services refuse to start.
    EXPECT_THROW(services::LocalServices{options}, std::runtime_error);
}

TEST_F(LocalServicesTest, CommandsNeedTheSendersKeyAndTheDigest)
{
    const User ann = NewGuest();
    const User bo = NewGuest();

    // The key is a valid one, but it belongs to the other guest.
    EXPECT_EQ(Error({ann.uid, bo.sk}, "refreshPlayerInfo"), 6007);
    // The digest in the header was made for 5, so the changed time stamp no longer fits it.
    EXPECT_EQ(Command(Header(ann).Set("ts", 6), "refreshPlayerInfo", "{}")["error"].AsInt(), 9001);
    EXPECT_EQ(PostCommand("syncData", std::string(20'000, 'x'))["error"].AsInt(), 9001);
    EXPECT_EQ(Command(Header(ann), "refreshPlayerInfo", "{}")["timestamp"].AsLong(), m_now);
}

TEST_F(LocalServicesTest, EveryLoginIsCheckedAndNoSecretIsStored)
{
    const User guest = NewGuest();
    const auto code = [this](const std::string& path, const FormFields& fields) {
        return Post("uc/" + path, fields)["code"].AsInt();
    };
    EXPECT_EQ(code("v2/user/guest_login", {{"uid", std::to_string(guest.uid)}, {"did", "phone"}}), 0);
    EXPECT_EQ(code("v2/user/guest_login", {{"uid", std::to_string(guest.uid)}, {"did", "tablet"}}), 3001);

    const User ann = SocialLogin("Ann");
    FormFields wrongDigest = ConnectFields(ann);
    // This adds a second verify field behind the right one, and the refusal shows that the later
    // value is the one that counts.
    wrongDigest.emplace_back("verify", Md5Hex(""));
    EXPECT_EQ(code("v1/user/connect_login", wrongDigest), 3000);
    // The digest is right for these fields, so this gets past the digest check and fails on the
    // token, which belongs to Bo. That is why the code is 3001 and not 3000.
    EXPECT_EQ(code("v1/user/connect_login", ConnectFields({.person = ann.person, .token = SocialLogin("Bo").token})),
              3001);
    EXPECT_EQ(code("v1/user/bind_connect", ConnectFields(ann, {guest.uid, "guess"})), 3001);

    const Json registered =
        Post("uc/v3/user/register_nomail", {{"userName", "cy"}, {"pwd", "first-secret"}, {"pwd2", "first-secret"}});
    const FormFields ticket = {{"ticket", registered["data"]["ticket"].AsString()}};
    EXPECT_EQ(code("v2/user/ticket_login", ticket), 0);
    EXPECT_EQ(
        code("v1/user/modify_password",
             {{"userName", "cy"}, {"oldPwd", "first-secret"}, {"newPwd", "next-secret"}, {"newPwd2", "next-secret"}}),
        0);
    EXPECT_EQ(code("v2/user/login", {{"userName", "cy"}, {"pwd", "first-secret"}}), 3001);
    EXPECT_EQ(code("v2/user/login", {{"userName", "cy"}, {"pwd", "next-secret"}}), 0);
    // The ticket worked before the password changed, so the change has to end it together with the
    // old password.
    EXPECT_EQ(code("v2/user/ticket_login", ticket), 3001);

    // The services are closed first, so the database is read when nothing is writing to it any
    // more.
    m_services.reset();
    const std::string stored = ReadFile(m_folder / "services.db").value();
    // Finding the name shows that stored text can be found in the raw bytes at all. Without this
    // the searches for secrets could pass on an unreadable file.
    ASSERT_NE(stored.find("Ann"), std::string::npos);
    for (const std::string& secret : {guest.sk, ann.token, std::string("next-secret")})
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(LocalServicesTest, APersonBindsToOneAccountAndIsAwardedOnce)
{
    m_settings.Set("connectAward", 7);
    Restart();
    const User guest = NewGuest();
    const User ann = SocialLogin("Ann");

    EXPECT_EQ(Enter(Post("uc/v1/user/bind_connect", ConnectFields(ann, guest))).uid, guest.uid);
    // Ann is already bound to the first guest, so a second guest cannot take her over.
    EXPECT_EQ(Post("uc/v1/user/bind_connect", ConnectFields(ann, NewGuest()))["code"].AsInt(), 4020);
    // The same person is found under a name in lower case, and signing in leads to the guest
    // account she was bound to.
    EXPECT_EQ(Connect("ann").uid, guest.uid);
    // One award of 7, although the account was bound once and signed in to again.
    EXPECT_EQ(Coins(guest), kStartingCoins + 7);
}

TEST_F(LocalServicesTest, ProgressOnlyGrowsAndABadUploadChangesNothing)
{
    const User ann = NewGuest();
    Sync(ann, R"([["0", 900, 8, 2]])", 1);
    // Each column keeps its own maximum: 900 over 500, 10 over 8 and 2 over 1 make the row 0, 900,
    // 10, 2.
    Data(ann, "syncData", R"({"syncData": {"levelInfoData": [["0", 500, 10, 1]], "levelUnlocked": 0, "cityUnlocked": 0,
        "nextCityUnlockTime": 0}, "analyticsDataFree": {"1": {"2": [3, 95]}}, "levelSuccessTimes": {"1": 4}})");
    Data(ann, "syncTutorialData", R"({"tutorialStep": 6, "tutorialUnlock": 0, "missionTutorialStep": 0})");
    Data(ann, "syncTutorialData", R"({"tutorialStep": 0, "tutorialUnlock": 1, "missionTutorialStep": 0})");
    Data(ann, "syncAchievement", R"({"achievementData": [5, 9]})");
    // Achievements merge place by place, and the longer list adds its tail: 5, 9 and 5, 7, 6, 1
    // give 5, 9, 6, 1.
    Data(ann, "syncAchievement", R"({"achievementData": [5, 7, 6, 1]})");
    // The first row alone would raise the score to 9999. The second has level -1, and the whole
    // upload is refused with it.
    EXPECT_EQ(Error(ann, "syncData", R"({"syncData": {"levelInfoData": [["0", 9999, 10, 2], ["-1", 1, 1, 1]]}})"),
              9001);

    const Json player = Data(ann, "refreshPlayerInfo");
    EXPECT_EQ(player["levelUnlocked"].AsInt(), 1);
    EXPECT_EQ(player["levelInfoData"], Parse("[[0, 900, 10, 2]]"));
    EXPECT_EQ(player["tutorialData"], Parse(R"({"tutorialStep": 6, "tutorialUnlock": 1, "missionTutorialStep": 0})"));
    EXPECT_EQ(player["achievementData"], Parse("[5, 9, 6, 1]"));
    EXPECT_EQ(player["levelSuccessTimes"], Parse("[0, 4]"));
    EXPECT_EQ(player["analyticsData"]["timeUpProcess"].AsInt(), 95);
}

TEST_F(LocalServicesTest, AchievementProgressIsKeptWholeBeyondThirtyTwoBits)
{
    const User ann = NewGuest();
    // 5,000,000,000 is more than the 4,294,967,295 that 32 bits can hold. The restart makes sure
    // that the stored value is whole too, not just the one in memory.
    Data(ann, "syncAchievement", R"({"achievementData": [1, 5000000000, 2, 3]})");
    Restart();
    EXPECT_EQ(Data(ann, "refreshPlayerInfo")["achievementData"], Parse("[1, 5000000000, 2, 3]"));
}

TEST_F(LocalServicesTest, AnOrderCostsTheTablesPriceOnceOrNothing)
{
    const User ann = NewGuest();
    const Json life = Table("consume_data").Items().back();
    const auto consume = [&life](std::string_view oid) {
        // The price of 1 sent by the client is not the one charged, as the balance below follows
        // the table.
        return fmt::format(R"({{"id": {}, "subId": {}, "bucks": 1, "oid": "{}"}})", life["id"].AsString(),
                           life["sub_id"].AsInt(), oid);
    };
    const int left = kStartingCoins - life["bucks"].AsInt();

    EXPECT_EQ(Data(ann, "consumeBucks", consume("a"))["bucks"].AsInt(), left);
    // The same order id again gives the same balance, so a client may repeat an order whose reply
    // it lost.
    EXPECT_EQ(Data(ann, "consumeBucks", consume("a"))["bucks"].AsInt(), left);
    EXPECT_EQ(Error(ann, "buyItem", R"({"id": "30004", "idx": 2, "bucks": 1, "oid": "b"})"), 4004);
    EXPECT_EQ(Error(ann, "buyItem", R"({"id": "30001", "idx": 3, "bucks": 1, "oid": "c"})"), 6002);

    // Status 0 marks the order that went through, 1 those that did not. Being told so also closes
    // "late": when that order arrives afterwards it is refused, so a client that gave it up is not
    // charged for it.
    const Json settled = Data(ann, "orderStatus", R"({"oids": "a,b,late", "finishOidList": "a"})");
    EXPECT_EQ(settled, Parse(R"({"statusList": [{"oid": "a", "status": 0}, {"oid": "b", "status": 1},
                                                {"oid": "late", "status": 1}], "finishedOrderList": ["a"]})"));
    EXPECT_EQ(Error(ann, "consumeBucks", consume("late")), 6002);
    EXPECT_EQ(Coins(ann), left);
}

TEST_F(LocalServicesTest, BoostersGrowDearerWithTheLevel)
{
    const User ann = NewGuest();
    const Json item = Table("item_data")[0];
    // Twice level_growth makes two steps of growth. amount reads the second number of a list
    // because the order below has idx 1.
    Sync(ann, "[]", 2 * item["level_growth"].AsInt());
    const auto amount = [&item](const char* column) { return std::stoi(Split(item[column].AsString(), ',')[1]); };

    const Json reply = Data(ann, "buyItem", fmt::format(R"({{"id": {}, "idx": 1, "oid": "a"}})", item["id"].Dump()));

    EXPECT_EQ(reply["bucks"].AsInt(), kStartingCoins - amount("price") - 2 * amount("price_growth"));
}

TEST_F(LocalServicesTest, AGateTellsItsTimeOnlyWhileThePlayerWaitsAndIsPaidForOnce)
{
    const User ann = NewGuest();
    int gateLevel = 0;
    // Looks for the first level of city 2 or later, where the player stands before a gate.
    for (const Json levels = Table("level_data"); levels[gateLevel]["city"].AsInt() < 2;)
        ++gateLevel;

    Sync(ann, "[]", 1, 111);
    EXPECT_FALSE(Data(ann, "refreshPlayerInfo").Has("nextCityUnlockTime"));
    Sync(ann, "[]", gateLevel, 999);
    // An older state uploaded late neither takes the player back from the gate nor replaces its
    // time of 999.
    Sync(ann, "[]", 1, 111);
    EXPECT_EQ(Data(ann, "refreshPlayerInfo")["nextCityUnlockTime"].AsInt(), 999);

    // x is named twice and counts once, so the two tokens take 2 coins off the price, whatever
    // friendCount claims.
    Data(ann, "saveRecievedCityFriendTickets", R"({"city": 2, "tokens": "x,y,x"})");
    Data(ann, "unlockCity", R"({"city": 2, "friendCount": 3, "oid": "a"})");
    // The city is already open, so a new order id does not charge for it again.
    Data(ann, "unlockCity", R"({"city": 2, "friendCount": 3, "oid": "b"})");
    // Order "a" was spent on city 2, so it neither opens city 3 nor costs anything. The reply
    // still shows the player as he stands.
    const Json player = Data(ann, "unlockCity", R"({"city": 3, "friendCount": 0, "oid": "a"})");
    EXPECT_EQ(player["bucks"].AsInt(), kStartingCoins - Table("city_data")[2]["unlock_coins"].AsInt() + 2);
    EXPECT_EQ(player["cityUnlocked"].AsInt(), 2);
}

TEST_F(LocalServicesTest, AReceiptIsCreditedOnce)
{
    const User ann = NewGuest();
    const User bo = NewGuest();
    const std::string payId = StartPayment(ann);

    EXPECT_EQ(
        Pay(ann, "finish_payment", payId, R"({"orderId": "1", "productId": "bag", "signature": ""})")["code"].AsInt(),
        3);
    EXPECT_EQ(Pay({ann.uid, "stale"}, "finish_payment", payId, Receipt("1"))["code"].AsInt(), 9999);
    EXPECT_EQ(Pay(bo, "finish_payment", payId, Receipt("1"))["code"].AsInt(), 3);

    const Json credit = Parse(R"({"payBucks": 60, "giftBucks": 15, "newBucks": 175, "usdPrice": 2.99, "payTimes": 1})");
    // The new balance is 100 + 60 + 15 = 175, the gift being due as the account has just been
    // made.
    EXPECT_EQ(Pay(ann, "finish_payment", payId, Receipt("1"))["data"], credit);
    // A repeated finish gets the first answer again, payTimes 1 included, and adds nothing.
    EXPECT_EQ(Pay(ann, "finish_payment", payId, Receipt("1"))["data"], credit);
    // A credited receipt cannot be attached to another payment, not even one of the same player.
    EXPECT_EQ(Pay(ann, "finish_payment", StartPayment(ann), Receipt("1"))["code"].AsInt(), 3);
    EXPECT_EQ(Pay(bo, "unfinished_payment", "", Receipt("1"))["code"].AsInt(), 3);

    Pay(bo, "unfinished_payment", "", Receipt("2"));
    Pay(bo, "unfinished_payment", "", Receipt("2"));
    EXPECT_EQ(Coins(ann), 175);
    // Without a payment opened beforehand there is no gift, and the receipt handed in twice counts
    // once: 100 + 60.
    EXPECT_EQ(Coins(bo), 160);
    EXPECT_EQ(Data(bo, "refreshPlayerInfo")["isPay"].AsInt(), 1);
}

TEST_F(LocalServicesTest, OnlyThePlayerWhoOpenedThePaymentRedeemsItsReceipt)
{
    const User ann = NewGuest();
    const User bo = NewGuest();
    const std::string payId = StartPayment(ann);
    const std::string receipt = Receipt("1", payId);
    Json forged = Parse(receipt);
    // Now the receipt names a payment of Bo's, but its signature was made for Ann's.
    forged.Set("payId", StartPayment(bo));

    EXPECT_EQ(Pay(bo, "unfinished_payment", "", receipt)["code"].AsInt(), 3);
    EXPECT_EQ(Pay(bo, "finish_payment", StartPayment(bo), receipt)["code"].AsInt(), 3);
    EXPECT_EQ(Pay(bo, "unfinished_payment", "", forged.Dump())["code"].AsInt(), 3);
    EXPECT_EQ(Pay(ann, "finish_payment", StartPayment(ann), receipt)["code"].AsInt(), 3);

    const Json credit = Parse(R"({"payBucks": 60, "giftBucks": 15, "newBucks": 175, "usdPrice": 2.99, "payTimes": 1})");
    // The receipt itself names the payment, so Ann gets the gift even though the form leaves payId
    // empty. Finishing the payment afterwards finds the same credit.
    EXPECT_EQ(Pay(ann, "unfinished_payment", "", receipt)["data"], credit);
    EXPECT_EQ(Pay(ann, "finish_payment", payId, receipt)["data"], credit);
    EXPECT_EQ(Coins(bo), kStartingCoins);
}

TEST_F(LocalServicesTest, TheOfferEndsByTheServersClockAndComesBack)
{
    const std::int64_t joined = m_now;
    const User ann = NewGuest();

    m_now += 2 * kHour;
    // Exactly 2 hours after joining the offer is over, and the coins come without the gift.
    EXPECT_EQ(Pay(ann, "finish_payment", StartPayment(ann), Receipt("1"))["data"]["giftBucks"].AsInt(), 0);
    m_now += 23 * kHour;
    // At 25 hours the second window is open: it began at 24 and runs for 2, so it ends at 26.
    EXPECT_EQ(Data(ann, "refreshPlayerInfo")["rechargeAct"]["actEndTime"].AsLong(), joined + 26 * kHour);
}

TEST_F(LocalServicesTest, AnAdWallRewardNeedsItsKeyAndCountsOnce)
{
    const User ann = NewGuest();
    const std::string key = Md5Hex(fmt::format("{}5{}77", ann.uid, Setting("adwallSalt")));
    const auto reward = [&key](int coins) {
        return fmt::format(R"({{"ts": 77, "addBucks": {}, "key": "{}"}})", coins, key);
    };

    // The key was made for 5 coins, so a claim of 500 does not fit it.
    EXPECT_EQ(Error(ann, "adwallAddBucks", reward(500)), 9001);
    Data(ann, "adwallAddBucks", reward(5));
    // The same reward sent twice adds its 5 coins once.
    Data(ann, "adwallAddBucks", reward(5));
    EXPECT_EQ(Coins(ann), kStartingCoins + 5);
}

TEST_F(LocalServicesTest, OnlyWantedReplaysAreKeptAndOnlyForTheirPlayer)
{
    m_settings.Set("replayLevels", Json::Array({4}));
    Restart();
    const User ann = NewGuest();

    EXPECT_EQ(Data(ann, "getCurrReplayConfig")["replayConfig"], Json::Array({4}));
    EXPECT_EQ(Error(ann, "uploadReplay", R"({"levelId": 5, "playClicks": 1, "playTime": 2, "replayData": "r"})"), 6002);
    Data(ann, "uploadReplay", R"({"levelId": 4, "playClicks": 1, "playTime": 2, "replayData": "r"})");
    EXPECT_EQ(Data(ann, "getReplay", R"({"replayId": 1})")["replayData"].AsString(), "r");
    // The replay exists, but another player gets the refusal, not the data.
    EXPECT_EQ(Error(NewGuest(), "getReplay", R"({"replayId": 1})"), 6002);
}

TEST_F(LocalServicesTest, FriendsSeeEachOthersScoresAndGiveOnceADay)
{
    const User ann = Connect("Ann");
    const User bo = Connect("Bo");
    Sync(bo, R"([["0", 900, 10, 0]])", 1);
    // A stranger's higher score, which must not push Bo's 900 out of the friends' best.
    Sync(NewGuest(), R"([["0", 5000, 10, 0]])", 1);

    const Json player = Data(ann, "refreshPlayerInfo");
    EXPECT_EQ(player["listFriendInfo"], Json::Array({Json::Object({{"sdkId", bo.person}, {"levelUnlocked", 1}})}));
    EXPECT_EQ(player["listFriendLevelMaxScore"], Json::Array({900}));
    EXPECT_EQ(Data(ann, "getLevelRanking", R"({"levelId": 0})")["rankList"],
              Json::Array({Json::Object({{"sdkId", bo.person}, {"score", 900}, {"ts", m_now.load()}})}));

    Data(ann, "saveGiftSent", R"({"tokens": "x"})");
    EXPECT_EQ(Data(ann, "checkGiftSent", R"({"tokens": "x,y"})")["tokenNoSentList"], Json::Array({"y"}));
    EXPECT_EQ(Data(ann, "refreshPlayerInfo")["tokenGiftSentList"], Json::Array({"x"}));
    // Only the day in the header moves on, not the server's clock, and x may be given to again.
    m_day = "20260302";
    EXPECT_EQ(Data(ann, "checkGiftSent", R"({"tokens": "x,y"})")["tokenNoSentList"].Size(), 2u);

    Data(ann, "saveFriendTicket", R"({"city": 2, "tokens": "x,y"})");
    EXPECT_EQ(Data(ann, "getSentFriendTickets", R"({"city": 2})")["friendTicketInfo"],
              Parse(R"({"city": 2, "tokenList": ["x", "y"]})"));
}

TEST_F(LocalServicesTest, ARequestTravelsAndOnlyItsRecipientDeletesItOnce)
{
    const User ann = Connect("Ann");
    const User bo = Connect("Bo");
    const std::string ticket = Table("facebook_object")[0]["ticket_2"].AsString();
    const auto ask = [&](const std::string& token, const std::string& to) {
        return Post("social/apprequests",
                    {{"access_token", token}, {"action_type", "askfor"}, {"object_id", ticket}, {"to", to}});
    };

    EXPECT_TRUE(ask("forged", bo.person).Has("error"));
    // One unknown recipient spoils the whole request. The single request found below shows that Bo
    // did not get a part of it.
    EXPECT_TRUE(ask(ann.token, bo.person + ",42").Has("error"));
    EXPECT_TRUE(ask(ann.token, bo.person).Has("request"));

    const Json requests = Graph(bo, "me/apprequests?limit=100")["data"];
    ASSERT_EQ(requests.Size(), 1u);
    EXPECT_EQ(requests[0]["from"]["id"].AsString(), ann.person);
    EXPECT_EQ(requests[0]["object"], Json::Object({{"id", ticket}, {"type", "tessorin_pelmuk:ticket"}}));

    const std::string id = requests[0]["id"].AsString();
    // Neither the sender nor a second try by the recipient deletes anything.
    EXPECT_FALSE(Graph(ann, id, "DELETE")["success"].AsBool());
    EXPECT_TRUE(Graph(bo, id, "DELETE")["success"].AsBool());
    EXPECT_FALSE(Graph(bo, id, "DELETE")["success"].AsBool());
}

TEST_F(LocalServicesTest, ThreeRealInvitationsEarnTheAwardOnce)
{
    const User ann = Connect("Ann");
    // Everybody reports Ann as the inviter afterwards. What differs is whether Ann had sent a
    // request before that person first entered the game.
    const auto join = [&](const std::string& name, bool isInvited) {
        if (isInvited)
            Post("social/apprequests", {{"access_token", ann.token}, {"to", SocialLogin(name).person}, {"data", "1"}});
        const User guest = Connect(name);
        Data(guest, "inviteSuccess", fmt::format(R"({{"mySdkId": "{}", "inviterUid": "{}"}})", guest.person, ann.uid));
        return guest.person;
    };
    const std::string two = join("Bo", true) + "," + join("Cy", true);
    const auto claim = [&two](const std::string& third) {
        return fmt::format(R"({{"friendIds": "{},{}"}})", two, third);
    };

    EXPECT_EQ(Error(ann, "getInviteAward", claim(join("Di", false))), 6002);
    const std::string earned = claim(join("Ed", true));
    // Bo, Cy and Ed are listed. Di named Ann as the inviter too, but had no request from her.
    EXPECT_EQ(Data(ann, "getInviteInfo")["inviteAward"]["facebookIdList"].Size(), 3u);
    Data(ann, "getInviteAward", earned);
    // The repeated claim succeeds without a second award, as the balance below holds
    // invite_reward_coins once.
    const Json player = Data(ann, "getInviteAward", earned);
    EXPECT_EQ(player["inviteAward"]["isFinish"].AsInt(), 1);
    EXPECT_EQ(player["bucks"].AsInt(), kStartingCoins + Table("game_config")[0]["invite_reward_coins"].AsInt());
}

TEST_F(LocalServicesTest, SampleFriendsAreMarkedHaveScoresAndWelcomeANewcomerOnce)
{
    m_settings.Set("sampleFriends", true);
    Restart();
    Connect("Ann");
    // A second sign-in, so that welcome requests sent at each sign-in would show up twice in the
    // list below.
    const User ann = Connect("Ann");

    for (const char* list : {"me/friends", "me/invitable_friends"})
        EXPECT_THAT(Column(Graph(ann, list)["data"], "name"),
                    AllOf(Not(testing::IsEmpty()), Each(HasSubstr("(sample)"))));
    EXPECT_THAT(Column(Data(ann, "getLevelRanking", R"({"levelId": 0})")["rankList"], "sdkId"),
                testing::UnorderedElementsAreArray(Column(Graph(ann, "me/friends")["data"], "id")));
    const Json requests = Graph(ann, "me/apprequests")["data"];
    EXPECT_THAT(Column(requests, "action_type"), testing::ElementsAre("send", "send", "askfor", "turn"));
    for (const Json& request : requests.Items())
        EXPECT_NE(request.Has("object"), request.Has("data")) << request.Dump();
}

TEST_F(LocalServicesTest, APackLargerThanTheGameWouldReadIsRefused)
{
    const User ann = NewGuest();
    const TempDir content;
    std::filesystem::create_directory(content / "Data");
    std::string table = R"({"root": {"consume_data": [{"id": "10004", "sub_id": 0, "bucks": 1}]}})";
    // Padding with blanks keeps the JSON valid at 65 MiB, so its size is the only ground for
    // refusing it.
    table.resize(65 << 20, ' ');
    ASSERT_FALSE(ReplaceFile(content / "Data/consume_data.json", table));
    PublishConsumeData(content);

    testing::internal::CaptureStderr();
    const int coins = Data(ann, "consumeBucks", R"({"id": 10004, "subId": 0, "oid": "a"})")["bucks"].AsInt();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("data_consume_data is refused"));
    const Json prices = Table("consume_data");
    const auto& rows = prices.Items();
    const auto life = std::ranges::find_if(rows, [](const Json& row) { return row["id"] == Json("10004"); });
    ASSERT_NE(life, rows.end());
    EXPECT_EQ(coins, kStartingCoins - (*life)["bucks"].AsInt());
}

// The game gives up a whole update when it refuses one of its tables, so the servers then price from every built-in
// table, and from the published ones again once they are mended.
TEST_F(LocalServicesTest, PublishedTablesThatTheGameRefusesGiveWayToTheBuiltInOnesTogether)
{
    const User ann = NewGuest();
    // Measures the price as the difference of two balances, so it shows what was really charged
    // and not what a reply says.
    const auto buy = [&](std::string_view oid) {
        const int before = Coins(ann);
        const Json reply =
            Command(Header(ann), "buyItem", fmt::format(R"({{"id": "30002", "idx": 0, "oid": "{}"}})", oid));
        EXPECT_EQ(reply["error"].AsInt(), 0) << reply.Dump();
        return before - Coins(ann);
    };
    const auto life = [&](std::string_view oid) {
        const int before = Coins(ann);
        Data(ann, "consumeBucks", fmt::format(R"({{"id": 10004, "subId": 0, "oid": "{}"}})", oid));
        return before - Coins(ann);
    };
    const int boosterPrice = buy("shipped booster");
    const int lifePrice = life("shipped life");
    // The published prices will be 2 and 1. Built-in prices equal to them would let the later
    // comparisons pass without proving anything.
    ASSERT_GT(boosterPrice, 2);
    ASSERT_GT(lifePrice, 1);

    const TempDir content;
    const auto write = [&](const std::string& table, const Json& document) {
        std::filesystem::create_directories(content / "Data");
        ASSERT_FALSE(ReplaceFile(content / "Data" / (table + ".json"), document.Dump()));
    };
    write("consume_data", Edited("consume_data", "10004", Json::Object({{"bucks", 1}})));
    // A price of one number where the game reads a list of them.
    write("item_data", Edited("item_data", "30002", Json::Object({{"price", 2}})));
    PublishTables(content, "Data/item_data Data/consume_data");

    testing::internal::CaptureStderr();
    EXPECT_EQ(buy("refused booster"), boosterPrice);
    // The published consume_data has no error of its own, but falls back together with item_data.
    EXPECT_EQ(life("refused life"), lifePrice);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(R"(the published tables are refused, as the game refuses them (Table item_data, row )"));

    write("item_data", Edited("item_data", "30002", Json::Object({{"price", "2,5,7"}})));
    PublishTables(content, "Data/item_data");
    // idx 0 takes the first number of the list 2,5,7.
    EXPECT_EQ(buy("mended booster"), 2);
    // Only item_data was published again. The consume_data from before was kept and now counts.
    EXPECT_EQ(life("mended life"), 1);

    // Well formed, but without the prices of a mission's skip, which the game asks for by id.
    Json prices = Table("consume_data");
    for (std::size_t row = 0; row < prices.Size(); ++row)
    {
        if (prices[row]["id"] == Json("10004"))
            prices.Edit(row).Set("bucks", 3);
        // Renaming the row takes id 10003 out of the table but leaves its form intact. The life's
        // price of 3 would show if the table were accepted all the same.
        if (prices[row]["id"] == Json("10003"))
            prices.Edit(row).Set("id", "19999");
    }
    write("consume_data", Json::Object({{"root", Json::Object({{"consume_data", prices}})}}));
    PublishTables(content, "Data/item_data Data/consume_data");
    testing::internal::CaptureStderr();
    EXPECT_EQ(life("life without the skip's row"), lifePrice);
    EXPECT_EQ(buy("booster without the skip's row"), boosterPrice);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("(Table consume_data has no row with \"id\" 10003"));
}

// The game gives up an update whose pair counts the levels do not hold, and keeps one whose layouts come with them.
TEST_F(LocalServicesTest, PublishedPairCountsStandOnlyWithLayoutsThatHoldThem)
{
    const User ann = NewGuest();
    const auto life = [&](std::string_view oid) {
        const int before = Coins(ann);
        Data(ann, "consumeBucks", fmt::format(R"({{"id": 10004, "subId": 0, "oid": "{}"}})", oid));
        return before - Coins(ann);
    };
    const int lifePrice = life("shipped life");
    ASSERT_GT(lifePrice, 1);

    const TempDir content;
    std::filesystem::create_directories(content / "Data");
    std::filesystem::create_directories(content / "Level");
    Json counts = Table("level_pairs_count");
    // Claims 2 pairs for the first level, which its built-in layout does not have.
    counts.Edit(std::size_t{0}) = Json(2);
    ASSERT_FALSE(ReplaceFile(content / "Data/level_pairs_count.json",
                             Json::Object({{"root", Json::Object({{"level_pairs_count", counts}})}}).Dump()));
    ASSERT_FALSE(ReplaceFile(content / "Data/consume_data.json",
                             Edited("consume_data", "10004", Json::Object({{"bucks", 1}})).Dump()));
    PublishTables(content, "Data/level_pairs_count Data/consume_data");
    testing::internal::CaptureStderr();
    EXPECT_EQ(life("counts that the first level does not hold"), lifePrice);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("(the level tables do not fit level 0)"));

    // 2 pairs are 4 tiles, so the layout lists 4 positions. The file level1 belongs to the level
    // that the message above calls level 0.
    ASSERT_FALSE(ReplaceFile(content / "Level/level1.json",
                             R"({"tiles": [{"type": "a1", "pairs": 2}], "positions": [[0, 0, 0], [0, 0, 2], )"
                             R"([0, 0, 4], [0, 0, 6]]})"));
    PublishTables(content, "Data/level_pairs_count Data/consume_data Level/level1");
    EXPECT_EQ(life("counts with a layout that holds them"), 1);
}

TEST_F(LocalServicesTest, APublishedUpdateIsAnnouncedServedAndSetsThePrices)
{
    const auto appStart = [this] { return Post("ac/v1/app/app_start", {{"version", "1.80"}})["data"]; };
    const User ann = NewGuest();
    Data(ann, "consumeBucks", R"({"id": 10004, "subId": 0, "oid": "before"})");
    // Read after a purchase at the built-in price, so the difference below is the published price
    // alone.
    const int coins = Coins(ann);
    EXPECT_FALSE(appStart().Has("resources"));

    const TempDir content;
    std::filesystem::create_directory(content / "Data");
    ASSERT_FALSE(ReplaceFile(content / "Data/consume_data.json",
                             Edited("consume_data", "10004", Json::Object({{"bucks", 1}})).Dump()));
    PublishConsumeData(content, "--alert-version 2");

    const Json entry = appStart()["resources"][0];
    const std::string configuration = Fetch(HttpRequest::Get(entry["url"].AsString())).body;
    // The same rule that the game checks: the digest of the configuration followed by the salt.
    EXPECT_EQ(entry["md5"].AsString(), Md5Hex(configuration + Setting("resourceSalt")));
    EXPECT_EQ(entry["alertVersion"].AsInt(), 2);
    const Json packs = Parse(configuration);
    for (const Json& pack : packs["content"].Items())
        EXPECT_EQ(Md5Hex(Fetch(HttpRequest::Get(packs["uh"].AsString() + pack["file"].AsString())).body),
                  pack["md5"].AsString());
    // The services charge the published price of 1 without having been restarted.
    EXPECT_EQ(Data(ann, "consumeBucks", R"({"id": 10004, "subId": 0, "oid": "after"})")["bucks"].AsInt(), coins - 1);

    // %2F is an encoded slash, so the decoded name would lead out of the packs folder to the
    // database.
    EXPECT_EQ(Fetch(HttpRequest::Get(Url("files/packs/..%2Fservices.db"))).status, 404);
    // The help page is the one that the game shows without services.
    const std::string helpPage = ReadFile(Resources::Instance().ContentFolder() / "Help/index.html").value();
    EXPECT_EQ(Fetch(HttpRequest::Get(appStart()["servers"][0]["noticeUrl"].AsString())).body, helpPage);
}

} // namespace
