/*
 * Holds a list or a dictionary of numbers in masked form; m_type says which, and Require throws
 * when a method meant for the other kind is called. A dictionary keeps its names in m_keys and
 * each number at the same position in m_masked, while a list uses m_masked alone. ToJson and
 * FromJson exchange the masked forms.
 */
#include "data/masking/SecretJson.h"

#include "data/masking/SecretLogic.h"

#include <algorithm>
#include <stdexcept>

using engine::Json;

namespace
{

// Saves hold masked forms: this value can never change.
constexpr std::int64_t kMask = 0x2C91'F5A7'0E68'D34B;

std::int64_t Encode(std::int64_t value)
{
    return SecretLogic::Encode(value, kMask);
}

std::int64_t Decode(std::int64_t masked)
{
    return SecretLogic::Decode(masked, kMask);
}

} // namespace

void SecretJson::Clear()
{
    m_keys.clear();
    m_masked.clear();
}

std::int64_t SecretJson::operator[](int index) const
{
    Require(Type::Array);
    return Decode(m_masked.at(index));
}

// A negative index or one past the end gives 0, where operator[] would throw.
std::int64_t SecretJson::ValueOrZero(int index) const
{
    return index >= 0 && index < Count() ? (*this)[index] : 0;
}

void SecretJson::Set(int index, std::int64_t value)
{
    Require(Type::Array);
    m_masked.at(index) = Encode(value);
}

void SecretJson::Add(std::int64_t value)
{
    Require(Type::Array);
    m_masked.push_back(Encode(value));
}

bool SecretJson::Contains(std::int64_t value) const
{
    Require(Type::Array);
    // Decode is applied to each stored number before it is compared, so value is passed unmasked.
    return std::ranges::find(m_masked, value, Decode) != m_masked.end();
}

std::int64_t SecretJson::operator[](std::string_view key) const
{
    // For an unknown name PositionOf gives the size of m_keys, which would index past the end of
    // m_masked.
    if (!ContainsKey(key))
        throw std::out_of_range("no masked number is named " + std::string(key));
    return Decode(m_masked[PositionOf(key)]);
}

void SecretJson::Set(std::string_view key, std::int64_t value)
{
    // Both vectors grow together, or names and numbers would no longer share positions. The empty
    // number is overwritten right below.
    if (!ContainsKey(key))
    {
        m_keys.emplace_back(key);
        m_masked.emplace_back();
    }
    m_masked[PositionOf(key)] = Encode(value);
}

bool SecretJson::ContainsKey(std::string_view key) const
{
    Require(Type::Object);
    return PositionOf(key) < m_keys.size();
}

Json SecretJson::ToJson() const
{
    if (m_type == Type::Array)
        return Json::ArrayOf(m_masked);

    Json object = Json::Object();
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        object.Set(m_keys[i], m_masked[i]);
    return object;
}

// The new content is complete before it is assigned, so malformed JSON throws and leaves the
// present numbers alone. A dictionary is read onto an empty one, so names that the JSON lacks are
// gone afterwards.
void SecretJson::FromJson(const Json& json)
{
    *this = m_type == Type::Array ? ReadArray(json) : SecretJson(Type::Object).OverlaidWith(json);
}

SecretJson SecretJson::ReadArray(const Json& json)
{
    SecretJson array(Type::Array);
    // These numbers are masked already and go in as they are; Add would mask them a second time.
    for (const Json& masked : json.Items())
        array.m_masked.push_back(masked.AsLong());
    return array;
}

SecretJson SecretJson::OverlaidWith(const Json& json) const
{
    SecretJson copy = *this;
    // Set masks what it is given, so the number is unmasked first. Names missing from the JSON
    // keep their values: {a: 1, b: 2} overlaid with b as 5 and c as 7 gives {a: 1, b: 5, c: 7}.
    for (const auto& [key, masked] : json.Members())
        copy.Set(key, Decode(masked.AsLong()));
    return copy;
}

void SecretJson::Require(Type type) const
{
    if (m_type != type)
        throw std::logic_error(type == Type::Array ? "the value is not a list" : "the value is not a dictionary");
}

std::size_t SecretJson::PositionOf(std::string_view key) const
{
    return std::find(m_keys.begin(), m_keys.end(), key) - m_keys.begin();
}
