/*
 * Reads an element's attributes as typed values. The getters fetch their words through Text, which
 * records each name found, and the To functions convert them; a value that cannot be used goes to
 * the element's Fail with the text at fault. Absent and empty attributes give a fallback or an
 * empty result. RefuseTheUnread compares the element with the recorded names, so it belongs after
 * the last getter.
 */
#include "engine/mould/Attributes.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include <charconv>

namespace engine
{
namespace
{

constexpr float kLargestNumber = 1e6f;

bool IsWord(const std::string* value)
{
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold.
    return value && !value->empty() && std::isalpha(static_cast<unsigned char>(value->front()));
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(' '); start != text.npos;)
    {
        const std::size_t end = text.find(' ', start);
        // For the last word end is npos; substr then stops at the end of the text and the next
        // search returns npos, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

std::optional<std::string> Attributes::Text(std::string_view name)
{
    const std::string* value = m_element.Find(name);
    if (!value)
        return std::nullopt;
    // Recorded even when empty, so that an empty attribute is not refused as unknown later.
    m_read.emplace(name);
    // A tag's parameter that was left empty is as good as absent.
    return value->empty() ? std::nullopt : std::optional(*value);
}

std::vector<float> Attributes::Numbers(std::string_view name)
{
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(Text(name).value_or("")))
        numbers.push_back(ToNumber(word));
    return numbers;
}

float Attributes::Number(std::string_view name, float fallback)
{
    const std::optional<std::string> word = Text(name);
    return word ? ToNumber(*word) : fallback;
}

bool Attributes::Flag(std::string_view name, bool fallback)
{
    return Choice<bool>(name, fallback, {{"true", true}, {"false", false}});
}

std::optional<Vec2> Attributes::Pair(std::string_view name)
{
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 2)
        FailValue(*Text(name));
    // A single number serves for both halves: "5" gives (5, 5).
    return numbers.empty() ? std::nullopt : std::optional(Vec2{numbers.front(), numbers.back()});
}

std::optional<Vec2> Attributes::Place(std::string_view name)
{
    // A leading letter selects the named places, anything else is read as numbers. The y axis
    // points up, so "top" is 1.
    if (!IsWord(m_element.Find(name)))
        return Pair(name);
    return Choice<Vec2>(name, {},
                        {{"centre", {0.5f, 0.5f}},
                         {"left", {0, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"top", {0.5f, 1}},
                         {"bottom", {0.5f, 0}},
                         {"top-left", {0, 1}},
                         {"top-right", {1, 1}},
                         {"bottom-left", {0, 0}},
                         {"bottom-right", {1, 0}}});
}

std::optional<Rect> Attributes::Span(std::string_view name)
{
    const std::string value = Text(name).value_or("");
    // Tested first because Place does not know these names. Each maps to the lower and upper
    // corner: "stretch-x" runs from 0 to 1 across at half height.
    if (value.find("stretch") != value.npos)
        return Choice<Rect>(name, {},
                            {{"stretch", {{0, 0}, {1, 1}}},
                             {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                             {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                             {"top-stretch", {{0, 1}, {1, 1}}},
                             {"bottom-stretch", {{0, 0}, {1, 0}}},
                             {"left-stretch", {{0, 0}, {0, 1}}},
                             {"right-stretch", {{1, 0}, {1, 1}}}});
    if (SplitWords(value).size() == 4)
    {
        const std::vector<float> n = Numbers(name);
        return Rect{{n[0], n[1]}, {n[2], n[3]}};
    }
    // One place makes both corners equal: "top" becomes a rectangle of no size at (0.5, 1).
    const std::optional<Vec2> place = Place(name);
    return place ? std::optional(Rect{*place, *place}) : std::nullopt;
}

std::optional<Color> Attributes::Tint(std::string_view name)
{
    const std::optional<std::string> word = Text(name);
    return word ? std::optional(ToColor(*word)) : std::nullopt;
}

SpritePtr Attributes::Picture(std::string_view name)
{
    const std::optional<std::string> path = Text(name);
    return path ? ToSprite(*path) : nullptr;
}

float Attributes::ToNumber(std::string_view word) const
{
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "3px" fails. The negated comparison also catches NaN,
    // which from_chars accepts and which a plain > would let through.
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargestNumber))
        FailValue(word);
    return number;
}

Color Attributes::ToColor(std::string_view word) const
{
    std::uint32_t rgba = 0;
    // Six or eight hex digits fit into 32 bits. A character that is no digit stops the parse
    // early, which the comparison with the end detects.
    if (!word.starts_with('#') || (word.size() != 7 && word.size() != 9) ||
        std::from_chars(word.begin() + 1, word.end(), rgba, 16).ptr != word.end())
        FailValue(word);
    // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF, which yields 1, about 0.5,
    // 0 and 1.
    if (word.size() == 7)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

SpritePtr Attributes::ToSprite(std::string_view path) const
{
    SpritePtr sprite = Resources::Instance().LoadLinked<Sprite>(path);
    if (!sprite)
        m_element.Fail(fmt::format("names the missing sprite \"{}\"", path));
    return sprite;
}

void Attributes::RefuseTheUnread() const
{
    // A misspelt name shows up here, as no getter has asked for it.
    for (const Element::Attribute& attribute : m_element.attributes)
        if (!m_read.contains(attribute.name))
            m_element.Fail(fmt::format("has no attribute \"{}\"", attribute.name));
}

void Attributes::FailValue(std::string_view value) const
{
    m_element.Fail(fmt::format("cannot use the value \"{}\"", value));
}

} // namespace engine
