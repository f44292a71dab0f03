/*
 * Plays the social network and the picture server, so that each test decides when a call is
 * answered and with what. FakeNetwork queues the handlers of queries and app requests, and Answer
 * feeds a text to the oldest; the manager's callbacks then append short codes to m_outcomes, whose
 * order is what the tests compare. The picture loader tests use an Http responder instead, and
 * their downloads arrive during Poll.
 */
#include "online/facebook/FacebookManager.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/ui/Widgets.h"
#include "online/facebook/FacebookPictureLoader.h"

#include <deque>

using testing::ElementsAre;

namespace
{

// Holds every call until the test answers it.
struct FakeNetwork : sdk::SocialNetwork
{
    void Init(std::function<void()>) override {}
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&) override {}
    void LogPurchase(float, const std::string&, const sdk::EventParameters&) override {}
    std::optional<sdk::AccessToken> CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginHandler onResult) override
    {
        // Answers within the call, unlike queries and app requests, so Login needs no Answer.
        onResult({token});
    }
    void LogInWithPublishPermissions(const std::vector<std::string>&, LoginHandler) override {}
    void LogOut() override { token.reset(); }
    void ShareLink(const sdk::SharedLink&, ShareHandler) override {}
    // Shares one queue with SendAppRequest, so answers must be given in the order in which both
    // kinds of call were made.
    void Query(const std::string&, sdk::GraphMethod, GraphHandler onResult) override { waiting.push_back(onResult); }
    void SendAppRequest(const sdk::AppRequest& request, AppRequestHandler onResult) override
    {
        // Notes the first recipient and the size: "51+50" is a batch of 50 that starts with friend
        // 51. The list must not be empty.
        batches.push_back(request.recipients.front() + "+" + std::to_string(request.recipients.size()));
        waiting.push_back(onResult);
    }

    void Answer(const std::string& text)
    {
        // With nothing waiting, at() throws and the test fails. The handler is copied and removed
        // before it runs because it may send the next batch and so add to the queue.
        const auto handler = waiting.at(0);
        waiting.pop_front();
        handler(text);
    }

    std::optional<sdk::AccessToken> token = sdk::AccessToken{"ann", "token"};
    std::vector<std::string> batches;
    std::deque<std::function<void(const std::string&)>> waiting;
};

class FacebookManagerTest : public testing::Test
{
protected:
    FacebookManagerTest() { engine::Services::Install<sdk::SocialNetwork>(std::unique_ptr<FakeNetwork>(&m_network)); }

    FacebookManager::Action Note(std::string outcome)
    {
        return [this, outcome] { m_outcomes += outcome; };
    }

    static FacebookManager::Recipients Friends(int count)
    {
        FacebookManager::Recipients ids;
        for (int number = 1; number <= count; ++number)
            ids.push_back(std::to_string(number));
        return ids;
    }

    // Stands first because members are built in order of declaration: the scope has to exist
    // before the manager is fetched and the fake is installed.
    engine::Services m_scope;
    FakeNetwork& m_network = *new FakeNetwork;
    FacebookManager& m_manager = FacebookManager::Instance();
    std::string m_outcomes;
};

TEST_F(FacebookManagerTest, GiftsGoOutInBatchesAndSucceedOnlyIfEveryBatchDid)
{
    // The second round answers the middle batch with an empty text. The third batch still goes
    // out, but the whole gift is then reported once, as failed.
    for (const auto& [middleAnswer, outcome] : {std::pair{"id", "sent"}, {"", "failed"}})
    {
        m_outcomes.clear();
        m_network.batches.clear();
        m_manager.SendGift("", "life", Friends(120), "", "", Note("sent"), Note("failed"));
        // Batches go out one at a time: 120 friends make 50, 50 and 20, and the second waits for
        // the answer to the first.
        EXPECT_EQ(m_network.waiting.size(), 1u);
        for (const char* answer : {"id", middleAnswer, "id"})
            m_network.Answer(answer);

        EXPECT_THAT(m_network.batches, ElementsAre("1+50", "51+50", "101+20"));
        EXPECT_EQ(m_outcomes, outcome);
    }
}

TEST_F(FacebookManagerTest, FiftyInvitationsOrAnyChallengeAreOneRequest)
{
    // Fifty is the largest list that fits one batch; a challenge is not split even at 80.
    m_manager.InviteFirends("", Friends(50), "", "");
    m_network.Answer("id");
    m_manager.Challenge("", Friends(80), "", "");
    m_network.Answer("id");

    EXPECT_THAT(m_network.batches, ElementsAre("1+50", "1+80"));
}

TEST_F(FacebookManagerTest, OnlyARealDeletionOrARealListIsASuccess)
{
    // Only the first of these five answers gives "y", and only the first of the four below gives
    // "Y". An empty data array is a real list, a number is not.
    for (const char* answer : {R"({"success": true})", R"({"success": false})", R"({"error": {}})", "<html>", ""})
    {
        m_manager.DeleteRequest("1", Note("y"), Note("n"));
        m_network.Answer(answer);
    }
    for (const char* answer : {R"({"data": []})", R"({"data": 1})", R"({"error": {}})", ""})
    {
        m_manager.CheckAppRequest([this](const std::string&) { m_outcomes += "Y"; }, Note("N"));
        m_network.Answer(answer);
    }
    EXPECT_EQ(m_outcomes, "ynnnnYNNN");
}

TEST_F(FacebookManagerTest, WithoutAUserEverythingFailsAtOnce)
{
    m_manager.Logout();

    m_manager.AskFor("", "ticket", Friends(120), "", "", Note("y"), Note("n"));
    m_manager.DeleteRequest("1", Note("y"), Note("n"));
    m_manager.Share("", "", "", "", Note("y"), [this](bool cancelled) { m_outcomes += cancelled ? "c" : "n"; });
    m_manager.RequestGameFriendList([this](const FacebookFriendList* list) { m_outcomes += list ? "y" : "n"; });

    // The failures come without any Answer, and Share reports its own as not cancelled. The empty
    // queue shows that nothing was sent.
    EXPECT_EQ(m_outcomes, "nnnn");
    EXPECT_TRUE(m_network.waiting.empty());
}

TEST_F(FacebookManagerTest, AFriendListIsFetchedUntilItHasArrivedOnce)
{
    const auto note = [this](const FacebookFriendList* list) {
        m_outcomes += list ? std::to_string(list->size()) : "-";
    };

    // The expected "-02-1" reads in order: the second request finds one under way and gets null at
    // once, the failed fetch gives an empty list, the next fetch gives two friends, a request
    // after that gets null, and the invitable list brings one.
    m_manager.RequestGameFriendList(note);
    m_manager.RequestGameFriendList(note);
    m_network.Answer(R"({"error": {}})");
    m_manager.RequestGameFriendList(note);
    m_network.Answer(R"({"data": [{"id": "7", "name": "Bo Li", "picture": {"data": {"url": "u"}}}, {"id": "8"}, 3]})");
    m_manager.RequestGameFriendList(note);
    m_manager.RequestInvitableFriendList(note);
    m_network.Answer(R"({"data": [{"id": "7", "name": "Other"}]})");

    EXPECT_EQ(m_outcomes, "-02-1");
    // Two game friends and one invitable friend; the bare 3 in the reply is skipped. Id 7 is in
    // both lists, and the lookup finds the game friend.
    EXPECT_EQ(m_manager.GetAllFriendList().size(), 3u);
    EXPECT_EQ(m_manager.GetFriendById("7")->Name, "Bo Li");
    EXPECT_EQ(m_manager.GetFriendById("7")->Url, "u");
}

TEST_F(FacebookManagerTest, AnotherUserNeverSeesTheLastOnesFriends)
{
    m_manager.RequestGameFriendList();
    m_network.Answer(R"({"data": [{"id": "7"}]})");
    m_manager.RequestInvitableFriendList();

    // The same user logs in again, so the list stays.
    m_manager.Login({}, {});
    EXPECT_EQ(m_manager.GetAllFriendList().size(), 1u);

    m_network.token->userId = "bo";
    m_manager.Login({}, {});
    // Answers the query that the previous user left open. Its friends must not appear under the
    // new user, and the new user may fetch a list although one had already arrived before.
    m_network.Answer(R"({"data": [{"id": "late"}]})");
    EXPECT_TRUE(m_manager.GetAllFriendList().empty());

    m_manager.RequestGameFriendList();
    EXPECT_EQ(m_network.waiting.size(), 1u);
}

class FacebookPictureLoaderTest : public testing::Test
{
protected:
    FacebookPictureLoaderTest()
    {
        // Every address except those ending in "down" gets the same file, so pictures can be told
        // apart by sprite pointer but not by content.
        engine::Http::Instance().SetResponder([this](const engine::HttpRequest& request) {
            ++m_downloads;
            const auto file = engine::Resources::Instance().ContentFolder() / "Services/Portraits/portrait0.png";
            return request.url.ends_with("down") ? engine::HttpResponse{.error = "down"}
                                                 : engine::HttpResponse{.body = engine::ReadFile(file).value()};
        });
    }

    static engine::ImageRef NewImage() { return engine::Node::Create("head")->AddComponent<engine::Image>(); }

    engine::SpritePtr Cached(const std::string& url)
    {
        engine::SpritePtr cached;
        // A picture in the cache is delivered within this call. Otherwise the result stays null,
        // and the cancel below drops the handler before its reference to the local variable
        // dangles.
        m_loader.LoadPicture(url, [&cached](const engine::SpritePtr& picture) { cached = picture; });
        m_loader.CancelAllLoad();
        return cached;
    }

    engine::Services m_scope;
    FacebookPictureLoader& m_loader = FacebookPictureLoader::Instance();
    int m_downloads = 0;
};

TEST_F(FacebookPictureLoaderTest, AnImageShowsOnlyThePictureItWasLastAskedFor)
{
    const auto reused = NewImage(), cleared = NewImage(), repainted = NewImage(), gone = NewImage();
    m_loader.LoadPicture("http://x/bo", [](const engine::SpritePtr&) {});
    engine::Http::Instance().Poll();
    const engine::SpritePtr bo = Cached("http://x/bo");
    // Without this check a null sprite could equal another null sprite further down.
    ASSERT_TRUE(bo);

    // All four images ask for the same picture, and each then loses its claim before Poll delivers
    // it: by a newer request, an empty address, a sprite set by hand, or destruction.
    for (const auto& image : {reused, cleared, repainted, gone})
        m_loader.LoadPictureInto(image, "http://x/ann");
    m_loader.LoadPictureInto(reused, "http://x/cy");
    m_loader.LoadPictureInto(cleared, "");
    repainted->SetSprite(bo);
    gone->GetNode().Destroy();
    // Finishes the destruction now, so the download arrives when the image is really gone.
    engine::ReleaseRetiredObjects();
    engine::Http::Instance().Poll();

    EXPECT_TRUE(reused->GetSprite());
    EXPECT_EQ(reused->GetSprite(), Cached("http://x/cy"));
    EXPECT_FALSE(cleared->GetSprite());
    EXPECT_EQ(repainted->GetSprite(), bo);
}

TEST_F(FacebookPictureLoaderTest, AFailedDownloadIsTriedAgainAndACancelledOneNeverAnswers)
{
    int answers = 0;
    const auto count = [&answers](const engine::SpritePtr&) { ++answers; };
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        m_loader.LoadPicture("http://x/down", count);
        engine::Http::Instance().Poll();
    }
    // Two downloads for one address show that a failure is not cached. Each failure also calls the
    // handler, which makes the 2 answers expected at the end; the cancelled load adds none.
    EXPECT_EQ(m_downloads, 2);

    m_loader.LoadPicture("http://x/ann", count);
    m_loader.CancelAllLoad();
    engine::Http::Instance().Poll();
    EXPECT_EQ(answers, 2);
}

} // namespace
