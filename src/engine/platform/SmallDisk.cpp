/*
 * Measures the pretend disk by walking the real folder for file sizes whenever its room is asked
 * for, so no tally has to follow writes and deletions.
 */
#include "engine/platform/SmallDisk.h"

#include <algorithm>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

fs::path Normal(const fs::path& path)
{
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}
} // namespace

SmallDisk::SmallDisk(fs::path folder, std::uintmax_t capacity) : m_folder(Normal(folder)), m_capacity(capacity) {}

bool SmallDisk::Holds(const fs::path& path) const
{
    const fs::path normal = Normal(path);
    // Compared by path element, so a folder /tmp/disk holds /tmp/disk/a but not /tmp/disk2.
    return std::mismatch(m_folder.begin(), m_folder.end(), normal.begin(), normal.end()).first == m_folder.end();
}

std::uintmax_t SmallDisk::Used() const
{
    std::uintmax_t used = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(m_folder, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error))
    {
        std::error_code ignored;
        if (entry->is_regular_file(ignored))
            used += entry->file_size(ignored);
    }
    return used;
}

std::uintmax_t SmallDisk::Free() const
{
    // With a capacity of 100 and 130 used this gives 0; an unsigned 100 - 130 would wrap to a huge
    // number.
    return m_capacity - std::min(m_capacity, Used());
}

bool SmallDisk::HasRoomFor(const fs::path& path, std::uintmax_t bytes)
{
    const SmallDisk* disk = Services::Find<SmallDisk>();
    return !disk || !disk->Holds(path) || bytes <= disk->Free();
}

} // namespace engine
