/*
 * Fills numbered places in a pattern from a list of arguments. Each argument is turned into text
 * when it is constructed, and ToText reformats it if the place gives a style. FillPattern copies
 * the rest and does not scan filled-in text again, so braces inside an argument stay as they are.
 */
#include "framework/text/FormatText.h"

#include "engine/formats/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Vantrel
{
namespace
{
constexpr int kMostDigits = 20;

// What stands for a place, given what is between its braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<TextArgument> arguments)
{
    const std::size_t colon = place.find(':');
    const int index = engine::ParseInt(place.substr(0, colon)).value_or(-1);
    // Compares signed with unsigned by value. An empty result makes FillPattern copy the place as
    // written.
    if (index < 0 || std::cmp_greater_equal(index, arguments.size()))
        return std::nullopt;
    return arguments.begin()[index].ToText(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}
} // namespace

TextArgument::TextArgument(double number) : m_kind(Kind::Real), m_text(fmt::format("{:.15g}", number)), m_number(number)
{}

// Seven digits suit a float: 0.1f reads "0.1", where fifteen would give "0.100000001490116".
TextArgument::TextArgument(float number) : m_kind(Kind::Real), m_text(fmt::format("{:.7g}", number)), m_number(number)
{}

std::string TextArgument::ToText(std::string_view style) const
{
    if (style.empty() || m_kind == Kind::Text)
        return m_text;

    const std::string letter = engine::ToLower(style.substr(0, 1));
    // A missing or unreadable count means 0, so "f" alone rounds to a whole number.
    const int digits = std::clamp(engine::ParseInt(style.substr(1)).value_or(0), 0, kMostDigits);
    if (letter == "f")
        return fmt::format("{:.{}f}", m_number, digits);
    if (letter == "d" && m_kind == Kind::Integer)
    {
        // The sign is set apart so that zeros go after it: -5 with "d3" gives "-005".
        const std::size_t signLength = m_text.starts_with('-') ? 1 : 0;
        return fmt::format("{}{:0>{}}", m_text.substr(0, signLength), m_text.substr(signLength), digits);
    }
    return m_text;
}

std::string FillPattern(std::string_view pattern, std::initializer_list<TextArgument> arguments)
{
    std::string text;
    while (!pattern.empty())
    {
        const bool isDoubledBrace = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t end = pattern.starts_with('{') && !isDoubledBrace ? pattern.find('}') : pattern.npos;
        if (const auto filling = end != pattern.npos ? Fill(pattern.substr(1, end - 1), arguments) : std::nullopt)
        {
            text += *filling;
            pattern.remove_prefix(end + 1);
        }
        else
        {
            text += pattern.front();
            // A doubled brace adds one character and skips two.
            pattern.remove_prefix(isDoubledBrace ? 2 : 1);
        }
    }
    return text;
}

} // namespace Vantrel
