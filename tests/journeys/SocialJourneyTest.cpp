/*
 * Plays the social features of the game through its own screens: connecting, the inbox, the friend
 * pickers, city gates, challenges and leaderboards. SocialJourney joins or returns as a named
 * player, each name with its own data folder, while its ScriptedServers member answers, refuses,
 * delays or loses requests and keeps what was sent. The fixtures derived from it set up one
 * situation each: two players without sample friends, a stop before the game server hears, a
 * connect cut short, and deletions whose replies do not come. A test usually scripts the servers,
 * acts through taps, then compares what the screens show with the account and with the forms that
 * were sent. The scripting stays in force until Reset, so the order of Reset, scripting and
 * restart decides what a test proves.
 */
#include "data/JsonReaders.h"
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/LevelRankInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "driver/Sight.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SmallDisk.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "level/LevelFinishStateMachine.h"
#include "level/LevelNavigation.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"
#include "social/RandomFriend.h"
#include "social/connect/FacebookConnect.h"
#include "social/inbox/RequestChecks.h"
#include "social/picker/FacebookFriendIconPan.h"
#include "support/MapJourney.h"
#include "support/ScriptedServers.h"

#include <fmt/format.h>

using namespace Vantrel;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace
{

using Texts = std::vector<std::string>;

constexpr int kSomeLevel = 5;
// The gate's widget is tapped by its full name, "ticket_icon_2", so another city here needs that
// name changed as well.
constexpr int kGatedCity = 2;
constexpr double kDay = 24 * 3600;

class SocialJourney : public MapJourney
{
protected:
    // On a device of that name, with `prepare` run on the account before it first goes online.
    void Join(
        const std::string& name, int level = kSomeLevel, const engine::Action& prepare = [] {})
    {
        // The folder changes between quitting and launching, so that the running game does not
        // have its data folder moved under it.
        Quit();
        m_options.dataDir = m_folder / name;
        LaunchAtLevel(level);
        FinishTutorials();
        // Has to come before the button: what it puts in place, such as a shut gate or a made-up
        // friend list, must be there when the login starts to ask the servers.
        prepare();
        Tap("btn_facebook");
        LogInToFriendsAs(name);
        MarkDailyPromptsSeen();
        PressPlay();
    }

    // With the sample friends on, a new player's welcome requests open the inbox over the map.
    // Tests that go on to tap the map need it out of the way.
    void JoinAndCloseInbox(const std::string& name)
    {
        Join(name);
        DismissPopups();
    }

    // Does no login of its own, so the name must have gone through Join before.
    void ComeBackAs(const std::string& name)
    {
        SwitchToDevice(name);
        WaitFor("StartScene");
        MarkDailyPromptsSeen();
        PressPlay();
    }

    // The friend list becomes that many people, "Friend 0" ..., who all play. The first has an awkward name and a
    // broken picture.
    void MakeUpFriends(int count)
    {
        // Index 0 gets the awkward name and the broken picture, the others "Friend 1" onwards and
        // an empty picture address. Ids run from "f0", which is how the tests name the recipients
        // they expect.
        Json people = Json::Array();
        for (int i = 0; i < count; ++i)
        {
            const std::string name = i > 0 ? fmt::format("Friend {}", i) : AwkwardName();
            const Json picture = Json::Object({{"url", i > 0 ? "" : "http://127.0.0.1:1/broken.png"}});
            people.Add(Json::Object({{"id", fmt::format("f{}", i)},
                                     {"name", name},
                                     {"first_name", name},
                                     {"picture", Json::Object({{"data", picture}})}}));
        }
        m_servers.AnswerText("broken.png", "not a picture");
        m_servers.AnswerText("apprequests", R"({"request": "1"})");
        // The handler runs long after this method has returned, so it holds its own copy of the
        // list. It reads the body without a check, so a request to the graph has to carry one.
        m_servers.Answer("graph", [this, people](const engine::HttpRequest& request) {
            const auto fields = engine::Url::DecodeForm(*request.body);
            std::map<std::string, std::string> form(fields.begin(), fields.end());
            // The verb travels as a form field, so a deletion is known by that field and not by
            // the HTTP method. The path is noted even where the reply then says that the deletion
            // failed.
            if (form["method"] == "DELETE")
                m_deleted.push_back(form["path"]);
            // One reply shape serves all paths: the made-up people for the friend list, an empty
            // list for the rest. The path "stuck" alone reports no success, which lets a test have
            // a request that the network refuses to delete.
            const Json reply = Json::Object({{"data", form["path"].starts_with("me/friends") ? people : Json::Array()},
                                             {"success", form["path"] != "stuck"}});
            return engine::HttpResponse{"", 200, reply.Dump()};
        });
    }

    void JoinWithMadeUpFriends(int count)
    {
        Join("Ann", kSomeLevel, [&] { MakeUpFriends(count); });
    }

    // Braces that a formatter would take for placeholders, a line break, a character outside the
    // Latin alphabet and 300 wide letters. A text that formats the name twice, or does not shorten
    // it, shows up in the tests that use it.
    static std::string AwkwardName() { return "{0}{1:d2}\n李" + std::string(300, 'W'); }

    // Opens the scene directly, without the taps that lead to it in play, and returns once the
    // requests that it makes on opening have been answered.
    void Push(std::string_view scene, const SceneData& data = {})
    {
        SceneManager::Instance().PushScene(scene, data);
        WaitFor(scene);
        WaitForReplies();
    }

    void TapAndWait(std::string_view name)
    {
        Tap(name);
        WaitForReplies();
    }

    // The visible nodes of that name in the top popup, in drawing order.
    static std::vector<engine::NodeRef> InPopup(std::string_view name)
    {
        std::vector<engine::NodeRef> nodes = Sight::VisibleNodes(name);
        const engine::NodeRef root = SceneManager::Instance().GetTopScene()->RootObject();
        // Scenes below the popup can have nodes of the same name, which would shift the indices
        // that the callers count by.
        std::erase_if(nodes, [&](const engine::NodeRef& node) { return !node->IsWithin(*root); });
        return {nodes.rbegin(), nodes.rend()};
    }

    // Each node of that name must carry a Label, as the component is used without a check.
    static Texts TextsOf(std::string_view name)
    {
        Texts texts;
        for (const engine::NodeRef& node : InPopup(name))
            texts.push_back(node->GetComponent<engine::Label>()->Text());
        return texts;
    }

    // The index counts the nodes visible at the moment of the tap. Where a tap removes its row the
    // next one moves up, which is why loops over rows tap index 0 again and again. An index past
    // the end, or a node that cannot be reached, throws and ends the test.
    void TapNth(std::string_view name, std::size_t index)
    {
        Drive().Tap(Sight::ReachablePoint(*InPopup(name).at(index)).value());
        Wait(0.35f);
        WaitForReplies();
    }

    // Takes the picture, and checks that every text fits.
    void Look(std::string_view name)
    {
        Shot(name);
        for (const engine::NodeRef& node : Sight::VisibleNodes())
        {
            // Nodes without a label pass, as there is no text to measure.
            const auto label = node->GetComponent<engine::Label>();
            EXPECT_FALSE(label && label->Overflows()) << name << ": " << node->Path();
        }
    }

    // Looks at the last app request alone and gives an empty string where it has no such field, so
    // an empty result does not tell a missing field from an empty one.
    std::string Sent(std::string_view field) const
    {
        for (const auto& [name, value] : m_servers.LastForm("apprequests"))
            if (name == field)
                return value;
        return {};
    }

    // Wraps the data as a successful reply of the game server. The timestamp is that of the game's
    // clock when the answer is set up, not when it is sent, so set it up after skipping time.
    void AnswerCommand(const std::string& command, const Json& data)
    {
        const auto now = engine::Clock::Instance().UtcMilliseconds();
        m_servers.AnswerPacked(command, Json::Object({{"error", 0}, {"data", data}, {"timestamp", now}}).Dump());
    }

    // Throws where the list is shorter. With two players and no sample friends, index 0 is the
    // other player, provided that the other joined first.
    static FacebookFriendPtr FriendAt(std::size_t index)
    {
        return FacebookManager::Instance().GetAllFriendList().at(index);
    }
    // Looked up afresh at each call, since the tests restart the game and change players between
    // one use and the next.
    static PlayerBaseInfo& Player() { return CurrentAccount().mPlayerBaseInfo(); }

    // The sample friends' full names end in " (sample)", while some screens show the bare first
    // name. A name that is not found throws, so a typing error cannot pass as an empty id.
    static std::string IdOfSample(std::string_view name)
    {
        for (const FacebookFriendPtr& person : FacebookManager::Instance().GetAllFriendList())
            if (person->Name == fmt::format("{} (sample)", name))
                return person->Id;
        throw DriverError(fmt::format("no sample friend {}", name));
    }

    // That field, the recipients by default, of every app request for that social object, in order.
    Texts RecipientsOf(std::string_view objectKey, std::string_view field = "to") const
    {
        // A request belongs to the object if its form holds exactly this pair. Since the whole
        // record of requests is searched, a gift sent twice gives two entries, and ElementsAre
        // with one id proves that it went out once.
        const std::pair<std::string, std::string> object{"object_id", DataMgr::Instance().GiftObjectId(objectKey)};
        Texts values;
        for (const engine::FormFields& form : m_servers.Forms("apprequests"))
            for (const auto& [name, value] : form)
                if (name == field && std::ranges::count(form, object) > 0)
                    values.push_back(value);
        return values;
    }

    // Reads the progress towards the last achievement of that type, which must have at least one.
    static int Progress(AchievementType type)
    {
        const Achievement hardest = AchievementData::Instance().GetAchievementByType(type).back();
        return CurrentAccount().mPlayerAchievements().GetAchievementProgress(hardest.Id);
    }

    ScriptedServers m_servers;
    // Filled by the handler of MakeUpFriends and not emptied between steps, so later expectations
    // repeat the earlier entries.
    Texts m_deleted;

private:
    // Attached before the first frame, so that the requests of the start itself already go to the
    // scripted servers.
    void BeforeFirstFrame() override { m_servers.Attach(); }
};

// Ann and Bo, each on a device of their own, and nobody else.
class TwoPlayers : public SocialJourney
{
protected:
    // Without the sample friends the lists hold real players alone, so an expected list of one
    // name, or of none, is exact.
    TwoPlayers() { m_options.settings.Set("sampleFriends", false); }

    // Leaves the picker open, so that a caller can go on to send with its Done button.
    Texts FriendsWhoCanHaveALife()
    {
        Tap("btn_health");
        Tap("btn_ask_friends");
        WaitFor("AskForLifeFriendScene");
        return TextsOf("txt_name");
    }

    // Before the gate of a city that is shut for another day.
    void JoinAtGate(const std::string& name)
    {
        // The player stands at the first level of the gated city, with the city before it
        // unlocked. The next unlock time is a day ahead, so the gate does not open by waiting
        // during the test.
        Join(name, FirstLevelOf(kGatedCity), [] {
            CurrentAccount().mCityUnlockInfo().SetCityUnlocked(kGatedCity - 1);
            CurrentAccount().mCityUnlockInfo().SetNextCityUnlockTime(engine::Clock::Instance().Now() +
                                                                     engine::TimeSpan::FromSeconds(kDay));
            CurrentAccount().Save(SaveMask::CityUnlockInfo);
        });
        DismissPopups();
    }

    // Expects the map with the gate in view, and leaves the picker open for the caller to send
    // from.
    Texts FriendsWhoCanBeAskedForATicket()
    {
        Tap("ticket_icon_2");
        TapAndWait("btn_add_friends");
        WaitFor("AskForTicketScene");
        return TextsOf("txt_name");
    }
};

TEST_F(TwoPlayers, ALifeIsAcceptedOnceSentBackAndCannotBeSentAgainUntilTomorrow)
{
    // Bo joins first, so that Ann finds him in her friend list when she logs in.
    Join("Bo");
    Join("Ann");
    EXPECT_THAT(FriendsWhoCanHaveALife(), ElementsAre("Bo"));
    TapAndWait("btn_done");
    EXPECT_EQ(TopScene(), "AskForLifeScene");
    EXPECT_EQ(Progress(AchievementType::SendLives), 1);

    ComeBackAs("Bo");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), ElementsAre(Text("message_title_gift", "Ann", Text("life"))));
    TapAndWait("btn_accept_send_notify");
    // The full count is 5 and the gift goes on top of it: 5 + 1 = 6.
    EXPECT_EQ(Player().Lives(), 6);
    EXPECT_EQ(Progress(AchievementType::SendLives), 1) << "accepting counts, sending back does not";

    ComeBackAs("Bo");
    // The inbox did not open by itself this time, as nothing is waiting, so it is opened by its
    // button to show that the answered request is gone.
    TapAndWait("btn_message");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), IsEmpty());
    EXPECT_EQ(Player().Lives(), 6);
    Look("inbox_empty");

    ComeBackAs("Ann");
    WaitFor("MessageScene");
    // A life that was sent back can be accepted but not returned once more, so two friends do not
    // pass one gift to and fro without end.
    EXPECT_FALSE(IsVisible("btn_accept_send_notify"));
    TapAndWait("btn_accept_only_ok");
    EXPECT_EQ(Player().Lives(), 6);
    Tap("btn_close");
    EXPECT_THAT(FriendsWhoCanHaveALife(), IsEmpty());
    EXPECT_TRUE(IsVisible("str_already_sent_to_all_friends"));
    Look("picker_empty");

    // The limit is one gift to a friend per day, so after a day Bo has to be offered again.
    Drive().Skip(kDay);
    ComeBackAs("Ann");
    EXPECT_THAT(FriendsWhoCanHaveALife(), ElementsAre("Bo"));
}

TEST_F(TwoPlayers, ATicketIsAskedForAnsweredAndShownOnTheGate)
{
    Join("Bo");
    JoinAtGate("Ann");
    FriendsWhoCanBeAskedForATicket();
    Look("picker_ticket");
    TapAndWait("btn_done");
    // The gate's popup is still open beneath the picker, so the picker can be opened again from
    // there.
    TapAndWait("btn_add_friends");
    WaitFor("AskForTicketScene");
    EXPECT_THAT(TextsOf("txt_name"), IsEmpty()) << "Bo has been asked";

    ComeBackAs("Bo");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), ElementsAre(Text("message_title_ticket", "Ann")));
    TapAndWait("btn_accept_send_notify");

    ComeBackAs("Ann");
    DismissPopups();
    EXPECT_THAT(CurrentAccount().mCityUnlockInfo().TicketSenders(kGatedCity), ElementsAre(FriendAt(0)->Id));
    const engine::NodeRef gate = Seen("ticket_icon_2");
    // The picture appears some time after the map does, so it is waited for. With one ticket the
    // second place stays empty.
    WaitUntil("the sender's picture", [&] { return gate->Require("img_friend_head1")->IsActive(); });
    EXPECT_FALSE(gate->Require("img_friend_head2")->IsActive());
    Look("gate");
}

// The game stops after the social network has carried out a request, and before the game server has heard of it: by a
// kill, or by a close once the connection has dropped.
class StopsBeforeTheServerHears : public TwoPlayers, public testing::WithParamInterface<bool>
{
protected:
    void StopAndComeBackAs(const std::string& name)
    {
        // True is the case where the connection drops first, so that closing the game cannot
        // deliver the missing report either.
        if (GetParam())
            Do("network off");
        ComeBackAs(name);
        DismissPopups();
    }

    // As the game server has it.
    bool IsGiftableToday(const std::string& friendId)
    {
        // Asks the game server itself, past the game's own record of gifts. The optional stays
        // empty if no reply comes, and value() then throws instead of letting silence pass as
        // "no". One friend is asked about, so a list of size 1 means that this friend can still
        // have a gift.
        std::optional<bool> isGiftable;
        HttpClient::CheckGiftSent(
            friendId, [&](const Json& reply) { isGiftable = reply["tokenNoSentList"].Size() == 1; }, {}, false);
        WaitForReplies();
        return isGiftable.value();
    }

    // What the social network has carried out and the game server has not yet confirmed. The
    // pickers have to leave these friends out, or a gift or an ask would go out twice.
    static FriendReports& Unanswered() { return CurrentAccount().mFriendLevelInfo().Unanswered(); }

    // Once the server answers again, the giver's next login tells it of the life, which the receiver has once.
    void ExpectToldOnce(const std::string& giver, const std::string& receiver, const std::string& receiverId)
    {
        // The refusal must be lifted before the giver logs in, because that login is when the
        // report is repeated. Then the local note must be gone and the server must know of the
        // gift: clearing the note without the second would open the way to another gift.
        m_servers.Reset();
        ComeBackAs(giver);
        WaitForReplies();
        EXPECT_THAT(Unanswered().GiftedToday(), IsEmpty());
        EXPECT_FALSE(IsGiftableToday(receiverId));

        ComeBackAs(receiver);
        WaitFor("MessageScene");
        // A second send would show as a second title here.
        EXPECT_THAT(TextsOf("txt_message_title"), ElementsAre(Text("message_title_gift", giver, Text("life"))));
    }
};

INSTANTIATE_TEST_SUITE_P(KilledOrClosed, StopsBeforeTheServerHears, testing::Bool());

TEST_P(StopsBeforeTheServerHears, ALifeFromTheMapIsNotSentTwice)
{
    Join("Bo");
    JoinAndCloseInbox("Ann");
    const std::string bo = FriendAt(0)->Id;
    // Just the report to the game server fails. The app request to the social network still goes
    // through, which makes the state under test: a life sent, and a server that does not know.
    m_servers.Refuse("saveGiftSent");
    TapAndWait(fmt::format("friend_icon_{}", kSomeLevel));
    EXPECT_THAT(Unanswered().GiftedToday(), ElementsAre(bo));
    EXPECT_EQ(m_servers.Count("saveGiftSent"), 1);

    StopAndComeBackAs("Ann");
    // One report at the tap and one at the login. As the second is refused too, the note of it has
    // to stay.
    EXPECT_EQ(m_servers.Count("saveGiftSent"), 2) << "sent again at the login";
    EXPECT_EQ(m_servers.LastBody("saveGiftSent")["command"]["tokens"].AsString(), bo);
    EXPECT_THAT(Unanswered().GiftedToday(), ElementsAre(bo)) << "still unanswered";
    EXPECT_FALSE(CanTap(fmt::format("friend_icon_{}", kSomeLevel)));
    EXPECT_THAT(FriendsWhoCanHaveALife(), IsEmpty());
    ExpectToldOnce("Ann", "Bo", bo);
}

TEST_P(StopsBeforeTheServerHears, AGiftSentBackIsNotSentAgainFromThePickerOrForAFavour)
{
    Join("Bo");
    JoinAndCloseInbox("Ann");
    TapAndWait(fmt::format("friend_icon_{}", kSomeLevel));
    ComeBackAs("Bo");
    WaitFor("MessageScene");
    // Set after Ann's gift to Bo was reported, so that the gift which Bo sends back is the one
    // left unreported.
    m_servers.Refuse("saveGiftSent");
    TapAndWait("btn_accept_send_notify");
    const std::string ann = FriendAt(0)->Id;
    EXPECT_THAT(Unanswered().GiftedToday(), ElementsAre(ann));

    StopAndComeBackAs("Bo");
    Push("SendGiftScene", {{"type", ItemType::MagicWand}});
    EXPECT_THAT(TextsOf("txt_name"), IsEmpty());
    Tap("btn_close");
    // Counted before the favour is tried, so that an unchanged count shows that nothing reached
    // the social network, whatever the screen says.
    const int giftsSent = m_servers.Count("apprequests");
    Push("ReturnTheFavorScene", {{"facebookFriendDataList", FacebookFriendList{FriendAt(0)}}, {"city", kGatedCity}});
    TapAndWait("btn_send");
    EXPECT_EQ(TextOf("txt_content"), Text("game_data_error"));
    EXPECT_EQ(m_servers.Count("apprequests"), giftsSent);
    ExpectToldOnce("Bo", "Ann", ann);
}

TEST_P(StopsBeforeTheServerHears, AFriendIsNotAskedTwiceForATicket)
{
    Join("Bo");
    JoinAtGate("Ann");
    const std::string bo = FriendAt(0)->Id;
    m_servers.Refuse("saveFriendTicket");
    EXPECT_THAT(FriendsWhoCanBeAskedForATicket(), ElementsAre("Bo"));
    TapAndWait("btn_done");

    StopAndComeBackAs("Ann");
    EXPECT_THAT(FriendsWhoCanBeAskedForATicket(), IsEmpty());
    m_servers.Reset();
    ComeBackAs("Ann");
    WaitForReplies();
    EXPECT_EQ(m_servers.LastBody("saveFriendTicket")["command"]["tokens"].AsString(), bo);
    EXPECT_THAT(Unanswered().Asked(), IsEmpty());
    EXPECT_THAT(JsonReaders::Texts(PlayerOnServer()["friendTicketInfo"]["tokenList"]), ElementsAre(bo));
    // By now the local note is empty, so this return shows that the server's own list keeps Bo out
    // of the picker.
    ComeBackAs("Ann");
    DismissPopups();
    EXPECT_THAT(FriendsWhoCanBeAskedForATicket(), IsEmpty()) << "the server has heard of the ask";

    ComeBackAs("Bo");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), ElementsAre(Text("message_title_ticket", "Ann")));
}

TEST_F(TwoPlayers, AGateTakesThePriceThatItShows)
{
    Join("Bo");
    JoinAtGate("Ann");
    EXPECT_THAT(FriendsWhoCanBeAskedForATicket(), ElementsAre("Bo"));
    TapAndWait("btn_done");
    ComeBackAs("Bo");
    WaitFor("MessageScene");
    TapAndWait("btn_accept_send_notify");

    // The ticket arrives, and the game server does not hear of it, at this login nor at the next.
    m_servers.Refuse("saveRecievedCityFriendTickets");
    ComeBackAs("Ann");
    DismissPopups();
    ComeBackAs("Ann");
    DismissPopups();
    const CityUnlockInfo& cities = CurrentAccount().mCityUnlockInfo();
    EXPECT_THAT(cities.UnreportedTicketSenders(kGatedCity), ElementsAre(FriendAt(0)->Id));
    // One report at each login. Both are refused, so the ticket stays unreported on this side and
    // still counts in the price shown.
    EXPECT_EQ(m_servers.Count("saveRecievedCityFriendTickets"), 2);

    const int fullPrice = DataMgr::Instance().City(kGatedCity).unlockCoins;
    GrantCoins(fullPrice);
    const std::int64_t coins = CoinsOnServer();
    // Presses the price and expects that nothing is spent, neither when the server cannot be told
    // of the ticket nor when the price has just changed. A message is confirmed if one came up,
    // and then the button must show the given price.
    const auto buy = [&](std::string_view shown) {
        Tap("btn_buy_for_coins");
        WaitForReplies();
        EXPECT_EQ(CoinsOnServer(), coins);
        if (IsVisible("btn_confirm"))
            Tap("btn_confirm");
        EXPECT_EQ(TextOf("txt_buy_for_coins"), shown);
    };
    Tap("ticket_icon_2");
    WaitFor("UnlockMoreLevelsScene");
    // A ticket takes one coin off the price of the gate.
    const std::string withTicket = Text("buy_for", fullPrice - 1);
    EXPECT_EQ(TextOf("txt_buy_for_coins"), withTicket);
    // The purchase first reports the ticket again, which makes the third attempt. As that is
    // refused, no coins may go: the server would not charge the lower price that is on the button.
    buy(withTicket);
    EXPECT_EQ(m_servers.Count("saveRecievedCityFriendTickets"), 3) << "before the spend";

    // Where the server answers and still does not count the ticket, its own price is shown first.
    m_servers.AnswerPacked("saveRecievedCityFriendTickets", R"({"error": 5, "data": {}})");
    buy(Text("buy_for", fullPrice));
    Look("gate_server_price");

    m_servers.Reset();
    // The server now takes the ticket, but the button showed the full price when it was pressed.
    // So this press changes the price back and spends nothing, and the next one buys at fullPrice
    // - 1.
    buy(withTicket);
    EXPECT_THAT(cities.UnreportedTicketSenders(kGatedCity), IsEmpty());
    Tap("btn_buy_for_coins");
    WaitFor("ReturnTheFavorScene");
    // Server and game must agree on the balance, each lower by exactly the price that was shown.
    EXPECT_EQ(CoinsOnServer(), coins - (fullPrice - 1));
    EXPECT_EQ(Player().Coins(), coins - (fullPrice - 1));
}

TEST_F(TwoPlayers, AnOvertakenFriendIsChallengedAndOpensThatLevel)
{
    constexpr int kLevel = kSomeLevel - 1;
    // The seconds wasted are what sets the two scores apart: Bo idles for 100 before he clears the
    // board and Ann does not idle, so she overtakes him. The score is handed back as text, ready
    // to compare with labels.
    const auto joinAndWin = [&](const std::string& name, float secondsWasted) {
        Join(name);
        StartLevel(kLevel);
        Wait(secondsWasted);
        ClearBoard();
        WaitFor("LevelWinScene");
        Wait(10);
        return std::to_string(CurrentAccount().mPlayerLevelInfo().BestScore(kLevel));
    };
    const std::string scoreOfBo = joinAndWin("Bo", 100);
    joinAndWin("Ann", 0);
    EXPECT_TRUE(CurrentAccount().mLevelRankInfo().HasRankedFirst(kLevel));
    Look("win_ranking");
    Tap("btn_publish");

    WaitFor("FriendBeatenScene");
    WaitForReplies();
    EXPECT_THAT(TextOf("txt_beaten_high_score"), HasSubstr("Bo"));
    EXPECT_THAT(TextsOf("txt_score_player"), ElementsAre(scoreOfBo, scoreOfBo));
    Look("friend_beaten");
    TapAndWait("btn_send_challenge");
    EXPECT_NE(TopScene(), "FriendBeatenScene");

    ComeBackAs("Bo");
    WaitFor("MessageScene");
    // Levels are numbered from zero in the code and from one in this title, so level 4 reads as 5.
    // The key of the level's name further down takes the number as it is.
    EXPECT_THAT(TextsOf("txt_message_title"), ElementsAre(Text("message_title_beaten", "Ann", kLevel + 1)));
    TapAndWait("btn_accept_send_notify");
    Tap("btn_close");
    WaitFor("ChallengeReceivedScene");
    Look("challenge_received");
    TapAndWait("btn_play_level");
    WaitFor("ChooseLevelScene");
    EXPECT_EQ(TextOf("txt_level_name"), Text("level_name_" + std::to_string(kLevel)));
    EXPECT_THAT(TextsOf("txt_name"), ElementsAre("Ann"));
}

TEST_F(SocialJourney, AGuestIsAskedToConnectAndThenGoesOn)
{
    LaunchOnMap(kSomeLevel);
    Tap("btn_health");
    Look("lives_shop");
    Tap("btn_ask_friends");
    WaitFor("FacebookConnectScene");
    EXPECT_EQ(TextOf("txt_10"), "10");
    Look("connect");

    Tap("btn_connect");
    // Cancelling brings up a message, and after it the connect popup must still be there for a
    // second try.
    Tap("btn_cancel_login");
    Tap("btn_confirm");
    EXPECT_EQ(TopScene(), "FacebookConnectScene");

    Tap("btn_connect");
    LogInToFriendsAs("Ann");
    WaitFor("AskForLifeFriendScene");
    // The connect popup has gone and the picker lies on the lives shop: the login carries on with
    // what the guest had asked for.
    EXPECT_THAT(Popups(), ElementsAre("AskForLifeScene", "AskForLifeFriendScene"));
    EXPECT_THAT(TextsOf("txt_name"), SizeIs(9));
    EXPECT_TRUE(IsVisible("img_more"));
    Look("picker_life");
    const engine::Rect view = Sight::WindowRectOf(*Seen("scroll_view"));
    // Dragging upwards by half the height of the view scrolls the list on to its end, where the
    // hint that there is more has to disappear.
    Drive().Drag(view.Centre(), view.Centre() - engine::Vec2{0, view.Height() / 2});
    Wait(1);
    EXPECT_EQ(TextsOf("txt_name").back(), "Luca (sample)");
    EXPECT_FALSE(IsVisible("img_more"));
    Tap("btn_tessorin_friends");
    EXPECT_THAT(TextsOf("txt_name"), SizeIs(6));
    EXPECT_FALSE(IsVisible("img_more"));
    Look("picker_game_tab");
}

// A connect from the inbox button that stops at one of its steps, for a reply that does not come.
struct ConnectStep
{
    const char* name;
    // Picks the requests whose replies are lost, and so the step at which the connect stops.
    ScriptedServers::Filter isAwaited;
};

// GoogleTest finds this by its name and prints the step in messages, in place of the raw bytes of
// the struct.
void PrintTo(const ConnectStep& step, std::ostream* out)
{
    *out << step.name;
}

class StoppedConnect : public SocialJourney, public testing::WithParamInterface<ConnectStep>
{
protected:
    static constexpr int kConnectAward = 10;

    // The coins are noted before the connect, so that later sums show the award alone. The servers
    // are set right before the restart, so the next start meets nothing of the fault but the
    // half-done connect.
    void StopTheConnect()
    {
        LaunchOnMap(kSomeLevel);
        m_coins = Player().Coins();
        m_servers.LoseRepliesTo(GetParam().isAwaited);
        Tap("btn_message");
        WaitFor("FacebookConnectScene");
        Tap("btn_connect");
        LogInToFriendsAs("Ann");
        m_servers.Reset();
        Restart();
    }

    std::int64_t m_coins = 0;
};

TEST_P(StoppedConnect, IsFinishedAtTheNextStartWithOneAward)
{
    StopTheConnect();
    WaitFor("StartScene");
    // An assertion that stops the test, because the login is dereferenced on the next line.
    ASSERT_TRUE(FacebookManager::Instance().IsLoggedIn());
    const std::string ann = FacebookManager::Instance().CurrentLogin()->userId;
    // The first round finishes the connect. The second starts the game again and must find the
    // same coins, or the award would be given at each start.
    for (int start = 0; start < 2; ++start)
    {
        PressPlay();
        EXPECT_EQ(CurrentAccount().mAccountBaseInfo().FacebookId(), ann);
        EXPECT_EQ(CurrentAccount().mAccountBaseInfo().mAccountType(), AccountBaseInfo::AccountType::Facebook);
        EXPECT_EQ(Player().Coins(), m_coins + kConnectAward);
        EXPECT_EQ(CoinsOnServer(), m_coins + kConnectAward);
        Restart();
    }
}

TEST_P(StoppedConnect, LogsOutOfTheSocialNetworkWhereTheBindingFails)
{
    StopTheConnect();
    // The start goes well up to the binding, which does not get through. The game must then drop
    // its login to the social network too, rather than stay logged in with an account that is not
    // bound.
    m_servers.CutOff([](const engine::HttpRequest& request) { return request.url.ends_with("/bind_connect"); });
    PressPlay();
    DismissPopups();
    EXPECT_FALSE(FacebookManager::Instance().IsLoggedIn());
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().FacebookId(), "");

    m_servers.Reset();
    Tap("btn_message");
    WaitFor("FacebookConnectScene");
    Tap("btn_connect");
    LogInToFriendsAs("Ann");
    WaitFor("MessageScene");
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().mAccountType(), AccountBaseInfo::AccountType::Facebook);
    // The award comes once, also where the user centre had already carried out the binding whose
    // reply was lost.
    EXPECT_EQ(Player().Coins(), m_coins + kConnectAward);
}

// Matches the query for friends who play, not the one for those who can be invited. A request
// without a body decodes to no fields and so does not match.
bool IsFriendListQuery(const engine::HttpRequest& request)
{
    const engine::FormFields form = engine::Url::DecodeForm(request.body.value_or(""));
    return std::ranges::count(form, std::pair<std::string, std::string>{"method", "GET"}) > 0 &&
           std::ranges::any_of(form, [](const auto& field) { return field.second.starts_with("me/friends"); });
}

INSTANTIATE_TEST_SUITE_P(, StoppedConnect,
                         testing::Values(ConnectStep{"BeforeTheFriendsCame", IsFriendListQuery},
                                         ConnectStep{"AfterTheUserCentreBound",
                                                     [](const engine::HttpRequest& request) {
                                                         // The request reaches the user centre and just its
                                                         // reply is lost, so the account is bound there while
                                                         // the game does not know it.
                                                         return request.url.ends_with("/bind_connect");
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialJourney, APlayerWhoHasConnectedBeforeLogsInWithoutThePrompt)
{
    JoinAndCloseInbox("Ann");
    FacebookManager::Instance().Logout();
    int passes = 0;
    // The callback stands for what the player wanted to do. It must wait for the login, so it is
    // counted before and after: 0, then 1.
    UIUtils::PushFacebookConnectScene([&] { ++passes; });
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(passes, 0);
    LogInToFriendsAs("Ann");
    EXPECT_EQ(passes, 1);
}

TEST_F(SocialJourney, ALoginThatEndsAfterItsPopupHasClosedOpensNoPicker)
{
    JoinAndCloseInbox("Ann");
    FacebookManager::Instance().Logout();
    Tap("btn_health");
    Tap("btn_ask_friends");
    // Closes the popup that asked for the login while the login is still going on. The callback
    // would otherwise open a picker over the map that nobody asked for.
    SceneManager::Instance().PopScene(false);

    LogInToFriendsAs("Ann");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SocialJourney, ATabThatShowsAllItsFriendsEmptiesTheNameField)
{
    JoinWithMadeUpFriends(12);
    Push("SendGiftScene", {{"type", ItemType::UndoRemove}});
    const Texts unfiltered = TextsOf("txt_name");
    Tap("input_name");
    Drive().Type("Friend 1");
    // The filter finds its text anywhere in the name: of "Friend 1" to "Friend 11" it keeps 1, 10
    // and 11.
    ASSERT_THAT(TextsOf("txt_name"), SizeIs(3));

    Tap("btn_tessorin_friends");
    Wait(1);
    Tap("btn_all_friends");
    Wait(1);
    EXPECT_EQ(TextsOf("txt_name"), unfiltered);
    EXPECT_EQ(InPopup("input_name").at(0)->GetComponent<engine::InputField>()->Text(), "");
}

TEST_F(SocialJourney, ThePickerSendsToWhomThePlayerChoseAndTheServerAllows)
{
    JoinWithMadeUpFriends(12);
    const SceneData undo{{"type", ItemType::UndoRemove}};
    const auto search = [this](std::string_view text) {
        Tap("input_name");
        Drive().Type(text);
    };
    Push("SendGiftScene", undo);
    Look("picker_gift");
    // One friend has a picture that cannot be decoded, the other has none. Both must end up with
    // the same image.
    EXPECT_EQ(InPopup("img_friends_head")[0]->GetComponent<engine::Image>()->GetSprite(),
              InPopup("img_friends_head")[1]->GetComponent<engine::Image>()->GetSprite());

    // Everybody is selected at first, so this tap clears the selection. Done with nobody selected
    // must not even ask the server.
    Tap("toggle_select_all");
    TapAndWait("btn_done");
    EXPECT_EQ(m_servers.Count("checkGiftSent"), 0);
    search("Friend 1");
    EXPECT_THAT(TextsOf("txt_name"), ElementsAre("Friend 1", "Friend 10", "Friend 11"));
    TapNth("toggle_selected", 2);
    TapNth("toggle_selected", 0);
    TapAndWait("btn_done");
    // The recipients come in the order in which they were chosen, third row first, and not in the
    // order of the list.
    EXPECT_EQ(Sent("to"), "f11,f1");
    EXPECT_EQ(Sent("object_id"), DataMgr::Instance().GiftObjectId("undo"));
    EXPECT_THAT(Popups(), IsEmpty());

    Push("SendGiftScene", undo);
    // The search minds upper and lower case, so this hides all rows. Hidden friends stay selected,
    // though: Done asks about ten of them, the twelve less f1 and f11, who have had their gift.
    search("friend");
    EXPECT_THAT(TextsOf("txt_name"), IsEmpty());
    // A number where a list belongs. The picker must report it and stay open, without sending a
    // thing, so that the player can try again.
    AnswerCommand("checkGiftSent", Json::Object({{"tokenNoSentList", 7}}));
    TapAndWait("btn_done");
    EXPECT_THAT(m_servers.LastBody("checkGiftSent").Dump(), HasSubstr("\"f0,f2,f3,f4,f5,f6,f7,f8,f9,f10\""));
    EXPECT_EQ(TextOf("txt_content"), Text("game_data_error"));
    Tap("btn_confirm");

    // Ten are selected and the server allows one, so the gift goes to f3 alone. The achievement
    // then stands at 2 + 1 = 3.
    AnswerCommand("checkGiftSent", Json::Object({{"tokenNoSentList", Json::Array({"f3"})}}));
    TapAndWait("btn_done");
    EXPECT_EQ(Sent("to"), "f3");
    EXPECT_EQ(Progress(AchievementType::SendGifts), 3);

    Push("SendGiftScene", undo);
    AnswerCommand("checkGiftSent", Json::Object({{"tokenNoSentList", Json::Array({"f4"})}}));
    m_servers.Refuse("apprequests");
    TapAndWait("btn_done");
    EXPECT_THAT(Popups(), IsEmpty());
    // Twelve friends less f1, f11 and f3. The refused request to f4 must not use up that friend's
    // gift for the day.
    EXPECT_THAT(Friends::GiftableToday(FacebookManager::Instance().GetAllFriendList()), SizeIs(9));
}

TEST_F(SocialJourney, TheWelcomeRequestsOfTheSampleFriendsCanAllBeAnswered)
{
    Join("Ann");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), SizeIs(4));
    Look("inbox");
    const int wands = ItemCount(ItemType::MagicWand);
    TapNth("btn_accept_only_ok", 1);
    EXPECT_EQ(ItemCount(ItemType::MagicWand), wands + 1);
    // Each answer removes the top row, so index 0 meets the three remaining requests in turn.
    for (int row = 0; row < 3; ++row)
        TapNth("btn_accept_send_notify", 0);
    Tap("btn_send_gift");
    EXPECT_THAT(Popups(), ElementsAre("InventoryChooseGift"));
}

// The verb is looked for in the encoded body, where it stands as plain text.
bool IsDeletion(const engine::HttpRequest& request)
{
    return request.url.ends_with("/graph") && request.body && request.body->find("method=DELETE") != std::string::npos;
}

// Unlike IsFriendListQuery, this takes in both lists, friends who play and friends who can be
// invited. The path is read from the decoded form, as its slash can be escaped in the body.
bool IsFriendList(const engine::HttpRequest& request)
{
    if (!request.url.ends_with("/graph") || !request.body)
        return false;
    for (const auto& [name, value] : engine::Url::DecodeForm(*request.body))
        if (name == "path")
            return value.starts_with("me/friends") || value.starts_with("me/invitable_friends");
    return false;
}

// The four welcome requests answered while the deletions' replies do not come: Ines's wand accepted, Marlo's life
// accepted and one sent back, Tobin's ask answered and Yuna's challenge taken.
class UnansweredDeletions : public SocialJourney
{
protected:
    // The caller must have stopped the replies to deletions before. The inventory is noted before
    // the first tap, and after closing nothing may have changed: a gift is handed over when its
    // request is known to be gone, or else an undeleted request could give it again.
    void AnswerTheWelcomeRequests(const std::string& player = "Ann")
    {
        Join(player);
        WaitFor("MessageScene");
        m_wands = ItemCount(ItemType::MagicWand);
        m_lives = Player().Lives();
        TapNth("btn_accept_only_ok", 1);
        for (int row = 0; row < 3; ++row)
            TapNth("btn_accept_send_notify", 0);
        Tap("btn_close");
        WaitForMap();

        EXPECT_EQ(ItemCount(ItemType::MagicWand), m_wands);
        EXPECT_EQ(Player().Lives(), m_lives);
        EXPECT_THAT(RecipientsOf("area_unlock"), IsEmpty());
        EXPECT_THAT(Popups(), Not(Contains("ChallengeReceivedScene")));
    }

    // Closing the inbox shows Yuna's challenge, which is then closed too.
    void CloseTheInboxToYunasChallenge()
    {
        Tap("btn_close");
        WaitFor("ChallengeReceivedScene");
        EXPECT_EQ(TextOf("txt_name"), "Yuna");
        Tap("btn_close");
    }

    // Then the inbox holds nothing more, and closing it shows the challenge.
    void ExpectAllHandedOverOnce()
    {
        // Checks the same totals twice, the second time after a restart. Since RecipientsOf covers
        // the whole record, a gift or answer repeated by that restart would show as a further
        // entry. The second round ends before the inbox, which must not open again.
        for (int start = 0; start < 2; ++start)
        {
            EXPECT_EQ(ItemCount(ItemType::MagicWand), m_wands + 1);
            EXPECT_EQ(Player().Lives(), m_lives + 1);
            EXPECT_THAT(RecipientsOf("life"), ElementsAre(IdOfSample("Marlo")));
            EXPECT_THAT(RecipientsOf("area_unlock"), ElementsAre(IdOfSample("Tobin")));
            EXPECT_THAT(RecipientsOf("area_unlock", "data"), ElementsAre(DataMgr::Instance().TicketObjectId(1)))
                << "the ticket names the city that was asked for";
            if (start > 0)
            {
                EXPECT_THAT(Popups(), Not(Contains("MessageScene")));
                break;
            }

            WaitFor("MessageScene");
            EXPECT_THAT(TextsOf("txt_message_title"), IsEmpty());
            CloseTheInboxToYunasChallenge();
            Restart();
            PressPlay();
        }
    }

    int m_wands = 0;
    int m_lives = 0;
};

TEST_F(UnansweredDeletions, WhatTheyCarryArrivesOnceAtTheNextFetchInTheSameRun)
{
    m_servers.DropRepliesTo(IsDeletion);
    AnswerTheWelcomeRequests();
    // No Reset comes before this, so it is not a late reply that helps. The game has to see from
    // the newly fetched list that the requests are gone, and hand over what they carried.
    Tap("btn_message");
    WaitFor("MessageScene");
    ExpectAllHandedOverOnce();
}

TEST_F(UnansweredDeletions, WhatTheyCarryArrivesOnceAfterTheGameStopped)
{
    m_servers.LoseRepliesTo(IsDeletion);
    AnswerTheWelcomeRequests();
    Restart();
    PressPlay();
    ExpectAllHandedOverOnce();
}

// The inbox opens for Yuna's challenge at the next start, before the friend lists that say who she is have come.
TEST_F(UnansweredDeletions, AChallengeWaitsForTheFriendListsAndShowsOnce)
{
    // Each of the two lists, one after the other.
    constexpr int kFramesOnTheWay = 300;
    // Takes one friend out of an otherwise genuine reply, which must be valid JSON with a "data"
    // list. The lists then count as fetched, yet do not say who sent the challenge.
    const auto withoutYuna = [](engine::HttpResponse& response) {
        Json reply = Json::Parse(response.body).value();
        Json friends = Json::Array();
        for (const Json& person : reply["data"].Items())
            if (person["name"].AsString() != "Yuna (sample)")
                friends.Add(person);
        reply.Set("data", friends);
        response.body = reply.Dump();
    };
    enum class Shown
    {
        WhenTheyCome,
        AtTheNextStart,
        Never
    };
    const struct
    {
        std::string player;
        std::function<void()> lists;
        Shown shown;
    } cases[] = {
        {"Ann", [this] { m_servers.DelayRepliesTo(IsFriendList, kFramesOnTheWay); }, Shown::WhenTheyCome},
        {"Bea", [this] { m_servers.LoseRepliesTo(IsFriendList); }, Shown::AtTheNextStart},
        {"Cai", [&] { m_servers.AlterRepliesTo(IsFriendList, withoutYuna); }, Shown::Never},
    };
    // Waits for no more than the inbox, so that the friend lists can still be on their way when it
    // opens.
    const auto startAndOpenTheInbox = [this] {
        WaitFor("StartScene");
        Tap("btn_play");
        WaitFor("MessageScene");
    };
    // Each case uses a player of its own, so that the welcome requests are there afresh.
    for (const auto& [player, lists, shown] : cases)
    {
        SCOPED_TRACE(player);
        m_servers.Reset();
        m_servers.LoseRepliesTo(IsDeletion);
        AnswerTheWelcomeRequests(player);
        // The game is down while the scripting changes from lost deletions to the fault in the
        // lists, so the next start meets the second alone.
        Quit();
        m_servers.Reset();
        lists();
        Launch();
        startAndOpenTheInbox();
        // With altered replies the lists come at the usual speed and may be there already, so that
        // case is left out.
        if (shown != Shown::Never)
        {
            EXPECT_FALSE(FacebookManager::Instance().HasFriendLists());
        }
        // Lost replies do not come in this run, and waiting for them would end in a timeout.
        if (shown != Shown::AtTheNextStart)
            WaitUntil("the friend lists", [] { return FacebookManager::Instance().HasFriendLists(); });
        Tap("btn_close");
        // Without the lists the challenge must not be shown nameless, and must not be lost either:
        // it is kept over the restart and comes once the lists are there.
        if (shown == Shown::AtTheNextStart)
        {
            EXPECT_THAT(Popups(), Not(Contains("ChallengeReceivedScene")));
            m_servers.Reset();
            Restart();
            startAndOpenTheInbox();
            Tap("btn_close");
        }
        if (shown == Shown::Never)
            EXPECT_THAT(Popups(), Not(Contains("ChallengeReceivedScene")));
        else
        {
            WaitFor("ChallengeReceivedScene");
            Shot(fmt::format("challenge_for_{}", player));
            EXPECT_EQ(TextOf("txt_name"), "Yuna");
            Tap("btn_close");
        }

        m_servers.Reset();
        // One more start after each case, so that a challenge which was shown but not marked as
        // such would come up again.
        Restart();
        PressPlay();
        EXPECT_THAT(DismissPopups(), IsEmpty()) << "the challenge comes once";
    }
}

// Yuna's challenge taken, and its request deleted when the inbox has closed already, or while it is still open and the
// game stops before it closes: the challenge's screen comes with the next inbox, once.
TEST_F(UnansweredDeletions, AChallengeDeletedWhileNoInboxCanShowItShowsOnceAtTheNext)
{
    constexpr int kFramesOnTheWay = 300;
    for (const bool isClosedFirst : {true, false})
    {
        SCOPED_TRACE(isClosedFirst);
        const std::string player = isClosedFirst ? "Ann" : "Bea";
        Join(player);
        WaitFor("MessageScene");
        TapNth("btn_accept_only_ok", 1);
        // Answers the life and the ask, which leaves the challenge as the last row.
        for (int row = 0; row < 2; ++row)
            TapNth("btn_accept_send_notify", 0);
        if (isClosedFirst)
        {
            engine::Http::Instance().SetLatency([] { return kFramesOnTheWay; });
            // Taps without waiting for replies, as TapNth would do. The slow deletion must still
            // be under way when the inbox closes.
            Drive().Tap(Sight::ReachablePoint(*InPopup("btn_accept_send_notify").at(0)).value());
            Tap("btn_close");
            engine::Http::Instance().SetLatency({});
        }
        else
            TapNth("btn_accept_send_notify", 0);
        EXPECT_THAT(Popups(), Not(Contains("ChallengeReceivedScene")));
        WaitForReplies();

        // A kill gives the game no chance to save on the way out, so the challenge must have been
        // on disk already.
        Restart(Stop::Kill);
        PressPlay();
        WaitFor("MessageScene");
        CloseTheInboxToYunasChallenge();

        Restart();
        PressPlay();
        EXPECT_THAT(DismissPopups(), IsEmpty()) << "the challenge comes once";
    }
}

TEST_F(UnansweredDeletions, RequestsThatWereNotDeletedShowAgain)
{
    // These deletions do not reach the network at all, so the next fetch brings the four requests
    // back. Handing anything over now would give it twice once they are answered again.
    m_servers.CutOff(IsDeletion);
    AnswerTheWelcomeRequests();
    Tap("btn_message");
    WaitFor("MessageScene");
    EXPECT_THAT(TextsOf("txt_message_title"), SizeIs(4));
    Tap("btn_close");
    EXPECT_THAT(Popups(), Not(Contains("ChallengeReceivedScene")));
    EXPECT_EQ(ItemCount(ItemType::MagicWand), m_wands);
    EXPECT_EQ(Player().Lives(), m_lives);
    EXPECT_THAT(RecipientsOf("area_unlock"), IsEmpty());
}

// Without the answer on disk, a stop after the deletion would take the gift with it.
TEST_F(UnansweredDeletions, AnAnswerThatCannotBeSavedLeavesItsRequest)
{
    Join("Ann");
    WaitFor("MessageScene");
    const int wands = ItemCount(ItemType::MagicWand);
    // A disk with no room left, installed after the inbox has opened, so that the first thing that
    // cannot be saved is the answer.
    engine::Services::Install(std::make_unique<engine::SmallDisk>(m_options.dataDir, 0)).Fill();
    TapNth("btn_accept_only_ok", 1);
    WaitFor("MessageBox");
    EXPECT_THAT(TextOf("txt_content"), HasSubstr(Text("save_failed_full")));
    Tap("btn_confirm");
    WaitForReplies();

    Restart(Stop::Kill);
    PressPlay();
    WaitFor("MessageScene");
    // The wand's request is still among the four, because the answer must be saved before the
    // deletion is sent. Accepting it again then gives one wand, not two.
    EXPECT_THAT(TextsOf("txt_message_title"), SizeIs(4));
    EXPECT_EQ(ItemCount(ItemType::MagicWand), wands);
    TapNth("btn_accept_only_ok", 1);
    WaitForReplies();
    EXPECT_EQ(ItemCount(ItemType::MagicWand), wands + 1);
}

TEST_F(SocialJourney, MessagesThatArriveLateDoNotOpenTheInboxOverALevel)
{
    constexpr int kFramesOnTheWay = 300;
    JoinAndCloseInbox("Ann");
    engine::Http::Instance().SetLatency([] { return kFramesOnTheWay; });
    Tap("btn_message");
    // The delay covers just the fetch begun by the tap on the inbox button, whose reply then comes
    // during the level.
    engine::Http::Instance().SetLatency({});

    StartLevel(kSomeLevel);
    WaitForReplies();
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SocialJourney, OddRequestsCanOnlyBeDismissed)
{
    JoinWithMadeUpFriends(2);
    const Json requests = Json::Parse(R"({"data": [
        {"id": "far", "from": {"id": "f0"}, "action_type": "turn", "data": "9999"},
        {"id": "word", "from": {"id": "f1"}, "action_type": "turn", "data": "-1"},
        {"id": "bare", "from": {"id": "f1"}, "action_type": "send", "object": 4},
        {"id": "odd", "from": {"id": "f1"}, "action_type": "send", "object": {"id": "1", "type": "x:pony"}},
        {"from": {"id": "f1"}, "action_type": "send", "object": {"id": "1", "type": "x:life"}},
        {"id": "first", "from": {"id": "f0"}, "action_type": "turn", "data": "2"},
        {"id": "second", "from": {"id": "f1"}, "action_type": "turn", "data": "3"},
        {"id": "stuck", "from": {"id": "f0"}, "action_type": "send", "object": {"id": "1", "type": "x:life"}},
        {"id": "stranger", "from": {"id": "nobody"}, "action_type": "send", "object": {"id": "1", "type": "x:life"}},
        {"id": "nameless", "from": 3, "action_type": 5}, {"id": "invitation", "data": []}, null, 7]})")
                              .value();
    GameUtils::CheckInvite(requests);
    // The list has 13 entries, among them an invitation, a null and a bare number. What cannot be
    // a message is left out of the count, and a reply without a list counts as zero.
    EXPECT_EQ(GameUtils::GetMessageCount(requests), 9);
    EXPECT_EQ(GameUtils::GetMessageCount(Json::Object({{"error", "no"}})), 0);

    Push("MessageScene", {{"rawResult", requests}});
    // Opening the inbox has deleted one request before any tap: of the two playable challenges the
    // first is kept and the second goes.
    EXPECT_THAT(m_deleted, ElementsAre("second"));
    // The line break has become a space and the braces have come through as they were, so the name
    // was not treated as a format.
    EXPECT_THAT(TextsOf("txt_message_title")[0], HasSubstr("{0}{1:d2} 李W"));
    Look("inbox_odd");
    // Five rows are dismissed but four deletions are added, since one of the requests has no id to
    // delete it by.
    for (int row = 0; row < 5; ++row)
    {
        EXPECT_FALSE(InPopup("message_cell")[0]->Require("btn_accept_send_notify")->IsActive());
        EXPECT_FALSE(InPopup("message_cell")[0]->Require("btn_accept_only_ok")->IsActive());
        TapNth("message_cell/btn_close", 0);
    }
    EXPECT_THAT(m_deleted, ElementsAre("second", "far", "word", "bare", "odd"));

    TapNth("btn_accept_only_ok", 0);
    EXPECT_EQ(Player().Lives(), 5) << "the network did not delete that gift";
    // The remaining row is the playable challenge. With it gone the inbox counts as empty,
    // although requests from unknown senders were in the list.
    TapNth("btn_accept_send_notify", 0);
    EXPECT_TRUE(IsVisible("btn_send_gift")) << "strangers have no rows";
    Tap("btn_close");
    WaitFor("ChallengeReceivedScene");
    Look("challenge_odd");
}

TEST_F(SocialJourney, ATicketCountsOnlyForTheGateAtWhichThePlayerStands)
{
    JoinWithMadeUpFriends(3);
    Json tickets = Json::Array();
    for (const int city : {1, 2})
        tickets.Add(Json::Object({{"id", fmt::format("for {}", city)},
                                  {"from", Json::Object({{"id", fmt::format("f{}", city)}})},
                                  {"object", Json::Object({{"type", "x:area_unlock"}})},
                                  {"data", DataMgr::Instance().TicketObjectId(city)}}));
    const Json reply = Json::Object({{"data", tickets}});
    GameUtils::CheckAreaUnlock(reply);
    WaitForReplies();
    // The player stands at neither gate yet, so the tickets are left on the network instead of
    // being used up.
    EXPECT_THAT(m_deleted, IsEmpty());

    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(FirstLevelOf(1));
    GameUtils::CheckAreaUnlock(reply);
    WaitForReplies();
    // Both requests are deleted once the player stands at the gate of city 1, but one sender is
    // recorded: the ticket for city 2 is dropped without being counted.
    EXPECT_THAT(m_deleted, ElementsAre("for 1", "for 2"));
    EXPECT_THAT(CurrentAccount().mCityUnlockInfo().TicketSenders(1), ElementsAre("f1"));
    EXPECT_THAT(CurrentAccount().mCityUnlockInfo().TicketSenders(2), IsEmpty());
}

TEST_F(SocialJourney, TheDailySecondsGoToThirtyFriendsAtMost)
{
    JoinWithMadeUpFriends(35);
    Push("SendSecondsScene");
    EXPECT_THAT(TextsOf("txt_name"), SizeIs(30));
    Look("seconds");
    // Everybody is selected at first, so this clears the selection and sending must do nothing.
    // The next tap selects all thirty again, and taking out the last row leaves 29.
    Tap("toggle_select_all");
    TapAndWait("btn_send");
    EXPECT_EQ(m_servers.Count("checkGiftSent"), 0);
    Tap("toggle_select_all");
    TapNth("toggle_select", 29);
    TapAndWait("btn_send");
    EXPECT_THAT(engine::Split(Sent("to"), ','), SizeIs(29));
    EXPECT_EQ(Sent("object_id"), DataMgr::Instance().GiftObjectId("seconds"));

    Push("SendSecondsScene");
    // 35 friends less the 29 who have had their gift today.
    EXPECT_THAT(TextsOf("txt_name"), SizeIs(6));
    // The choice is random, so it is drawn repeatedly. While somebody can still have a gift, the
    // draw must not give one of the others.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_TRUE(Friends::IsGiftableToday(*GameUtils::GetRandomFacebookFriendData()));
    Look("seconds_few");
    TapAndWait("btn_send");
    Push("SendSecondsScene");
    EXPECT_THAT(TextsOf("txt_name"), IsEmpty());
    EXPECT_TRUE(GameUtils::GetRandomFacebookFriendData()) << "the friend tiles make do with one who has had a gift";
    Look("seconds_empty");
}

TEST_F(SocialJourney, ReturningTheFavourLeadsOnToTheNewCity)
{
    JoinAndCloseInbox("Ann");
    const FacebookFriendList helpers{FriendAt(0), FriendAt(1), FriendAt(2)};
    const SceneData data{{"facebookFriendDataList", helpers}, {"city", kGatedCity}};
    Push("ReturnTheFavorScene", data);
    Wait(1);
    EXPECT_THAT(InPopup("img_friend"), SizeIs(3));
    Look("return_favor");
    TapAndWait("btn_send");
    EXPECT_EQ(Sent("to"), engine::Join(Friends::IdsOf(helpers), ","));
    EXPECT_THAT(DismissPopups(), ElementsAre("NewAreaUnlockedScene"));

    // The helpers have had today's gift by now, so sending ends in a message and the popup stays
    // open. Closing it must still lead on to the new city, or the player would miss that screen.
    Push("ReturnTheFavorScene", data);
    TapAndWait("btn_send");
    Tap("btn_confirm");
    EXPECT_THAT(DismissPopups(), ElementsAre("ReturnTheFavorScene", "NewAreaUnlockedScene"));
}

TEST_F(SocialJourney, ThreeInvitedFriendsEarnTheAward)
{
    JoinAndCloseInbox("Ann");
    UIUtils::PushInviteYourFriendsScene();
    WaitFor("InviteYourFriendsScene");
    EXPECT_FALSE(IsVisible("btn_tessorin_friends"));
    TapAndWait("btn_done");
    const Texts invited{"Wren (sample)", "Felix (sample)", "Amara (sample)"};
    // Joins under the names of the sample friends who were invited. Two of three are not enough,
    // so the game must not ask for the award yet.
    Join(invited[0]);
    Join(invited[1]);

    ComeBackAs("Ann");
    DismissPopups();
    UIUtils::PushInviteYourFriendsScene();
    WaitFor("InviteYourFriendsScene");
    WaitForReplies();
    EXPECT_EQ(m_servers.Count("getInviteAward"), 0);
    Look("invite_award");
    Join(invited[2]);

    ComeBackAs("Ann");
    DismissPopups();
    // Read after the login and just before the popup that claims the award, so that the difference
    // is the award alone.
    const std::int64_t coins = Player().Coins();
    const int award = DataMgr::Instance().GameConfig().inviteRewardCoins;
    UIUtils::PushInviteYourFriendsScene();
    WaitFor("MessageBox");
    EXPECT_EQ(TextOf("txt_content"), Text("invite_reward_tip", award));
    EXPECT_EQ(Player().Coins(), coins + award);
    Tap("btn_confirm");
    EXPECT_FALSE(IsVisible("pan_ask_friends_activity"));
    Look("invite_plain");

    // Kept by a stop right after.
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Player().Coins(), coins + award);
}

TEST_F(SocialJourney, LivesCostTheirPriceAndClosingOffersAVideo)
{
    m_options.settings.Set("standInAds", true);
    LaunchOnMap(kSomeLevel);
    const int price = DataMgr::Instance().Consume(ConsumeConst::AddLifeId)->bucks;
    int purchases = 0;
    const SceneData data{{"type", 1}, {"callback", [&] { ++purchases; }}};
    Push("AskForLifeScene", data);
    Look("lives_buy");
    Tap("btn_close");
    EXPECT_THAT(Popups(), IsEmpty()) << "full lives need no video";

    // Lives are worked out from the time at which they will be full. With that 140 minutes ahead
    // there are none now, and the video then brings one.
    const engine::DateTime noLivesLeft = engine::Clock::Instance().Now().AddMinutes(140);
    Player().SetLifeFullTime(noLivesLeft);
    Push("AskForLifeScene", data);
    Tap("btn_close");
    Tap("btn_watch");
    Tap("btn_close_ad");
    EXPECT_EQ(Player().Lives(), 1);

    Player().SetLifeFullTime(noLivesLeft);
    // Brings the server's balance to one coin short, whatever it was. The amount can be negative:
    // at a price of 12 and a balance of 50 it is 12 - 1 - 50 = -39.
    GrantCoins(price - 1 - static_cast<int>(CoinsOnServer()));
    Push("AskForLifeScene", data);
    TapAndWait("btn_use_coins");
    EXPECT_EQ(TopScene(), "CoinsNotEnoughBox");
    Tap("btn_close");

    GrantCoins(1);
    // There are enough coins now, but the server refuses the spend. No lives may be given, and the
    // shop stays open for the next try.
    m_servers.AnswerPacked("consumeBucks", R"({"error": 4004})");
    TapAndWait("btn_use_coins");
    EXPECT_EQ(TextOf("txt_content"), Text("consume_failed"));
    EXPECT_EQ(Player().Lives(), 0);
    Tap("btn_confirm");

    m_servers.Reset();
    TapAndWait("btn_use_coins");
    EXPECT_THAT(Popups(), IsEmpty());
    // Neither the closed shops nor the two failed purchases have run the callback.
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(CoinsOnServer(), 0);
    Restart();
    WaitFor("StartScene");
    EXPECT_EQ(Player().Lives(), 5);
}

TEST_F(SocialJourney, TheLeaderboardFollowsTheCountUpUntilItHasGone)
{
    JoinAndCloseInbox("Ann");
    EventSystem& events = EventSystem::Instance();
    UIUtils::PushChooseLevelScene(1);
    WaitForReplies();
    Wait(1);
    Look("ranking");
    const std::size_t buttons = InPopup("btn_add_hp").size();
    TapNth("btn_add_hp", 1);
    EXPECT_THAT(InPopup("btn_add_hp"), SizeIs(buttons - 1));
    TapNth("btn_invite", 0);
    EXPECT_EQ(Sent("data"), CurrentAccount().mAccountBaseInfo().UidString());

    // Six friends and two invitations stand above the player, who rises to the third place.
    const std::vector<engine::NodeRef> rows = Seen("scroll_view/content")->Children();
    ASSERT_THAT(rows, SizeIs(9));
    const int thirdScore = std::stoi(rows[2]->Require<engine::Label>("txt_score_player")->Text());
    // One point more than the third row is enough to pass it. The account is raised first, and the
    // events then play the same change on the open leaderboard.
    CurrentAccount().mPlayerLevelInfo().UpdateLevel(1, thirdScore + 1, 1);
    events.TriggerEvent(Events::UpdateRankingCellData, 10.f);
    events.TriggerEvent(Events::UpdateSelfScore, static_cast<float>(thirdScore + 1));
    events.TriggerEvent(Events::DoRankingChangeAnimation);
    Wait(1);
    std::vector<float> places;
    // Rows are laid out downwards from zero, so the position divided by the height gives the
    // place: at a height of 80, y = -160 is place 2.
    for (const engine::NodeRef& row : rows)
        places.push_back(-row->AnchoredPosition().y / row->Size().y);
    // The children keep their order while their positions change. The player's row, the last
    // child, moves to place 2, and the six rows from there on each go down by one.
    EXPECT_THAT(places, ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 2));
    EXPECT_THAT(TextsOf("txt_rank_number"), ElementsAre("1", "2", "4", "5", "3"));
    EXPECT_EQ(TextOf("txt_score_self"), std::to_string(thirdScore + 1));
    Look("ranking_moved");
    Tap("btn_close");

    LevelFinishStateMachine::Instance().ChangeToNextState();
    WaitFor("FriendBeatenScene");
    TapAndWait("btn_send_challenge");
    // Of the six friends two are still ahead, so the challenge goes to the other four.
    EXPECT_THAT(engine::Split(Sent("to"), ','), SizeIs(4));

    // The leaderboard is gone, so these events must find no listener that still acts on them. A
    // score this high would otherwise record a first place.
    CurrentAccount().mPlayerLevelInfo().UpdateLevel(1, 99999, 1);
    events.TriggerEvent(Events::UpdateRankingCellData, 99999.f);
    events.TriggerEvent(Events::DoRankingChangeAnimation);
    EXPECT_FALSE(CurrentAccount().mLevelRankInfo().HasRankedFirst(1));
}

TEST_F(SocialJourney, AfterALevelThePassedFriendAndTheBonusComeInTurn)
{
    JoinAndCloseInbox("Ann");
    LevelFinishStateMachine& queue = LevelFinishStateMachine::Instance();
    // Both are set before the queue moves. The passed friend comes first, and the bonus must wait
    // until that screen is done.
    queue.SetFriendPassedData(FriendAt(0), 3);
    queue.SetFriendBonusData(FriendAt(1));
    queue.ChangeToNextState();
    Wait(2);
    Look("friend_passed");
    TapAndWait("btn_share");
    EXPECT_EQ(m_servers.Count("feed"), 1);

    WaitFor("FriendBonusScene");
    Look("friend_bonus");
    // A gift that cannot be sent must leave the popup open, so that the same button works once the
    // network is back.
    Do("network off");
    Tap("btn_send_gift");
    EXPECT_EQ(TopScene(), "FriendBonusScene");
    Do("network on");
    TapAndWait("btn_send_gift");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Sent("to"), FriendAt(1)->Id);
    EXPECT_EQ(Progress(AchievementType::SendGifts), 1);
}

TEST_F(SocialJourney, AFriendIconIsSelectedByEveryOtherPress)
{
    JoinAndCloseInbox("Ann");
    Push("FriendSelectScene");
    Scene& picker = *SceneManager::Instance().GetTopScene();
    const auto icon = CreatePan<FacebookFriendIconPan>(picker, picker.RootObject());
    std::vector<bool> states;
    // The state is noted at each callback, so the list also shows that a press calls back once and
    // that filling in the data does not.
    icon->RefreshData(*FriendAt(0), [&] { states.push_back(icon->IsSelected()); });
    WaitForReplies();
    Look("friend_icon");
    Tap("facebook_friend_icon");
    Tap("facebook_friend_icon");
    EXPECT_THAT(states, ElementsAre(true, false));
}

} // namespace
