/*
 * Converts bodies to compressed frames and back through the engine's LZMA code. The stream forms
 * first copy the rest of the stream into memory, then call the string forms.
 */
#include "framework/LzmaFrame.h"

#include "engine/formats/Lzma.h"

#include <istream>
#include <iterator>

namespace Vantrel::Utils
{
namespace
{
std::string RestOf(std::istream& stream)
{
    // Reads through the stream buffer, so whitespace and zero bytes are kept. The empty iterator
    // marks the end.
    return std::string(std::istreambuf_iterator<char>(stream), {});
}
} // namespace

std::string CompressLZMA(std::string_view inputBytes)
{
    return engine::Lzma::CompressFrame(inputBytes);
}

std::string CompressLZMA(std::istream& inputStream)
{
    return CompressLZMA(RestOf(inputStream));
}

std::optional<std::string> DecompressLZMA(std::string_view inputBytes)
{
    return engine::Lzma::DecompressFrame(inputBytes);
}

std::optional<std::string> DecompressLZMA(std::istream& inputStream)
{
    return DecompressLZMA(RestOf(inputStream));
}

std::string Long2Bytes(std::int64_t value)
{
    return engine::Lzma::ToBigEndian(value);
}

std::int64_t BytesToLong(std::string_view bytes)
{
    return engine::Lzma::FromBigEndian(bytes);
}

} // namespace Vantrel::Utils
