#pragma once

#include <cstdint>
#include <iterator>
#include <random>

// A test's own chance, which leaves the game's generators alone. A seed gives the same throws on every machine.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_generator(seed) {}

    // Both ends included.
    int Between(int least, int most) { return least + static_cast<int>(m_generator() % (most - least + 1u)); }
    // From 0 to 1.
    float Fraction() { return static_cast<float>(Between(0, kFractionSteps)) / kFractionSteps; }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class Range>
    auto Pick(const Range& choices)
    {
        return std::data(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    static constexpr int kFractionSteps = 1 << 16;

    std::mt19937 m_generator;
};
