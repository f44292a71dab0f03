#pragma once

#include "engine/platform/Files.h"
#include "support/TempDir.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>

// Writes a file, and the folders it needs.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    if (const std::error_code error = engine::ReplaceFile(file, bytes))
        throw std::system_error(error, file.string());
}

// What a shell command prints when given that input; throws when it fails. For checks against independent tools.
inline std::string RunCommand(const std::string& command, std::string_view input = {})
{
    const TempDir folder;
    WriteFile(folder / "in", input);
    if (std::system(fmt::format("({0}) <'{1}/in' >'{1}/out'", command, folder.Path().string()).c_str()) != 0)
        throw std::runtime_error("failed: " + command);
    return engine::ReadFile(folder / "out").value();
}
