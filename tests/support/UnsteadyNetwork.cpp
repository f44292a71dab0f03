/*
 * Answers each game request by sending it on and waiting for the reply within the same call.
 * Carry() decides whether the request or its reply is lost, and FramesOnTheWay() how long the
 * answer is held back. Both draw from the same dice, so the order of the draws is part of what a
 * seed repeats.
 */
#include "support/UnsteadyNetwork.h"

#include "engine/formats/Lzma.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace
{

constexpr int kMostFramesWhenGood = 12;
constexpr int kMostFramesWhenSlow = 240;
constexpr int kMostFramesWhenStalled = 1800;

HttpResponse Exchange(const HttpRequest& request)
{
    // A separate object, since the shared one would hand the request back to this responder.
    Http wire;
    std::optional<HttpResponse> reply;
    wire.Send(request, [&](const HttpResponse& response) { reply = response; });
    for (wire.Poll(); !reply; wire.Poll())
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    return *reply;
}

} // namespace

void UnsteadyNetwork::Attach()
{
    Http::Instance().SetResponder([this](const HttpRequest& request) { return Carry(request); });
    Http::Instance().SetLatency([this] { return FramesOnTheWay(); });
    SetQuality(m_quality);
}

void UnsteadyNetwork::SetQuality(Quality quality)
{
    m_quality = quality;
    Device::Instance().SetReachable(quality != Quality::Cut);
}

HttpResponse UnsteadyNetwork::Carry(const HttpRequest& request)
{
    // The address is tested first, so that a request to another service does not use up the
    // pending revocation.
    if (request.url.find("/api/") != std::string::npos && std::exchange(m_revokesLogin, false))
        return {.status = 200, .body = Lzma::CompressFrame(R"({"error":6007})")};
    if (Drops())
        return {.error = "the request was lost"};
    // By now the request has been served, so a loss from here on costs only the reply. At one in
    // six for each draw, 25 of 36 flaky requests are answered.
    const HttpResponse reply = Exchange(request);
    return Drops() ? HttpResponse{.error = "the reply was lost"} : reply;
}

bool UnsteadyNetwork::Drops()
{
    return m_quality == Quality::Flaky && m_dice.OneIn(6);
}

int UnsteadyNetwork::FramesOnTheWay()
{
    if (m_quality != Quality::Slow)
        return m_dice.Between(0, kMostFramesWhenGood);
    return m_dice.Between(0, m_dice.OneIn(15) ? kMostFramesWhenStalled : kMostFramesWhenSlow);
}
