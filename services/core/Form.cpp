/*
 * Decodes a posted form into a JSON object of limited size, so that its fields are read under
 * JSON's rules, and splits comma-separated lists.
 */
#include "core/Form.h"

#include "engine/formats/Strings.h"
#include "engine/formats/Url.h"

#include <set>

namespace services
{
namespace
{

constexpr std::size_t kMaxFields = 64;

} // namespace

Form::Form(std::string_view body)
{
    for (auto& [name, value] : engine::Url::DecodeForm(body))
    {
        // Once the limit is reached, further fields are dropped without an error.
        if (m_fields.Size() < kMaxFields)
            m_fields.Set(name, std::move(value));
    }
}

std::int64_t Form::Integer(std::string_view name) const
{
    if (const auto number = engine::ParseLong(Text(name)))
        return *number;
    throw engine::JsonError(std::string(name) + " is not a whole number");
}

std::vector<std::string> SplitList(std::string_view text)
{
    std::vector<std::string> pieces;
    std::set<std::string> seen;
    for (std::string& piece : engine::Split(text, ','))
    {
        // "a,,b,a" gives "a" and "b". The set takes a copy, so the piece can still be moved.
        if (!piece.empty() && seen.insert(piece).second)
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace services
