/*
 * Builds entry names from MD5 digests; another format would no longer find existing entries.
 */
#include "data/save/MD5Warpper.h"

#include "engine/formats/Crypto.h"

#include <fmt/format.h>

std::string MD5Warpper::Encrypt(std::string_view text)
{
    std::string key;
    for (const unsigned char byte : engine::Crypto::Md5(text))
        key += fmt::format("{:X}", byte);
    return key;
}
