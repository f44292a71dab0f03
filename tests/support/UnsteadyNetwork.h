#pragma once

#include "support/Dice.h"

namespace engine
{
struct HttpRequest;
struct HttpResponse;
} // namespace engine

// Carries the game's requests to the real local services, but lets dice decide in which frame each reply arrives and
// whether it does. A run then depends on its seed alone, and never waits for the real clock.
class UnsteadyNetwork
{
public:
    enum class Quality
    {
        Good,
        Slow,  // replies take seconds, and overtake each other
        Flaky, // some requests are lost, and some replies after the request was served
        Cut    // the device knows that it is offline
    };

    explicit UnsteadyNetwork(std::uint32_t seed) : m_dice(seed) {}

    // Call in each run of the game.
    void Attach();
    Quality GetQuality() const { return m_quality; }
    void SetQuality(Quality quality);
    // The game server answers its next request as if the player had logged in on another device.
    void RevokeLogin() { m_revokesLogin = true; }

private:
    engine::HttpResponse Carry(const engine::HttpRequest& request);
    bool Drops();
    int FramesOnTheWay();

    Dice m_dice;
    Quality m_quality = Quality::Good;
    bool m_revokesLogin = false;
};
