/*
 * Loads and saves JSON and does basic file work, with operations that change the disk reporting
 * through Succeeded. Load and Save accept only relative paths and place them under the persistent
 * data folder; the others use the path as given.
 */
#include "framework/assets/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

using engine::Json;

namespace Vantrel::inline Core::SaveFile
{
namespace
{
namespace fs = std::filesystem;

fs::path FullPath(std::string_view path)
{
    return engine::Device::Instance().PersistentDataPath() / path;
}

// Trouble with the disk is worth a line even while the game's own log is off.
bool Succeeded(std::error_code error, const fs::path& path)
{
    if (error)
        engine::Log::Error(fmt::format("cannot write {}: {}", path.string(), error.message()));
    return !error;
}
} // namespace

Json Load(std::string_view path)
{
    if (!engine::IsSafeRelativePath(path))
        return {};
    // An unreadable file becomes empty text, which does not parse, so it ends as null just like
    // damaged JSON.
    return Json::Parse(engine::ReadFile(FullPath(path)).value_or("")).value_or(Json());
}

bool Save(std::string_view path, const Json& data)
{
    // A refused path borrows a standard error code, so it is logged and returned like a disk
    // failure.
    if (!engine::IsSafeRelativePath(path))
        return Succeeded(std::make_error_code(std::errc::permission_denied), path);
    return SaveBytes(FullPath(path), data.Dump());
}

bool SaveBytes(const fs::path& path, std::string_view data)
{
    return Succeeded(engine::ReplaceFile(path, data), path);
}

bool Delete(const fs::path& path)
{
    std::error_code error;
    // A file that is already gone sets no error, so the result is still true.
    fs::remove(path, error);
    return Succeeded(error, path);
}

bool Move(const fs::path& sourceFileName, const fs::path& destFileName)
{
    std::error_code error;
    // A missing source leaves the error clear and gives true. If the check itself fails, the
    // rename is skipped and that error is reported.
    if (fs::exists(sourceFileName, error))
        fs::rename(sourceFileName, destFileName, error);
    return Succeeded(error, destFileName);
}

bool Mkdir(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return Succeeded(error, path);
}

} // namespace Vantrel::inline Core::SaveFile
