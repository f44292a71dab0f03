#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// The names and values of a query string or a form body, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url
{

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
// Also reads "+" as a space. A malformed escape stays as it is.
std::string Unescape(std::string_view text);

std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

} // namespace Url
} // namespace engine
