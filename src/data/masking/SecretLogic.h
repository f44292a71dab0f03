#pragma once

#include <algorithm>
#include <cstdint>

// The masking that keeps the game's numbers from a memory scanner and from a reader of the save. With a mask whose two
// top bits are equal, every value from -2^62 to 2^62 - 1 comes back unchanged, and one beyond comes back as the nearest
// of the two: a count that large from the server stays large rather than turning negative.
namespace SecretLogic
{

constexpr std::int64_t kLargest = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kSmallest = -kLargest - 1;

constexpr std::int64_t Encode(std::int64_t value, std::int64_t mask)
{
    const std::int64_t held = std::clamp(value, kSmallest, kLargest);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(held ^ mask) << 1);
}

constexpr std::int64_t Decode(std::int64_t value, std::int64_t mask)
{
    return (value >> 1) ^ mask;
}

} // namespace SecretLogic
