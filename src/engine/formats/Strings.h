#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Empty pieces are kept, so the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
// Only ASCII letters change, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Breaks a UTF-8 text into lines of at most that many bytes: at spaces, and a word longer than a line after its last
// slash or comma that leaves half a line or more, or else at the last character that fits.
std::string WrapLines(std::string_view text, std::size_t lineLength);
// The first lines of a text, at least one, the last of which is "..." when some are left out.
std::string FirstLines(std::string_view text, std::size_t lineCount);

// The longest start of a UTF-8 text that takes at most that many UTF-16 units.
std::string_view FirstUtf16Units(std::string_view text, std::size_t count);

// The whole text as a decimal number, with an optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace engine
