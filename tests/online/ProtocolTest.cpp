/*
 * Runs the client's calls against scripted servers and checks what is sent, what each reply leads
 * to and what is kept on disk. Game server commands go through HttpClient and carry a signed
 * header, while user and start-up calls go through UserCenter and AppCenter as forms. Handlers
 * write what they hear into a list, and Outcome runs frames, then returns the list and empties it.
 * The constructor logs in; after a Restart a test has to call Connect and LogIn again before it
 * uses the servers.
 */
#include "data/records/AccountBaseInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/save/MD5Warpper.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Lzma.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/Settings.h"
#include "framework/assets/SaveFile.h"
#include "framework/time/Watch.h"
#include "online/OnlineTest.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"
#include "online/server/HttpClient.h"
#include "online/server/ServerConfig.h"

#include <fmt/core.h>

using engine::Json;
using engine::Crypto::Md5Hex;
using namespace OstCommon;
using namespace testing;

namespace
{

using State = ConsumeOrder::OrderState;

// Every member here is one that the start-up reply must have: a test removes each in turn and
// expects a failure. An optional member would break it, so those are added with Set where needed.
constexpr const char* kAppStartData =
    R"({"updateState":0,"newVersion":1.8,"marketUrl":"","downloadUrl":"https://d.example/",
    "evaluateUrl":"","ucUrl":"http://127.0.0.1/u/","payUrl":"http://127.0.0.1/p/","csUrl":"","ads":{"video":1,"wall":0},
    "servers":[{"serverId":1,"subServerId":7,"name":"seven","url":"http://127.0.0.1/7/"},
               {"serverId":1,"subServerId":9,"name":"nine","url":"http://127.0.0.1/9/"}]})";

// Digests are computed from the configured text, so a changed setting does not break the tests.
std::string Salt(std::string_view name)
{
    return Vantrel::Settings::Instance().Text(name);
}

class ProtocolTest : public OnlineTest
{
protected:
    ProtocolTest() { LogIn(); }

    static void LogIn()
    {
        AppCenter::Instance().Init("http://127.0.0.1/a/", "agent", "channel");
        AppCenter::Instance().SetCurrentServer(Parse(R"({"serverId":1,"subServerId":1,"url":"http://127.0.0.1/g/"})"));
        UserCenter::Instance().Init("http://127.0.0.1/u/", Json::Object());
        // The uid is too large for 32 bits, so a narrowing anywhere on its way shows up in the
        // comparisons.
        UserCenter::Instance().SetLogin(Parse(R"({"uid":5000000042,"sk":"SECRET-key"})"));
    }

    // The handlers note what they hear.
    HttpManager::SuccessHandler Ok()
    {
        return [this](const Json& data) { heard.push_back("ok " + data.Dump()); };
    }
    auto Fail()
    {
        // Takes any further arguments, so it fits failure handlers with different parameter lists.
        return [this](int code, auto&&...) { heard.push_back(fmt::format("fail {}", code)); };
    }
    std::string Outcome()
    {
        RunFrames();
        // Takes the notes out of the list, so the next Outcome reports only what came after this
        // one.
        return engine::Join(std::exchange(heard, {}), "; ");
    }

    std::string AppStart(const Json& data)
    {
        servers.AnswerText("app_start", Json::Object({{"code", 0}, {"data", data}}).Dump());
        AppCenter::Instance().AppStart("1.80", 1, Ok(), Fail());
        return Outcome();
    }

    static ConsumeInfo& Journal() { return CurrentAccount().mConsumeInfo(); }

    std::vector<std::string> heard;
};

TEST_F(ProtocolTest, GameServerHeaderIsOrderedAndSigned)
{
    servers.AnswerPacked("getLevelRanking", R"({"error":0})");
    HttpClient::GetLevelRanking(3, Ok(), Fail(), false);
    // Nothing may be heard inside the call itself; the answer comes with the frames. A reply
    // without data is a success with null.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Outcome(), "ok null");

    EXPECT_EQ(servers.Last("getLevelRanking").url, "http://127.0.0.1/g/api/getLevelRanking");
    const Json body = servers.LastBody("getLevelRanking");
    const Json& header = body["header"];
    // The keys are joined in the order in which they were sent, so a moved, missing or extra key
    // fails the comparison.
    std::vector<std::string> keys;
    for (const Json::Member& member : header.Members())
        keys.push_back(member.key);
    EXPECT_EQ(engine::Join(keys, " "), "whiteVersion deviceId mac deviceType osType osVersion resolution locale "
                                       "localeZone agent channel uid sk ts pk prefVersion cliTime kickVersion");
    EXPECT_EQ(header["uid"].AsLong(), 5000000042);
    EXPECT_EQ(header["ts"].AsLong(), 639079632000000000);
    // The signature is the MD5 of the digits of ts followed by the salt, so both must come from
    // the same moment.
    EXPECT_EQ(header["pk"].AsString(), Md5Hex("639079632000000000" + Salt("requestSalt")));
    EXPECT_EQ(header["cliTime"].AsString(), "20260301");
    EXPECT_EQ(body["command"].Dump(), R"({"levelId":3})");

    servers.AnswerPacked("adwallAddBucks", R"({"error":0})");
    HttpClient::AdwallAddBucks(42, 7, {}, {}, false);
    // The digest covers the two arguments written one after the other, "42" and "7", then the salt
    // and the time.
    EXPECT_EQ(servers.LastBody("adwallAddBucks")["command"]["key"].AsString(),
              Md5Hex("427" + Salt("adwallSalt") + "639079632000000000"));
}

TEST_F(ProtocolTest, EveryGameServerReplyEndsInOneHandler)
{
    using engine::Lzma::CompressFrame;
    const std::string sound = CompressFrame(R"({"error":0,"data":{"bucks":12345678,"more":"some more to cut off"}})");
    // Success needs a numeric error of 0 and, if data is there, an object. An error code from the
    // server, such as 4004, reaches the handler unchanged. Whatever cannot be read as a reply,
    // from half a compressed frame to a web page, ends in -1.
    const std::pair<std::string, const char*> cases[] = {
        {CompressFrame(R"({"error":0,"data":{"bucks":1}})"), R"(ok {"bucks":1})"},
        {CompressFrame(R"({"error":4004})"), "fail 4004"},
        {CompressFrame(R"({"data":{}})"), "fail -1"},
        {CompressFrame(R"({"error":"0","data":{}})"), "fail -1"},
        {CompressFrame(R"({"error":0,"data":"no player"})"), "fail -1"},
        {CompressFrame("[0]"), "fail -1"},
        {CompressFrame(R"({"error":0,)"), "fail -1"},
        {sound.substr(0, sound.size() / 2), "fail -1"},
        {"<html>Log in to this hotspot</html>", "fail -1"},
        {"", "fail -1"}};
    for (const auto& [body, expected] : cases)
    {
        servers.AnswerText("refreshPlayerInfo", body);
        HttpClient::RefreshPlayerInfo(Ok(), Fail(), false);
        EXPECT_EQ(Outcome(), expected) << PrintToString(body);
    }

    // The time is taken over even from a reply that reports an error, and empty handlers are
    // allowed.
    servers.AnswerPacked("refreshPlayerInfo", R"({"error":5001,"timestamp":1700000000000})");
    HttpClient::RefreshPlayerInfo({}, {}, false);
    RunFrames();
    EXPECT_EQ(Vantrel::Watch::Instance().TimeStamp(), 1700000000000);
}

TEST_F(ProtocolTest, CommandWithoutUserOrServerFailsLater)
{
    // The first command lacks a user and the second a server. Both fail with -1 in a later frame,
    // not within the call, and no request goes out.
    UserCenter::Instance().Logout();
    HttpClient::GetInviteInfo(Ok(), Fail(), false);
    LogIn();
    AppCenter::Instance().SetCurrentServer({});
    HttpClient::GetInviteInfo(Ok(), Fail(), false);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Outcome(), "fail -1; fail -1");
    EXPECT_THAT(servers.Names(), IsEmpty());
}

TEST_F(ProtocolTest, SilentServersAreGivenUpOnceFifteenSecondsHaveBeenSummed)
{
    for (const char* name : {"getInviteInfo", "register_guest"})
    {
        servers.AnswerText(name, "");
        servers.LoseReply(name);
    }
    HttpClient::GetInviteInfo(Ok(), Fail(), false);
    UserCenter::Instance().UserRegisterGuest(Ok(), Fail());

    // With frames of one second, nothing is heard after 16 and both calls have failed after the
    // 17th.
    RunFrames(16, 1);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(1, 1);
    EXPECT_EQ(heard.size(), 2u);
    // Runs twenty more frames, so a call that failed a second time would show here.
    EXPECT_EQ(Outcome(), "fail -1; fail -1");
}

TEST_F(ProtocolTest, ConfirmedOrdersTravelUntilAcknowledged)
{
    servers.AnswerPacked("buyItem", R"({"error":0,"data":{"bucks":5}})");
    servers.AnswerPacked("consumeBucks", R"({"error":0,"data":{}})");
    HttpClient::BuyItem("30001", 2, 1, 20, {}, {}, false);
    HttpClient::ConsumeBucks(10004, 0, 1, 9, "lives", {}, {}, false);
    const Json purchase = servers.LastBody("buyItem")["command"];
    const std::string first = purchase["oid"].AsString();
    const std::string second = servers.LastBody("consumeBucks")["command"]["oid"].AsString();
    // No order has been confirmed yet, so the list of finished orders is left out rather than sent
    // empty.
    EXPECT_FALSE(purchase.Has("finishOidList"));
    // The journal counts the goods themselves, which is none of the numbers passed to BuyItem.
    EXPECT_EQ(Journal().Find(first)->Count(), 5);
    RunFrames();

    // An acknowledgement that was meant for a replaced account counts for nothing.
    servers.AnswerPacked("getInviteInfo", R"({"error":0,"data":{"finishedOrderList":[7,")" + first + R"("]}})");
    HttpClient::GetInviteInfo(Ok(), Fail(), false);
    // Raises the account version while the request is under way. Its reply then ends in -9999, and
    // the acknowledgement in it is not applied.
    HttpClient::AccoutRequestVersionIncrease();
    EXPECT_EQ(Outcome(), "fail -9999");

    HttpClient::GetInviteInfo({}, {}, false);
    // Both confirmed orders are sent again because the server has not validly acknowledged either.
    // This reply names the first, which leaves the journal; the number 7 in its list is passed
    // over.
    EXPECT_EQ(servers.LastBody("getInviteInfo")["command"]["finishOidList"].AsString(), first + "," + second);
    RunFrames();
    EXPECT_EQ(Journal().GetGuidsByState(State::Confirmed), second);
}

TEST_F(ProtocolTest, AnOrderIsConfirmedOnDiskTogetherWithItsGoods)
{
    // The file name is derived from the uid and the record's name, so the test can read the raw
    // file.
    const std::string journal = MD5Warpper::Encrypt(CurrentAccount().mAccountBaseInfo().UidString() + "ConsumeInfo");
    std::vector<std::string> saved;
    // Runs as the success handler. On entry the disk must still show the order as pending, and
    // saving the goods must write the confirmation with them. If the two were written apart, a
    // crash in between could lose the goods or deliver them twice.
    const auto deliver = [&](const Json&) {
        saved.push_back(OnDisk(journal));
        CurrentAccount().Save(SaveMask::PlayerItems);
        saved.push_back(OnDisk(journal));
    };
    servers.AnswerPacked("buyItem", R"({"error":0,"data":{"bucks":5}})");
    HttpClient::BuyItem("30001", 0, 1, 20, deliver, {}, false);
    const std::string pending = OnDisk(journal);
    RunFrames();

    EXPECT_THAT(saved, ElementsAre(pending, AllOf(Ne(pending), Eq(OnDisk(journal)))));
}

TEST_F(ProtocolTest, UnansweredOrdersAreSettledOnceAfterARestart)
{
    // Refused requests fail, but the server may still have carried them out, so the orders stay
    // pending and are asked about later.
    servers.Refuse("buyItem");
    servers.Refuse("consumeBucks");
    servers.Refuse("unlockCity");
    HttpClient::BuyItem("30004", 1, 1, 20, Ok(), Fail(), false);
    HttpClient::ConsumeBucks(10004, 0, 1, 9, "lives", Ok(), Fail(), false);
    HttpClient::UnlockCity(2, 20, 0, 1, Ok(), Fail(), false);
    EXPECT_EQ(Outcome(), "fail -1; fail -1; fail -1");

    Restart();
    Connect();
    LogIn();
    // The ids are expected in the order of the calls above, which is what the indexes in the reply
    // rely on.
    const std::vector<std::string> oids = engine::Split(Journal().GetGuidsByState(State::Pending), ',');
    ASSERT_EQ(oids.size(), 3u);
    const int owned = CurrentAccount().mPlayerItems().GetItemCount("30004");
    // Status 0 delivers the first order and confirms it; the repeated 0 and the later 1 for the
    // same id change nothing. Status 1 takes the second order off the journal. The third has no
    // status and stays pending, and the bare number and the unknown id are skipped.
    servers.AnswerPacked("orderStatus", fmt::format(R"({{"error":0,"data":{{"statusList":[{{"oid":"{0}","status":0}},
        {{"oid":"{0}","status":0}},{{"oid":"{0}","status":1}},{{"oid":"{1}","status":1}},{{"oid":"{2}"}},3,
        {{"oid":"unknown","status":0}}]}}}})",
                                                    oids[0], oids[1], oids[2]));
    Journal().CheckOrderStatus();
    // Asks twice on purpose: the goods must still be handed out once.
    Journal().CheckOrderStatus();
    RunFrames();

    // Starts again before the checks, so they see what was saved and not what was in memory.
    Restart();
    EXPECT_EQ(CurrentAccount().mPlayerItems().GetItemCount("30004"), owned + 3);
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().MaxLives(), 8);
    EXPECT_EQ(Journal().GetGuidsByState(State::Confirmed), oids[0]);
    EXPECT_EQ(Journal().GetGuidsByState(State::Pending), oids[2]);
}

TEST_F(ProtocolTest, ServerSettingsStayUntilNewOnesCome)
{
    ServerConfig& config = ServerConfig::Instance();
    EXPECT_EQ(config.Item("kickVersion"), std::nullopt);
    config.Prase(Parse(R"({"serverConfig":{"kickVersion":"4","adMinLevel":"soon"}})"));
    // A reply without settings, or with settings that are no object, must not clear those already
    // held.
    config.Prase(Parse(R"({"bucks":1})"));
    config.Prase(Parse(R"({"serverConfig":7})"));
    // The server sends numbers as text: "4" reads as 4, while "soon" gives no value, so a caller
    // can fall back on its own.
    EXPECT_EQ(config.IntItem("kickVersion"), 4);
    EXPECT_EQ(config.IntItem("adMinLevel"), std::nullopt);
}

TEST_F(ProtocolTest, BindingSendsItsFieldsInOrderWithTheDigest)
{
    servers.AnswerText("bind_connect", R"({"code":0,"data":{"uid":43,"sk":"new"}})");
    UserCenter::Instance().UserBindConnect("id", "Zoë & 麻", "token", UserType::UCUser_Facebook, 5000000042, "key", {},
                                           {});
    RunFrames();

    EXPECT_EQ(servers.Last("bind_connect").url, "http://127.0.0.1/u/uc/v1/user/bind_connect");
    // The names keep their order in a list, which the map of values would lose.
    std::vector<std::string> names;
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : servers.LastForm("bind_connect"))
    {
        names.push_back(name);
        values[name] = value;
    }
    EXPECT_EQ(engine::Join(names, " "),
              "appid agent channel mac did dtype locale localeZone advertisingId network platform osType osVersion "
              "resolution type cuid csk nickName verify subType uid sk serverId");
    EXPECT_EQ(values["nickName"], "Zoë & 麻");
    EXPECT_EQ(values["uid"], "5000000042");
    // For the digest each character outside ASCII becomes a single question mark, however many
    // bytes it takes, so the name turns into "Zo? & ?". The form itself carries the name
    // unchanged. The 3 is the user type.
    EXPECT_EQ(values["verify"], Md5Hex("id@Zo? & ?@token@3@" + Salt("verifySalt")));
    // The form was sent for the old uid, and the reply's uid then becomes the logged-in user.
    EXPECT_EQ(UserCenter::Instance().LoginedUser()->UIDString(), "43");
}

TEST_F(ProtocolTest, OnlyASoundLoginReplyChangesTheUser)
{
    // A refusal keeps the server's code. Otherwise the reply needs a code, a numeric uid and an
    // sk; without one of them it fails with -1 and the user stays.
    const std::pair<const char*, const char*> cases[] = {{R"({"code":3001,"message":"no"})", "fail 3001"},
                                                         {R"({"data":{"uid":1,"sk":"s"}})", "fail -1"},
                                                         {R"({"code":0,"data":{"uid":1}})", "fail -1"},
                                                         {R"({"code":0,"data":{"uid":"x","sk":"s"}})", "fail -1"},
                                                         {R"({"code":0})", "fail -1"},
                                                         {R"({"code":0,"da)", "fail -1"},
                                                         {"[]", "fail -1"}};
    for (const auto& [body, expected] : cases)
    {
        servers.AnswerText("guest_login", body);
        UserCenter::Instance().UserGuestLogin(1, Ok(), Fail());
        EXPECT_EQ(Outcome(), expected) << body;
    }
    // A complete reply to a password change is a success, but it is no login: its uid 1 must not
    // replace the current user.
    servers.AnswerText("modify_password", R"({"code":0,"data":{"uid":1,"sk":"s"}})");
    UserCenter::Instance().UserModifyPassword("ann", "a", "b", "b", Ok(), Fail());
    EXPECT_THAT(Outcome(), StartsWith("ok"));

    EXPECT_EQ(UserCenter::Instance().LoginedUser()->UID(), 5000000042);
}

TEST_F(ProtocolTest, NoCredentialReachesTheLog)
{
    for (const char* name : {"register_nomail", "ticket_login", "modify_password", "bind_connect"})
        servers.AnswerText(name, R"({"code":0,"data":{"uid":1,"sk":"SECRET","ticket":"SECRET","nickname":"shown"}})");
    // Cut off in the middle, so it cannot be parsed and its fields cannot be hidden by name. The
    // raw text must stay out of the log as well.
    servers.AnswerText("login", R"({"code":0,"data":{"sk":"SECRET")");
    // Puts the value inside a list, so hiding it only at the top level would not be enough.
    servers.AnswerPacked("startPayment", R"({"error":0,"data":{"list":[{"sk":"SECRET"}]}})");

    UserCenter& users = UserCenter::Instance();
    users.UserRegister("ann", "SECRET", "SECRET", "", {}, {});
    users.UserLogin("ann", "SECRET", {}, {});
    users.UserTicketLogin("SECRET", {}, {});
    users.UserModifyPassword("ann", "SECRET", "SECRET", "SECRET", {}, {});
    users.UserBindConnect("id", "id", "SECRET", UserType::UCUser_Facebook, 1, "SECRET", {}, {});
    HttpManager::Instance().Request("startPayment", Parse(R"({"sk":"SECRET","productId":"pack"})"), {}, {}, false);
    RunFrames();

    // Shows first that the requests and replies were logged at all; with an empty log the next
    // check would pass for nothing.
    EXPECT_THAT(*log, AllOf(HasSubstr("userName=ann"), HasSubstr("shown"), HasSubstr(R"("productId":"pack")")));
    EXPECT_THAT(*log, Not(HasSubstr("SECRET")));
}

TEST_F(ProtocolTest, IncompleteAppStartChangesNothing)
{
    const Json sound = Parse(kAppStartData);
    // Each round lacks exactly one member, so a failure message names the one that was not
    // required.
    for (const Json::Member& member : sound.Members())
    {
        Json data = sound;
        data.Remove(member.key);
        EXPECT_EQ(AppStart(data), "fail -1") << member.key;
    }
    EXPECT_EQ(AppStart(Json(sound).Set("servers", Parse("[3]"))), "fail -1");

    // Members that were fine in a failed reply must not be taken over either, so all the values
    // are still those from before the first call.
    EXPECT_EQ(AppCenter::Instance().UCUrl(), "");
    EXPECT_TRUE(AppCenter::Instance().AppUpdateInfo().IsNull());
}

TEST_F(ProtocolTest, TheLastServerLoggedInToIsPreferredWhileItExists)
{
    AppCenter& centre = AppCenter::Instance();
    AppStart(Parse(kAppStartData).Set("environment", 2));
    EXPECT_EQ(centre.CurrentServer()["name"].AsString(), "nine");
    AppStart(Parse(kAppStartData));
    // The second reply names no environment, so the earlier one stays, held as text although it
    // came as a number.
    EXPECT_EQ(centre.Environment(), "2");
    EXPECT_TRUE(centre.GetAdsEnable("video"));
    EXPECT_FALSE(centre.GetAdsEnable("wall"));

    // The latest two, 5 and 6, are not in the server list, so 7 is the most recent one that can be
    // preferred. After the next start only 7 and 9 remain, 7 once despite its two logins, and its
    // address comes from the new list and not from the saved entry.
    for (const int subServerId : {7, 9, 7, 5, 6})
    {
        centre.SetCurrentServer(Json::Object({{"subServerId", subServerId}, {"url", "http://127.0.0.1/old/"}}));
        centre.SaveUserLoginInfo("ann", "SECRET");
    }
    EXPECT_THAT(Vantrel::SaveFile::Load("appc.save.json").Dump(), Not(HasSubstr("SECRET")));

    centre.ClearSavedUserTicket();
    LogIn();
    EXPECT_EQ(centre.GetSavedUserTicket(), "SECRET");
    AppStart(Parse(kAppStartData));
    EXPECT_EQ(centre.LoginedServers().Size(), 2u);
    EXPECT_EQ(centre.CurrentServer()["url"].AsString(), "http://127.0.0.1/7/");
}

TEST_F(ProtocolTest, NewVersionOpensOnlyAWebAddress)
{
    // Three rounds open only two addresses: the file address is never opened, and the download
    // address is used once in place of a market address.
    for (const char* marketUrl : {"", "file:///etc/passwd", "https://store.example/"})
    {
        AppStart(Parse(kAppStartData).Set("marketUrl", marketUrl));
        AppCenter::Instance().DownloadNewVersion();
    }
    EXPECT_THAT(engine::Device::Instance().OpenedUrls(), ElementsAre("https://d.example/", "https://store.example/"));
}

TEST_F(ProtocolTest, DeviceGuidOutlastsARestart)
{
    const std::string guid = HttpUtils::GetDeviceGUID();
    Restart();
    // A GUID written with its hyphens has 36 characters.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(HttpUtils::GetDeviceGUID(), guid);
}

} // namespace
