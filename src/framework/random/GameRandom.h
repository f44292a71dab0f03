#pragma once

#include "engine/platform/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace GameUtils
{

// The game's own generator. Deals draw from it and replays seed it again, so its values must never change, and play
// and replay must draw in the same order.

// A seed that is not positive keeps the state.
void RandomSeed(std::int64_t seed);
// In [min, max); min when that is empty. The form with a reason logs the draw.
int RandomRange(int min, int max);
int RandomRange(std::string_view reason, int min, int max);
// A permutation of 0 .. length - 1 that leaves nothing in its place; it takes length - 1 draws.
std::vector<int> GetRandomSequence(int length);

// The rest draw from the engine's random source and leave the game's generator alone.

std::vector<int> GetRandomSequenceForDebug(int length);

// Up to count different elements, in random order.
template <class T>
std::vector<T> GetRandomListFromList(std::vector<T> sourceList, int count)
{
    std::vector<T> picked;
    for (; count > 0 && !sourceList.empty(); --count)
    {
        const auto pick = sourceList.begin() + engine::Random::Instance().Range(0, static_cast<int>(sourceList.size()));
        picked.push_back(std::move(*pick));
        sourceList.erase(pick);
    }
    return picked;
}

} // namespace GameUtils
