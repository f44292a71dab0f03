#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One enciphered entry of the preference store, named by its account's uid text (empty for the device's own entries)
// and a key. An entry that cannot be read counts as missing, and its stored text is copied aside before the next save
// can overwrite it.
namespace PrefStoreExtend
{

// Does not flush.
void SaveToKey(std::string_view uidString, std::string_view key, std::string_view value);
std::optional<std::string> LoadFromKey(std::string_view uidString, std::string_view key);

// Hands the entry's text, unless it is missing or empty, to a reader that throws JsonError at anything malformed.
// True when the reader took it.
bool ReadEntry(std::string_view uidString, std::string_view key, const std::function<void(const std::string&)>& read);
bool ReadJsonEntry(std::string_view uidString, std::string_view key,
                   const std::function<void(const engine::Json&)>& read);

} // namespace PrefStoreExtend
