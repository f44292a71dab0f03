#pragma once

#include "engine/core/Services.h"

#include <cstdint>

namespace engine
{

// The engine's random source, for chance that is never replayed. It differs from run to run unless it is seeded.
class Random : public Service<Random>
{
public:
    Random();

    void Seed(std::uint64_t seed) { m_state = seed; }

    // Gives min when the range is empty.
    int Range(int min, int maxExclusive);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 to 1, both included.
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t m_state = 0;
};

} // namespace engine
