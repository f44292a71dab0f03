/*
 * Wraps OpenSSL's MD5, AES and random source, and converts bytes to and from Base64 and hex.
 * Encryption and decryption share one routine, told apart by a direction flag. Malformed text or
 * undecryptable data comes back as an empty optional, whereas a wrong key size or a failing
 * library call outside decryption throws. GUIDs are built from the random bytes and the hex
 * writer.
 */
#include "engine/formats/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace engine::Crypto
{
namespace
{
constexpr std::size_t kDigestSize = 16;
constexpr std::size_t kGuidSize = 16;

enum class Direction
{
    Decrypt,
    Encrypt
};

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key,
                               std::string_view vector)
{
    if (key.size() != kAesKeySize || vector.size() != kAesBlockSize)
        throw std::invalid_argument("AES needs a key of 32 bytes and a vector of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // One extra block leaves room for the padding, which adds 1 to 16 bytes: 16 plain bytes become
    // 32.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and the last writes its bytes right behind the body. When
    // decrypting, it also checks the padding, so a wrong key usually ends here with an empty
    // result.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}
} // namespace

std::string Md5(std::string_view bytes)
{
    std::string digest(kDigestSize, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string Md5Hex(std::string_view bytes)
{
    return ToHex(Md5(bytes));
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector)
{
    // A failed encryption surfaces as std::bad_optional_access from value().
    return Aes(Direction::Encrypt, plain, key, vector).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector)
{
    return Aes(Direction::Decrypt, cipher, key, vector);
}

std::string ToBase64(std::string_view bytes)
{
    // Each started group of three bytes gives four characters, and one more is for the zero that
    // EVP_EncodeBlock appends. For 4 bytes that is 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Without a '=' find returns npos, which min turns into the full length, so the padding comes
    // out as 0.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', paddingStart) != std::string::npos)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // The decoder counts padding as zero bytes: "TQ==" yields 3 bytes, and the resize below drops
    // 2 of them to leave "M".
    if (EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The unsigned type keeps the shifted index within 0 to 15 for bytes of 0x80 and above.
    for (const unsigned char byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short of the
        // pair and is refused.
        if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system's random source is not available");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = RandomBytes(kGuidSize);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string guid = ToHex(bytes);
    // The positions count the hyphens already put in, so they must go in ascending order: the
    // second belongs after 12 digits, which is index 13 by then.
    for (const std::size_t hyphen : {8, 13, 18, 23})
        guid.insert(hyphen, 1, '-');
    return guid;
}

} // namespace engine::Crypto
