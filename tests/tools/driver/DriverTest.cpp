/*
 * Checks that the time a real server takes does not show in the game's frames or clock. SlowServer
 * answers from its own thread while the test drives the frames. UntilTheReply() counts those
 * frames and the clock's movement, and the test compares a prompt server with one that pauses for
 * 300 ms.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "support/Journey.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace
{

// Answers one request on a loopback port, after a pause.
class SlowServer
{
public:
    explicit SlowServer(std::chrono::milliseconds pause)
    {
        // The port is left at 0, so the system picks a free one, and getsockname() below reads it
        // back.
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor returns.
        listen(m_listener, 1);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        m_thread = std::thread([this, pause] { Serve(pause); });
    }

    ~SlowServer()
    {
        // The thread still uses the listener, so it has to end before the socket is closed.
        m_thread.join();
        close(m_listener);
    }

    const std::string& Url() const { return m_url; }

private:
    void Serve(std::chrono::milliseconds pause) const
    {
        pollfd waiting = {.fd = m_listener, .events = POLLIN};
        // Gives up after ten seconds without a connection, so that the destructor's join() does
        // not wait forever for a request that was not sent.
        if (poll(&waiting, 1, 10'000) != 1)
            return;
        const int connection = accept(m_listener, nullptr, nullptr);
        std::string received;
        for (char byte; !received.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;)
            received += byte;
        std::this_thread::sleep_for(pause);
        const std::string_view reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok";
        // MSG_NOSIGNAL makes a client that has hung up an error code instead of a SIGPIPE, which
        // would end the process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_url;
    std::thread m_thread;
};

class DriverFrames : public Journey
{
protected:
    // How many frames of the game pass, and how far its clock moves, until the reply arrives.
    std::pair<int, engine::TimeSpan> UntilTheReply(std::chrono::milliseconds pause)
    {
        const SlowServer server(pause);
        // Shared with the callback, which may still run after the limit of 600 frames has ended
        // this method.
        const auto body = std::make_shared<std::string>();
        engine::Http::Instance().Get(server.Url(), [body](const engine::HttpResponse& reply) { *body = reply.body; });
        const engine::DateTime sent = engine::Clock::Instance().UtcNow();
        int frames = 0;
        for (; body->empty() && frames < 600; ++frames)
            Drive().Frame();
        EXPECT_EQ(*body, "ok");
        return {frames, engine::Clock::Instance().UtcNow() - sent};
    }
};

// Deals are seeded from the clock, so a run would play differently on a busy machine.
TEST_F(DriverFrames, AReplyArrivesInTheNextFrameHoweverLongTheServerTakes)
{
    Launch();
    WaitForReplies();
    const auto [framesWhenQuick, timeWhenQuick] = UntilTheReply(std::chrono::milliseconds(0));
    const auto [framesWhenSlow, timeWhenSlow] = UntilTheReply(std::chrono::milliseconds(300));
    EXPECT_EQ(framesWhenQuick, 1);
    EXPECT_EQ(framesWhenSlow, 1);
    EXPECT_EQ(timeWhenSlow.Ticks(), timeWhenQuick.Ticks());
}

} // namespace
