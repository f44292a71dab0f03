#include "engine/platform/Random.h"

#include "engine/formats/Crypto.h"

namespace engine
{

Random::Random()
{
    Crypto::RandomBytes(sizeof m_state).copy(reinterpret_cast<char*>(&m_state), sizeof m_state);
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Value()
{
    constexpr std::uint64_t kSteps = (1 << 24) - 1; // all that a float tells apart
    return static_cast<float>(Next() & kSteps) / kSteps;
}

// SplitMix64: unlike the standard distributions, it gives a seed the same draws with every compiler.
std::uint64_t Random::Next()
{
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace engine
