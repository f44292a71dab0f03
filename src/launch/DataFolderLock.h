#pragma once

#include <filesystem>

// Keeps a second game out of a data folder, where each would save over the other's progress. The system lifts the lock
// however the process ends.
class DataFolderLock
{
public:
    // Throws std::runtime_error, with a message for the player, when another game has the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_descriptor;
};
