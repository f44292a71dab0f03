#pragma once

#include "engine/core/Services.h"

#include <cstdint>

namespace engine
{

// Game time, which advances frame by frame.
class Time : public Service<Time>
{
public:
    // The duration of the last frame, in seconds.
    static float Delta() { return Instance().m_delta; }
    static double SinceStartup() { return Instance().m_sinceStartup; }
    static std::uint64_t Frame() { return Instance().m_frame; }

    void BeginFrame(float delta)
    {
        m_delta = delta;
        m_sinceStartup += delta;
        ++m_frame;
    }

private:
    float m_delta = 0;
    double m_sinceStartup = 0;
    std::uint64_t m_frame = 0;
};

} // namespace engine
