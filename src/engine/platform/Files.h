#pragma once

#include <cstdint>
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

// The bytes that can still be written below the folder; empty when the system cannot tell.
std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& folder);

// Whether a path from outside stays below the folder it is joined to.
bool IsSafeRelativePath(std::string_view path);

} // namespace engine
