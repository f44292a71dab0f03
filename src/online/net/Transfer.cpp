/*
 * Sends HTTP requests and watches each one from a function that runs every frame. The engine's
 * reply callback only stores the response in a shared Exchange; Poll turns that, or a passed time
 * limit, into a TransferResult for the handler. Posts are limited over the whole exchange,
 * downloads only by silence.
 */
#include "online/net/Transfer.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/Engine.h"

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;

namespace Transfer
{
namespace
{

// 268,435,456 bytes.
constexpr std::size_t kLargestDownload = 256 << 20;

enum class Limit
{
    WholeExchange,
    Silence
};

// Owned jointly by the reply callback and the frame function, so a reply after the time limit
// still has a valid place to go.
struct Exchange
{
    Http::RequestId id = 0;
    std::optional<HttpResponse> response;
    float elapsed = 0;
    std::size_t received = 0;
};

TransferResult ResultOf(HttpResponse response)
{
    if (!response.Ok())
        return {TransferResult::Outcome::Failed, {}, std::move(response.error)};
    return {TransferResult::Outcome::Received, std::move(response.body), {}};
}

// If 4,000 bytes had arrived by the last frame and 5,000 by now, the clock returns to 0; an
// unchanged total lets it run on.
void RestartLimitOnProgress(Exchange& exchange)
{
    const std::size_t received = Http::Instance().Progress(exchange.id).received;
    if (received > exchange.received)
        exchange.elapsed = 0;
    exchange.received = received;
}

// Empty while the transfer goes on.
std::optional<TransferResult> Poll(Exchange& exchange, Limit limit)
{
    // Looked at before the limit, so a reply that is already here wins over a timeout.
    if (exchange.response)
        return ResultOf(std::move(*exchange.response));

    if (limit == Limit::Silence)
        RestartLimitOnProgress(exchange);
    if (exchange.elapsed <= kTimeLimitSeconds)
    {
        exchange.elapsed += engine::Time::Delta();
        return std::nullopt;
    }

    // A late command may still reach its server; only its answer goes unread.
    if (limit == Limit::Silence)
        Http::Instance().Cancel(exchange.id);
    return TransferResult{TransferResult::Outcome::TimedOut, {}, "timed out"};
}

void ConnectFiber(HttpRequest request, Limit limit, Handler handler)
{
    const auto exchange = std::make_shared<Exchange>();
    exchange->id = Http::Instance().Send(std::move(request),
                                         [exchange](const HttpResponse& response) { exchange->response = response; });

    Vantrel::Engine::Instance().GetNode().EveryFrame([exchange, limit, handler = std::move(handler)] {
        const std::optional<TransferResult> result = Poll(*exchange, limit);
        if (result)
            engine::RunProtected([&] { handler(*result); });
        // True asks for another frame; false ends the polling, so the handler is not run again.
        return !result;
    });
}

} // namespace

void Post(const std::string& url, std::string body, Handler handler)
{
    ConnectFiber(HttpRequest::Post(url, std::move(body)), Limit::WholeExchange, std::move(handler));
}

void PostForm(const std::string& url, const engine::FormFields& form, Handler handler)
{
    ConnectFiber(HttpRequest::PostForm(url, form), Limit::WholeExchange, std::move(handler));
}

void Download(const std::string& url, Handler handler)
{
    HttpRequest request = HttpRequest::Get(url);
    request.maxReplyBytes = kLargestDownload;
    ConnectFiber(std::move(request), Limit::Silence, std::move(handler));
}

} // namespace Transfer
