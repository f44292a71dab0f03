#include "core/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace services
{
namespace
{

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkerCount = 4;
constexpr std::size_t kMaxBodyBytes = 1 << 20;

// The library's own choice would let a second server share the port and steal half of its connections.
void AllowQuickRebinding(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void Send(const HttpResponse& response, httplib::Response& out)
{
    out.status = response.status;
    out.set_content(response.body, response.contentType);
}

} // namespace

HttpServer::HttpServer() : m_server(std::make_unique<httplib::Server>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    m_server->set_socket_options(AllowQuickRebinding);
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(kMaxBodyBytes);
    // A connection kept open would hold a worker, and with it the shutdown.
    m_server->set_keep_alive_max_count(1);
    m_server->set_keep_alive_timeout(1);
}

HttpServer::~HttpServer()
{
    if (!m_listener.joinable())
        return;
    m_server->stop();
    m_listener.join();
}

bool HttpServer::Bind(int port)
{
    if (port == 0)
        m_port = std::max(m_server->bind_to_any_port(kLoopback), 0);
    else
        m_port = m_server->bind_to_port(kLoopback, port) ? port : 0;
    return m_port != 0;
}

void HttpServer::Start(Handler handler)
{
    m_server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler({request.path, {}}), response);
    });
    // The body is read raw: a game command is binary whatever content type its sender names.
    m_server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return body.size() <= kMaxBodyBytes;
        };
        if (request.is_multipart_form_data())
            Send(HttpResponse::NotFound(), response);
        else if (read(append))
            Send(handler({request.path, std::move(body)}), response);
    });

    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // The library ignores a stop that comes before it has begun to listen.
    while (!m_server->is_running())
        std::this_thread::yield();
}

std::string HttpServer::Address() const
{
    return fmt::format("http://{}:{}/", kLoopback, m_port);
}

} // namespace services
