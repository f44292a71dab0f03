/*
 * Reads and replaces whole files, reports free space and checks relative paths. Failures come back
 * as empty optionals or error codes. A registered SmallDisk can limit both the space reported and
 * what may be written.
 */
#include "engine/platform/Files.h"

#include "engine/formats/Strings.h"
#include "engine/platform/SmallDisk.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// fflush hands the buffered bytes to the system and fsync then pushes them to the disk, so their
// order matters. Empty content skips fwrite, which would return 0 and look like a failure.
std::error_code WriteDurably(const fs::path& path, std::string_view bytes)
{
    if (!SmallDisk::HasRoomFor(path, bytes.size()))
        return std::make_error_code(std::errc::no_space_on_device);
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}
} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has become shorter since its size was taken counts as unreadable. An empty file
    // gives an empty string, not an empty optional.
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes)
{
    // The draft lies beside the file so that the rename stays within one file system, where it
    // replaces the old file in a single step. It happens only once the draft is on disk; on
    // failure the draft is removed and the old file remains.
    const fs::path draft = file.string() + ".part";
    std::error_code error = WriteDurably(draft, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error)
        unlink(draft.c_str());
    return error;
}

std::optional<std::uintmax_t> FreeSpace(const fs::path& folder)
{
    if (const SmallDisk* disk = Services::Find<SmallDisk>(); disk && disk->Holds(folder))
        return disk->Free();
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? std::nullopt : std::optional(space.available);
}

bool IsSafeRelativePath(std::string_view path)
{
    // "a/../b" is refused for its middle part even though it would end up below the folder.
    const auto isPlainName = [](const std::string& name) { return !name.empty() && name != "." && name != ".."; };
    return path.find('\0') == std::string_view::npos && path.find('\\') == std::string_view::npos &&
           std::ranges::all_of(Split(path, '/'), isPlainName);
}

} // namespace engine
