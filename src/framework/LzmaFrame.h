#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The compressed form of every game-server body; engine/formats/Lzma.h describes it.
namespace Vantrel::Utils
{

// The forms with a stream take all that is left of it.
std::string CompressLZMA(std::string_view inputBytes);
std::string CompressLZMA(std::istream& inputStream);
// Empty when the frame cannot be decoded.
std::optional<std::string> DecompressLZMA(std::string_view inputBytes);
std::optional<std::string> DecompressLZMA(std::istream& inputStream);

// Eight bytes, the most significant first.
std::string Long2Bytes(std::int64_t value);
std::int64_t BytesToLong(std::string_view bytes);

} // namespace Vantrel::Utils
