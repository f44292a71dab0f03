/*
 * Turns text into Base64 of its AES cipher and back, with a key and vector read once at
 * construction, so a later change of the settings does not reach it.
 */
#include "data/save/SimpleAES.h"

#include "engine/formats/Crypto.h"
#include "framework/Settings.h"

using namespace engine::Crypto;
using Vantrel::Settings;

SimpleAES::SimpleAES()
    : m_key(Settings::Instance().Bytes("saveKey")), m_vector(Settings::Instance().Bytes("saveVector"))
{}

std::string SimpleAES::Encrypt(std::string_view text) const
{
    return ToBase64(AesEncrypt(text, m_key, m_vector));
}

std::optional<std::string> SimpleAES::Decrypt(std::string_view base64) const
{
    const std::optional<std::string> cipher = FromBase64(base64);
    return cipher ? AesDecrypt(*cipher, m_key, m_vector) : std::nullopt;
}
