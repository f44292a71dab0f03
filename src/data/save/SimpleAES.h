#pragma once

#include "engine/core/Services.h"

#include <optional>
#include <string>
#include <string_view>

// The cipher of the local save: AES-256 in CBC mode under the key and vector of the settings, written as Base64.
class SimpleAES : public engine::Service<SimpleAES>
{
public:
    SimpleAES();

    std::string Encrypt(std::string_view text) const;
    // Nothing when the text is not a value of this cipher.
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    std::string m_key;
    std::string m_vector;
};
