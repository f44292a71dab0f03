/*
 * Converts between plain text and percent-encoded text, and between field lists and form bodies.
 * EncodeForm escapes names and values before it adds "&" and "="; DecodeForm splits at those signs
 * before it unescapes, so that both may occur inside a value.
 */
#include "engine/formats/Url.h"

#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"

#include <fmt/format.h>

namespace engine::Url
{
namespace
{
bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
    {
        // Bytes are escaped one by one, so a UTF-8 "é" becomes %C3%A9. The cast keeps a negative
        // char from being printed with a minus sign.
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Two characters must follow the percent sign. A "%4" at the end is copied as it stands.
        const bool isEscape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = isEscape ? Crypto::FromHex(text.substr(i + 1, 2)) : std::nullopt)
        {
            plain += *byte;
            i += 2;
        }
        else
            plain += text[i] == '+' ? ' ' : text[i];
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields)
{
    std::string text;
    // Each field writes at least "=", so text is empty only before the first one.
    for (const auto& [name, value] : fields)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Escape(name), Escape(value));
    return text;
}

FormFields DecodeForm(std::string_view text)
{
    FormFields fields;
    for (const std::string& field : Split(text, '&'))
    {
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c". A field without one is all name
        // with an empty value, and repeated names are all kept.
        const std::size_t equals = field.find('=');
        if (!field.empty())
            fields.emplace_back(Unescape(field.substr(0, equals)),
                                equals == std::string::npos ? "" : Unescape(field.substr(equals + 1)));
    }
    return fields;
}

} // namespace engine::Url
