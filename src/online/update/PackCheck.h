#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Reads a downloaded pack as the game would read it, before the game relies on it. A pack of texts or a level's
// layout that it could not use would otherwise stand in for the shipped one on every start, offline too.
namespace PackCheck
{

// What the game could not use in that pack, or nothing. Packs of other assets are not looked into.
std::optional<std::string> FindFault(const std::filesystem::path& pack);

} // namespace PackCheck
