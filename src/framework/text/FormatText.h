#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vantrel
{

// A text or a number on its way into a pattern.
class TextArgument
{
public:
    TextArgument(std::string_view text) : m_text(text) {}
    TextArgument(double number);
    TextArgument(float number);
    template <std::integral T>
    TextArgument(T number)
        : m_kind(Kind::Integer), m_text(std::to_string(number)), m_number(static_cast<double>(number))
    {}

    std::string ToText(std::string_view style) const;

private:
    enum class Kind
    {
        Text,
        Integer,
        Real
    };

    Kind m_kind = Kind::Text;
    std::string m_text;
    double m_number = 0;
};

std::string FillPattern(std::string_view pattern, std::initializer_list<TextArgument> arguments);

// Fills the places of a translated text: {0} is the first argument, {1:d2} the second with at least two digits, {2:f1}
// the third with one decimal, and doubled braces are braces. It never throws: a place that makes no sense stays as it
// is written.
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments)
{
    return FillPattern(pattern, {TextArgument(arguments)...});
}

} // namespace Vantrel
