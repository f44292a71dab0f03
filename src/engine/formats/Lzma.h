#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The frame in which game-server bodies travel: five bytes of LZMA coder properties, the length of the data as eight
// big-endian bytes, then a raw LZMA stream without end marker.
namespace engine::Lzma
{

constexpr std::size_t kLargestOutput = 0x7FFF'FFFF;

std::string CompressFrame(std::string_view bytes);

// Empty when the frame is short, damaged, or claims more than it holds or more than maxSize. Memory is taken as the
// data comes, never on the header's word.
std::optional<std::string> DecompressFrame(std::string_view frame, std::size_t maxSize = kLargestOutput);

std::string ToBigEndian(std::int64_t value);
// Reads the first eight bytes.
std::int64_t FromBigEndian(std::string_view bytes);

} // namespace engine::Lzma
