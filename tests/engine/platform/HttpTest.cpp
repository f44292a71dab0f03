/*
 * Runs the HTTP client against a server played by the same thread, so neither side may block. Send
 * starts a request, accepts its connection and reads it, Answer writes a reply, and Outcome polls
 * until nothing is in flight and takes the stored response. PollUntil drives the client through
 * all of these steps. One connection is held at a time, and a new Send hangs up the previous one.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

// The test itself plays the server, on a loopback socket, between polls.
class HttpTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The port stays 0, so the system picks a free one, and getsockname reads it back for the
        // URL.
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(m_listener, 8), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
    }

    ~HttpTest() override
    {
        HangUp();
        close(m_listener);
    }

    void PollUntil(const std::function<bool()>& isDone)
    {
        for (int tries = 0; !isDone(); ++tries, usleep(1000))
        {
            // Gives up after 20,000 rounds of at least a millisecond, some 20 seconds. A failed
            // assertion leaves just this function, and the caller carries on.
            ASSERT_LT(tries, 20'000);
            m_http.Poll();
        }
    }

    // Sends the request and returns what reaches the server, once that ends as expected.
    std::string Send(HttpRequest request, std::string_view ending = "\r\n\r\n")
    {
        HangUp();
        m_id = m_http.Send(std::move(request), Keep());
        // The listener does not block: accept returns -1 until the client has connected, which
        // takes polls in between.
        PollUntil([&] { return (m_connection = accept(m_listener, nullptr, nullptr)) >= 0; });
        std::string received;
        PollUntil([&] {
            // Takes what has arrived without waiting. The ending has to be the last thing the
            // request sends, so a request with a body needs its own.
            for (char byte; recv(m_connection, &byte, 1, MSG_DONTWAIT) == 1;)
                received += byte;
            return received.ends_with(ending);
        });
        return received;
    }

    void Answer(int status, std::string_view body, std::size_t length, std::string_view headers = {})
    {
        // The length is given apart from the body, so that a reply can promise more than it
        // delivers.
        const std::string reply = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                              status, length, headers, body);
        // If the client has already hung up, MSG_NOSIGNAL turns the signal that would end the
        // process into an ignored error.
        send(m_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    void HangUp()
    {
        if (m_connection >= 0)
            close(std::exchange(m_connection, -1));
    }

    Http::Callback Keep()
    {
        return [this](const HttpResponse& response) { m_response = response; };
    }

    HttpResponse Outcome()
    {
        PollUntil([&] { return m_http.InFlight() == 0; });
        // Empties the store, so a later call cannot mistake this response for its own. It throws
        // if no callback has run.
        return std::exchange(m_response, std::nullopt).value();
    }

    // Must stay above m_http, whose initialiser asks for a service and needs the Services to
    // exist.
    Services m_services;
    Http& m_http = Http::Instance();
    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_connection = -1;
    std::string m_url;
    Http::RequestId m_id = 0;
    std::optional<HttpResponse> m_response;
};

TEST_F(HttpTest, CarriesBytesAndFormsBothWays)
{
    // The zero byte must survive in both directions, so nothing on the way may treat a body as a C
    // string.
    EXPECT_THAT(Send(HttpRequest::Post(m_url, "a\0b"s), "\r\n\r\na\0b"s), HasSubstr("POST /path"));
    Answer(200, "c\0d"s, 3);
    EXPECT_EQ(Outcome().body, "c\0d"s);

    EXPECT_THAT(Send(HttpRequest::PostForm(m_url, {{"k", "a b"}}), "k=a%20b"), HasSubstr("x-www-form-urlencoded"));
    Answer(200, "", 0);
    EXPECT_TRUE(Outcome().Ok());
}

TEST_F(HttpTest, FailsOnEveryKindOfBadReply)
{
    Send(HttpRequest::Get(m_url));
    Answer(404, "", 0);
    EXPECT_EQ(Outcome().error, "HTTP status 404");

    Send(HttpRequest::Get(m_url));
    // Four bytes of a promised eight. The progress shows 4 of 8 before the hang-up makes the reply
    // a failure.
    Answer(200, "half", 8);
    PollUntil([&] { return m_http.Progress(m_id).received == 4; });
    EXPECT_EQ(m_http.Progress(m_id).expected, 8u);
    HangUp();
    EXPECT_FALSE(Outcome().Ok());

    Send({.url = m_url, .maxReplyBytes = 3});
    Answer(200, "four", 4);
    EXPECT_THAT(Outcome().error, HasSubstr("too large"));

    Send(HttpRequest::Get(m_url));
    // A redirect must not lead from HTTP to a local file, nor may such an address be requested
    // directly.
    Answer(302, "", 0, "Location: file:///etc/passwd\r\n");
    EXPECT_THAT(Outcome().error, HasSubstr("protocol"));
    m_http.Get("file:///etc/passwd", Keep());
    EXPECT_THAT(Outcome().error, HasSubstr("protocol"));
}

TEST_F(HttpTest, GivesUpOnASilentServer)
{
    // Nobody accepts these connections. The system completes them from the listener's queue, so
    // the client connects and then hears nothing, once until its total limit and once until its
    // stall limit.
    m_http.Send({.url = m_url, .timeoutSeconds = 0.05}, Keep());
    EXPECT_THAT(Outcome().error, HasSubstr("Timeout"));
    m_http.Send({.url = m_url, .stallSeconds = 1}, Keep());
    EXPECT_THAT(Outcome().error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, AwaitingTheNetworkEndsWithTheRequestsOwnLimitAndLeavesTheReplyToPoll)
{
    m_http.Send({.url = m_url, .timeoutSeconds = 0.05}, Keep());
    // The wait ends with the request's limit of 0.05 seconds, but the callback is left to the next
    // Poll.
    m_http.AwaitNetwork();
    EXPECT_FALSE(m_http.AwaitsNetwork());
    EXPECT_FALSE(m_response);
    m_http.Poll();
    EXPECT_THAT(m_response.value().error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, LosingTheNetworkFailsRequestsOldAndNew)
{
    Send(HttpRequest::Get(m_url));
    Device::Instance().SetReachable(false);
    EXPECT_THAT(Outcome().error, HasSubstr("not reachable"));

    m_http.Get(m_url, Keep());
    // Even a request that is bound to fail reports through a later poll, not from within Get.
    EXPECT_FALSE(m_response);
    EXPECT_THAT(Outcome().error, HasSubstr("not reachable"));
}

TEST_F(HttpTest, ACallbackMayCancelAReplyThatHasAlreadyArrived)
{
    m_http.SetResponder([](const HttpRequest&) { return HttpResponse{.status = 200}; });
    // m_id is read when the callback runs, inside Poll. By then it names the second request, whose
    // reply is ready too but must not be delivered.
    m_http.Get(m_url, [this](const HttpResponse&) { m_http.Cancel(m_id); });
    m_id = m_http.Get(m_url, Keep());
    m_http.Poll();
    EXPECT_EQ(m_http.InFlight(), 0u);
    EXPECT_FALSE(m_response);
}
} // namespace
