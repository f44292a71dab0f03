/*
 * Text helpers for the engine: splitting, joining, trimming, ASCII case, line wrapping and number
 * parsing. The three public parsers share the ParseNumber template, and the two case functions
 * share ShiftLetters. WrapLines cuts its text with Split and leaves overlong words to CutOf.
 * Lengths are in bytes except in FirstUtf16Units; the code that may cut inside a word looks for
 * UTF-8 character starts.
 */
#include "engine/formats/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine
{
namespace
{
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the whole text, so "12px" gives nothing, as do an empty text and a
    // value out of range. The finite check matters for doubles, since from_chars also reads "inf"
    // and "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
    // unchanged.
    for (char& c : shifted)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = static_cast<char>(c - fromA + toA);
    return shifted;
}

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Where a word longer than a line is cut.
std::size_t CutOf(std::string_view word, std::size_t lineLength)
{
    // The word must be longer than lineLength, or word[cut] would read past its end.
    std::size_t cut = lineLength;
    while (cut > 0 && !StartsCharacter(word[cut]))
        --cut;
    // At least one byte is cut even for a line length of 0, so that the loop in WrapLines always
    // comes to an end.
    if (cut == 0)
        return std::max(lineLength, std::size_t{1}); // not UTF-8 after all
    // A path or a list reads better broken after one of its separators.
    if (const std::size_t separator = word.substr(0, cut).find_last_of("/,");
        separator != std::string_view::npos && 2 * (separator + 1) >= lineLength)
        return separator + 1;
    return cut;
}
} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

// The result is a view into the argument's own memory and must not outlive it.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string WrapLines(std::string_view text, std::size_t lineLength)
{
    std::string wrapped;
    std::size_t lineStart = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineStart = wrapped.size();
    };
    for (const std::string& piece : Split(text, ' '))
    {
        std::string_view word = piece;
        if (wrapped.size() > lineStart)
        {
            // The 1 is the space between the words: with a limit of 10, "hello" takes a word of
            // four bytes after it, but not one of five.
            if (wrapped.size() - lineStart + 1 + word.size() <= lineLength)
            {
                (wrapped += ' ') += word;
                continue;
            }
            breakLine();
        }
        for (std::size_t cut; word.size() > lineLength; word.remove_prefix(cut))
        {
            cut = CutOf(word, lineLength);
            wrapped += word.substr(0, cut);
            breakLine();
        }
        // The rest of a cut word leaves its line open, so the next word may still join it.
        wrapped += word;
    }
    return wrapped;
}

std::string FirstLines(std::string_view text, std::size_t lineCount)
{
    std::size_t lastLine = 0;
    for (std::size_t line = 1; line < lineCount; ++line)
    {
        lastLine = text.find('\n', lastLine);
        if (lastLine == std::string_view::npos)
            return std::string(text);
        ++lastLine;
    }
    // lastLine is now the start of the last line allowed. For "a\nb\nc\nd" and 3 lines it is 4,
    // more text follows, and the result is "a\nb\n...".
    if (text.find('\n', lastLine) == std::string_view::npos)
        return std::string(text);
    return fmt::format("{}...", text.substr(0, lastLine));
}

std::string_view FirstUtf16Units(std::string_view text, std::size_t count)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        const bool needsSurrogates = byte >= 0xF0;
        // Only a character's first byte adds units, so the cut falls between characters. A
        // four-byte character counts 2: with a count of 2, "a" followed by one reaches 3 and only
        // "a" is returned.
        units += startsCharacter + needsSurrogates;
        if (units > count)
            return text.substr(0, i);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

} // namespace engine
