/*
 * Produces a repeatable series of numbers from one state that the whole program shares. Each draw
 * multiplies the state, reduces it and maps it to the wanted range, so any extra or missing draw
 * shifts all later values. The shuffle is written once and takes its source of numbers as a
 * parameter.
 */
#include "framework/random/GameRandom.h"

#include "framework/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace GameUtils
{
namespace
{
constexpr std::int64_t k_random_IA = 16087;
constexpr std::int64_t k_random_M = 2147483647;
// The largest state whose product with the multiplier fits 64 bits.
constexpr std::int64_t kLargestState = 573343198660705;

struct Generator : engine::Service<Generator>
{
    std::int64_t s_random_seed = 7788;
    int s_randomIndex = 0; // draws since the last seeding
};

// Sattolo's shuffle.
template <class Draw>
std::vector<int> RandomCycle(int length, Draw draw)
{
    std::vector<int> sequence(std::max(length, 0));
    std::iota(sequence.begin(), sequence.end(), 0);
    // Each place swaps with a later one, never with itself. For length 3 and draws 2, 2 the list
    // goes 0 1 2, then 2 1 0, then 2 0 1.
    for (int i = 0; i + 1 < length; ++i)
        std::swap(sequence[i], sequence[draw(i + 1, length)]);
    return sequence;
}
} // namespace

void RandomSeed(std::int64_t seed)
{
    Generator& generator = Generator::Instance();
    // A larger seed is reduced so that the next multiplication cannot overflow. The draw count
    // restarts even when the seed is ignored.
    if (seed > 0)
        generator.s_random_seed = seed > kLargestState ? seed % kLargestState : seed;
    generator.s_randomIndex = 0;
}

int RandomRange(int min, int max)
{
    Generator& generator = Generator::Instance();
    // From the state 7788 the first draw gives 125285556, so the range 0 to 10 yields 6.
    generator.s_random_seed = generator.s_random_seed * k_random_IA % k_random_M;
    ++generator.s_randomIndex;
    // An empty range has still used up a draw by now. The width is computed in 64 bits because max
    // - min may not fit an int.
    return max > min ? static_cast<int>(min + generator.s_random_seed % (std::int64_t{max} - min)) : min;
}

int RandomRange(std::string_view reason, int min, int max)
{
    // Read before the draw, so the first draw after seeding is logged as 0.
    const int index = Generator::Instance().s_randomIndex;
    const int value = RandomRange(min, max);
    Log(fmt::format("random {0}, reason={1}, value={2},min={3},max={4}", index, reason, value, min, max));
    return value;
}

std::vector<int> GetRandomSequence(int length)
{
    return RandomCycle(length, [](int min, int max) { return RandomRange(min, max); });
}

std::vector<int> GetRandomSequenceForDebug(int length)
{
    return RandomCycle(length, [](int min, int max) { return engine::Random::Instance().Range(min, max); });
}

} // namespace GameUtils
