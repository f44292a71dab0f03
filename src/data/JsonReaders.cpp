/*
 * Converts parsed JSON into plain numbers, texts and lists, and rejects what does not fit by
 * throwing JsonError. The readers leave the error to their caller; TryRead is where it is caught
 * and logged, so a whole series of reads can be wrapped in one call.
 */
#include "data/JsonReaders.h"

#include "engine/formats/Strings.h"
#include "framework/Log.h"

using engine::Json;

namespace JsonReaders
{

std::optional<int> OptionalInt(const Json& object, std::string_view key)
{
    return object.Has(key) ? std::optional(object[key].AsInt()) : std::nullopt;
}

std::optional<std::int64_t> OptionalLong(const Json& object, std::string_view key)
{
    return object.Has(key) ? std::optional(object[key].AsLong()) : std::nullopt;
}

Json OptionalArray(const Json& object, std::string_view key)
{
    // Going through Items() makes a member of the wrong kind fail here and not later, when it is
    // used.
    return object.Has(key) ? Json::ArrayOf(object[key].Items()) : Json::Array();
}

std::vector<int> Ints(const Json& array)
{
    std::vector<int> numbers;
    for (const Json& item : array.Items())
        numbers.push_back(item.AsInt());
    return numbers;
}

std::vector<std::int64_t> Longs(const Json& array)
{
    std::vector<std::int64_t> numbers;
    for (const Json& item : array.Items())
        numbers.push_back(item.AsLong());
    return numbers;
}

std::vector<std::string> Texts(const Json& array)
{
    std::vector<std::string> texts;
    for (const Json& item : array.Items())
        texts.push_back(item.AsString());
    return texts;
}

void RequirePlausible(std::initializer_list<std::int64_t> counts)
{
    // The limits themselves are allowed: 10,000,000 and -10,000,000 pass, 10,000,001 throws.
    constexpr std::int64_t kLargestCount = 10'000'000;
    for (const std::int64_t count : counts)
        if (count < -kLargestCount || count > kLargestCount)
            throw engine::JsonError("a count is out of all proportion");
}

int NumberOfKey(const std::string& key)
{
    if (const auto number = engine::ParseInt(key))
        return *number;
    throw engine::JsonError("the member name \"" + key + "\" is not a number");
}

// Only JsonError is caught; other exceptions reach the caller. Nothing is rolled back, so a reader
// should collect its values first and store them last.
bool TryRead(const std::function<void()>& read)
{
    try
    {
        read();
        return true;
    }
    catch (const engine::JsonError& error)
    {
        GameUtils::LogError(std::string("Malformed player data was left out: ") + error.what());
        return false;
    }
}

} // namespace JsonReaders
