#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine
{

// Empty when it is not a file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The file holds either its old or its new bytes, whenever the process dies. Returns what went wrong, if anything.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a path from outside stays below the folder it is joined to.
bool IsSafeRelativePath(std::string_view path);

} // namespace engine
