/*
 * Reads an open libzip entry to its end in chunks of 16 KiB, giving up on a read error or an
 * oversized entry.
 */
#include "engine/formats/Zip.h"

#include <zip.h>

#include <array>

namespace engine::Zip
{
namespace
{
constexpr std::size_t kChunkSize = 1 << 14;
} // namespace

std::optional<std::string> ReadEntry(zip_file* entry)
{
    std::string bytes;
    std::array<char, kChunkSize> chunk;
    // A null entry gives nothing. One of exactly kLargestEntry bytes passes, since one more read
    // finds its end.
    while (entry && bytes.size() <= kLargestEntry)
    {
        const zip_int64_t count = zip_fread(entry, chunk.data(), chunk.size());
        if (count == 0)
            return bytes;
        if (count < 0)
            break;
        bytes.append(chunk.data(), count);
    }
    return std::nullopt;
}

} // namespace engine::Zip
