#pragma once

#include <string>
#include <string_view>

namespace MD5Warpper
{

// The name of a stored entry: the text's digest in upper-case hexadecimal, each byte without its leading zero.
std::string Encrypt(std::string_view text);

} // namespace MD5Warpper
