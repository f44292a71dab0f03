#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace services
{

struct HttpRequest
{
    std::string path;
    std::string body; // empty for a GET
};

struct HttpResponse
{
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;

    int status = kOk;
    std::string contentType;
    std::string body;

    static HttpResponse FromJson(const engine::Json& json) { return {kOk, "application/json", json.Dump()}; }
    static HttpResponse NotFound() { return {kNotFound, "text/plain", "Not found"}; }
};

// Serves HTTP on the loopback interface, from threads of its own, until it is destroyed.
class HttpServer
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer();
    ~HttpServer();

    // Port 0 takes any free one. False when the port is taken.
    bool Bind(int port);
    void Start(Handler handler);

    int Port() const { return m_port; }
    std::string Address() const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
    int m_port = 0;
};

} // namespace services
