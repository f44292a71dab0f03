#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, the cipher and the text forms of bytes. Bytes are held in std::string.
namespace engine::Crypto
{

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
// The digest as 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);

// AES-256 in CBC mode with PKCS7 padding. A key or vector of the wrong size throws std::invalid_argument.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

// The standard alphabet, with padding. Reading skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Written in lower case, read in either.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

// From the system's secure source, which no seed affects.
std::string RandomBytes(std::size_t count);
// 36 characters: lower-case digits in groups of 8-4-4-4-12.
std::string NewGuid();

} // namespace engine::Crypto
