#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <string>
#include <vector>

// Strict readers for what recurs in saves and in the server's replies. Like Json's own, they throw JsonError.
namespace JsonReaders
{

// A member that may be missing, but must be of the right kind when it is there.
std::optional<int> OptionalInt(const engine::Json& object, std::string_view key);
std::optional<std::int64_t> OptionalLong(const engine::Json& object, std::string_view key);
// An empty array when it is missing.
engine::Json OptionalArray(const engine::Json& object, std::string_view key);

std::vector<int> Ints(const engine::Json& array);
std::vector<std::int64_t> Longs(const engine::Json& array);
std::vector<std::string> Texts(const engine::Json& array);

// For saved counts, which the game adds to and multiplies: one that no play could reach is damage.
void RequirePlausible(std::initializer_list<std::int64_t> counts);

// The number that names a member, such as a level index.
int NumberOfKey(const std::string& key);

// Runs a reader of the server's data. False, with a line in the log, when it found that data malformed.
bool TryRead(const std::function<void()>& read);

} // namespace JsonReaders
