#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct zip_file;

// Reading a zip archive's entries, for the game's asset packs and the local services' published tables alike.
namespace engine::Zip
{

constexpr std::size_t kLargestEntry = 64 << 20;

// The bytes of an open entry. Empty when it is damaged or holds more than kLargestEntry. Memory is taken as the data
// comes, never on the size that the entry claims.
std::optional<std::string> ReadEntry(zip_file* entry);

} // namespace engine::Zip
