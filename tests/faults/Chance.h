#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

// A number that a long run sets in the environment.
inline int NumberFromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// A test's own seeded choices, apart from the game's.
class Chance
{
public:
    explicit Chance(std::uint64_t seed = 0) : m_engine(seed) {}

    int Below(std::size_t end) { return static_cast<int>(m_engine() % end); }
    bool OneIn(int times) { return Below(times) == 0; }

    template <class Range>
    auto Pick(const Range& items)
    {
        return *std::next(std::begin(items), Below(std::size(items)));
    }

private:
    std::mt19937_64 m_engine;
};
