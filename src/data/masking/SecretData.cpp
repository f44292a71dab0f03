/*
 * Keeps numbers by name in masked form and unmasks them when they are read. Get and Set convert
 * with the current mask, whereas the raw accessors and the JSON methods pass the stored form
 * through untouched. A saved text therefore gives the right numbers only under the mask that was
 * set when they were stored.
 */
#include "data/masking/SecretData.h"

#include "data/masking/SecretLogic.h"
#include "engine/formats/Json.h"

using engine::Json;

std::int64_t SecretData::Get(std::string_view key) const
{
    const auto entry = m_longDatas.find(key);
    return entry == m_longDatas.end() ? 0 : Decode(entry->second);
}

void SecretData::Set(std::string_view key, std::int64_t value)
{
    RawSet(key, Encode(value));
}

std::int64_t SecretData::RawGet(std::string_view key) const
{
    const auto entry = m_longDatas.find(key);
    return entry == m_longDatas.end() ? 0 : entry->second;
}

void SecretData::RawSet(std::string_view key, std::int64_t value)
{
    // The map's transparent comparator lets find work on the view itself, so a string is built
    // only for a new name.
    if (const auto entry = m_longDatas.find(key); entry != m_longDatas.end())
        entry->second = value;
    else
        m_longDatas.emplace(key, value);
}

std::string SecretData::ToJsonString() const
{
    Json json = Json::Object();
    for (const auto& [key, masked] : m_longDatas)
        json.Set(key, masked);
    return json.Dump();
}

void SecretData::FromJsonString(std::string_view text)
{
    const Json json = Json::Parse(text).value_or(Json());
    // Filled separately and moved in at the end, so that a member which is not an integer throws
    // while the old numbers are still in place.
    decltype(m_longDatas) numbers;
    for (const auto& [key, masked] : json.Members())
        numbers[key] = masked.AsLong();
    m_longDatas = std::move(numbers);
}

std::int64_t SecretData::Encode(std::int64_t value) const
{
    return SecretLogic::Encode(value, m_xorValue);
}

std::int64_t SecretData::Decode(std::int64_t value) const
{
    return SecretLogic::Decode(value, m_xorValue);
}
