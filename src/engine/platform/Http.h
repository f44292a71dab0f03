#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Url.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine
{

struct HttpRequest
{
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string bytes);
    static HttpRequest PostForm(std::string url, const FormFields& fields);

    std::string url;
    std::optional<std::string> body; // makes it a POST
    std::string contentType;
    // Both in real seconds, 0 for no limit: for the whole exchange, and for a silence within it.
    double timeoutSeconds = 0;
    int stallSeconds = 30;
    std::size_t maxReplyBytes = 16 << 20;
};

struct HttpResponse
{
    bool Ok() const { return error.empty(); }

    std::string error; // why the transfer failed; a status outside 200-299 is a failure too
    int status = 0;
    std::string body;
};

struct HttpProgress
{
    std::size_t received = 0;
    std::size_t expected = 0; // 0 while unknown
};

// HTTP and HTTPS without blocking. A request ends in exactly one call of its callback, from Poll and never from Send,
// unless it is cancelled or the game stops first. While the device is unreachable every request fails.
class Http : public Service<Http>
{
public:
    using RequestId = std::uint64_t; // never 0
    using Callback = std::function<void(const HttpResponse&)>;
    // For tests: answers a request in the network's place, or returns nothing to let it go out.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    // For tests: sees each reply and may alter it. On false the reply is lost and the callback never runs.
    using ReplyHook = std::function<bool(const HttpRequest&, HttpResponse&)>;
    // For tests: by how many polls the reply to the request being sent is held back.
    using Latency = std::function<int()>;

    Http();
    ~Http();

    RequestId Send(HttpRequest request, Callback onDone);
    RequestId Get(std::string url, Callback onDone);
    RequestId Post(std::string url, std::string bytes, Callback onDone);
    RequestId PostForm(std::string url, const FormFields& fields, Callback onDone);
    void Cancel(RequestId id);
    HttpProgress Progress(RequestId id) const;

    // The application calls this once a frame.
    void Poll();
    std::size_t InFlight() const { return m_transfers.size(); }
    // Whether a request waits for the real network, as one that a responder has answered does not.
    bool AwaitsNetwork() const;
    // For a simulated clock: blocks until no request waits for the real network. Each request still ends by its own
    // limits, and all of them when the device goes offline. The replies are delivered by the next Poll as usual.
    void AwaitNetwork();

    void SetResponder(Responder responder) { m_responder = std::move(responder); }
    void SetReplyHook(ReplyHook hook) { m_replyHook = std::move(hook); }
    void SetLatency(Latency latency) { m_latency = std::move(latency); }
    // For tests: the certificates, in PEM, that a server's certificate must lead to, in place of the system's.
    void SetTrustedCertificates(std::string pem) { m_trustedCertificates = std::move(pem); }

private:
    class Transfer;

    void RunTransfers();
    void Deliver(Transfer& transfer);

    void* m_multi; // libcurl's handle
    std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
    RequestId m_lastId = 0;
    Responder m_responder;
    ReplyHook m_replyHook;
    Latency m_latency;
    std::string m_trustedCertificates;
};

} // namespace engine
