#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Named numbers, held masked. A name that was never set reads as 0.
class SecretData
{
public:
    std::int64_t Get(std::string_view key) const;
    void Set(std::string_view key, std::int64_t value);

    // The masked form itself, to copy a number without unmasking it.
    std::int64_t RawGet(std::string_view key) const;
    void RawSet(std::string_view key, std::int64_t value);

    std::string ToJsonString() const;
    // Replaces every number. Throws, and changes nothing, unless the text is an object of integers.
    void FromJsonString(std::string_view text);

    std::int64_t Encode(std::int64_t value) const;
    std::int64_t Decode(std::int64_t value) const;
    // Numbers already stored are not converted.
    void SetXorValue(std::int64_t mask) { m_xorValue = mask; }

private:
    // Saves hold masked forms: this value can never change.
    static constexpr std::int64_t kMask = 0x1B6E'42D9'7C35'A08F;

    std::map<std::string, std::int64_t, std::less<>> m_longDatas;
    std::int64_t m_xorValue = kMask;
};
