#include "launch/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    // The engine reports a folder that cannot be used; one that merely cannot be locked is no reason not to play.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;

    close(m_descriptor);
    throw std::runtime_error("the game is already running on the data folder " + folder.string() +
                             "; close it, or choose another folder with --data-dir");
}

DataFolderLock::~DataFolderLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}
