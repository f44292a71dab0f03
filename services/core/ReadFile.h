#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services
{

// Empty when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace services
