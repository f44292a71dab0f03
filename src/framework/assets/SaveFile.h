#pragma once

#include "engine/formats/Json.h"

#include <filesystem>
#include <string_view>

// Plain files. A file is replaced in one step, never left half written. A failure is logged and gives false.
namespace Vantrel::inline Core::SaveFile
{

// These two take a path within the persistent data folder. A file that is missing, empty or not JSON loads as null.
engine::Json Load(std::string_view path);
bool Save(std::string_view path, const engine::Json& data);

// The rest take full paths.
bool SaveBytes(const std::filesystem::path& path, std::string_view data);
bool Delete(const std::filesystem::path& path);
// Does nothing when the source is missing.
bool Move(const std::filesystem::path& sourceFileName, const std::filesystem::path& destFileName);
bool Mkdir(const std::filesystem::path& path);

} // namespace Vantrel::inline Core::SaveFile
