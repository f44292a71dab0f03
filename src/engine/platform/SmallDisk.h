#pragma once

#include "engine/core/Services.h"

#include <cstdint>
#include <filesystem>

namespace engine
{

// A disk of a few megabytes standing in for whatever holds one folder, as if a file system of that size were mounted
// there, so that tests can fill it without mounting anything. The engine's own writes below the folder fail once
// they would not fit, as on a full disk; a write needs room for all that it writes, as on a file system that puts
// changed blocks in new places. The room is counted from the files that are there, so a file that anyone removes
// gives its room back. It is installed, and lasts for the run that installed it.
class SmallDisk : public Service<SmallDisk>
{
public:
    SmallDisk(std::filesystem::path folder, std::uintmax_t capacity);

    std::uintmax_t Capacity() const { return m_capacity; }
    void SetCapacity(std::uintmax_t capacity) { m_capacity = capacity; }
    // So full that every write fails, until the capacity is set again.
    void Fill() { m_capacity = 0; }

    bool Holds(const std::filesystem::path& path) const;
    std::uintmax_t Used() const;
    std::uintmax_t Free() const;

    // When the path lies on it: whether that many more bytes still fit.
    static bool HasRoomFor(const std::filesystem::path& path, std::uintmax_t bytes);

private:
    std::filesystem::path m_folder;
    std::uintmax_t m_capacity;
};

} // namespace engine
