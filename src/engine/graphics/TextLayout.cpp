/*
 * Breaks a text into lines and finds a font size at which they fit a box. Fit decodes and cleans
 * the text, then has LayOut try ever smaller sizes; LayOut asks FirstLineLength for each break and
 * Measured for each line's width. The first size that fits goes through Evened; if none does, the
 * text is cut with an ellipsis or its words are split. Widths come from the shared Fonts service,
 * in the units of the font size.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/graphics/Fonts.h"

#include <bit>

namespace engine
{
namespace
{

constexpr float kUsualShrinkLimit = 0.6f;
constexpr float kShrinkStep = 0.95f;
// A line may exceed its box by this much and still fit, so that rounding in the summed widths
// forces no wrap or shrink.
constexpr float kTolerance = 0.5f;
constexpr std::size_t kMaxCharacters = 2000;
constexpr char32_t kReplacement = U'\uFFFD';

bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// After a space or a hyphen, after a slash unless a digit follows (so that an address wraps, but not a fraction), and
// between ideographs unless the second is closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after)
{
    // A space counts as closing too, so spaces stay at the end of a line, where Measured drops
    // them.
    if (std::u32string_view(U" ，。！？：；、）」”…!?:;%").find(after) != std::u32string_view::npos)
        return false;
    const bool isAfterSlash = before == '/' && (after < '0' || after > '9');
    return before == ' ' || before == '-' || isAfterSlash || IsIdeographic(before) || IsIdeographic(after);
}

TextLayout::Line Measured(std::u32string_view text, float fontSize)
{
    while (text.ends_with(' '))
        text.remove_suffix(1);
    float width = 0;
    for (const char32_t c : text)
        width += Fonts::Instance().Advance(c) * fontSize;
    return {std::u32string(text), width};
}

// How much of the text goes on its first line. A word that is too long stays whole unless it may be split.
std::size_t FirstLineLength(std::u32string_view text, float fontSize, float maxWidth, bool splitsWords)
{
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Noted before the width is tested, so a character that overflows right at a break starts
        // the next line itself.
        if (i > 0 && MayBreakBetween(text[i - 1], text[i]))
            lastBreak = i;
        width += Fonts::Instance().Advance(text[i]) * fontSize;
        // An overflowing space is let through because Measured trims it. Requiring i > 0 puts at
        // least one character on each line, without which LayOut's loop would not advance.
        if (width > maxWidth + kTolerance && text[i] != ' ' && i > 0 && (lastBreak > 0 || splitsWords))
            return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLayout LayOut(std::u32string_view text, const TextStyle& style, float fontSize, Vec2 box, bool splitsWords)
{
    TextLayout layout{.fontSize = fontSize};
    const bool wraps = style.wraps && !style.cuts && box.x > 0;
    // With <= an empty text, or one that ends in a newline, still yields an empty last line. So
    // there is at least one line, and the height below can subtract 1 from the count.
    for (std::size_t start = 0; start <= text.size();)
    {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do
        {
            const std::size_t length =
                wraps ? FirstLineLength(paragraph, fontSize, box.x, splitsWords) : paragraph.size();
            layout.lines.push_back(Measured(paragraph.substr(0, length), fontSize));
            layout.size.x = std::max(layout.size.x, layout.lines.back().width);
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    // The first line takes the font size, each further one the spacing: three lines at 40 and 1.2
    // make 40 * 3.4 = 136.
    layout.size.y = fontSize * (1 + style.lineSpacing * static_cast<float>(layout.lines.size() - 1));
    layout.overflows =
        (box.x > 0 && layout.size.x > box.x + kTolerance) || (box.y > 0 && layout.size.y > box.y + kTolerance);
    return layout;
}

// The same number of lines, made as even as they can be, so that no lone word dangles under a centred text.
TextLayout Evened(TextLayout layout, std::u32string_view text, const TextStyle& style)
{
    // Each round asks for half a letter size less than the widest line and keeps the result only
    // if the line count holds and no word sticks out.
    while (layout.lines.size() > 1 && style.wraps && style.alignment.x == 0.5f)
    {
        const float narrower = layout.size.x - layout.fontSize / 2;
        TextLayout evener = LayOut(text, style, layout.fontSize, {narrower, 0}, false);
        if (narrower <= 0 || evener.overflows || evener.lines.size() != layout.lines.size())
            break;
        layout = std::move(evener);
    }
    return layout;
}

std::u32string CutToWidth(std::u32string_view text, float fontSize, float maxWidth)
{
    constexpr char32_t kEllipsis = U'…';
    // The ellipsis is paid for first, so the characters share what is left of the width.
    float width = Fonts::Instance().Advance(kEllipsis) * fontSize;
    std::size_t length = 0;
    while (length < text.size() && (width += Fonts::Instance().Advance(text[length]) * fontSize) <= maxWidth)
        ++length;
    return std::u32string(text.substr(0, length)) + kEllipsis;
}

} // namespace

TextLayout TextLayout::Fit(std::string_view utf8, const TextStyle& style, Vec2 box)
{
    Fonts::Instance().CountLayout();
    std::u32string text = DecodeUtf8(utf8).substr(0, kMaxCharacters);
    std::ranges::replace_if(
        text, [&](char32_t c) { return c < ' ' && (c != '\n' || style.cuts); }, ' ');

    // Only a box with a height asks for smaller letters; without one, the text just grows downwards.
    const float usualLimit = style.minFontSize > 0 ? style.minFontSize : style.fontSize * kUsualShrinkLimit;
    // A minimum above the style's own size must not enlarge the text, hence the min.
    const float smallest = box.y > 0 ? std::min(usualLimit, style.fontSize) : style.fontSize;
    // From 40 with the usual limit this tries 40, 38, 36.1 and so on; the max makes the last try
    // exactly the smallest size, 24.
    for (float fontSize = style.fontSize;; fontSize = std::max(fontSize * kShrinkStep, smallest))
    {
        if (TextLayout layout = LayOut(text, style, fontSize, box, false); !layout.overflows)
            return Evened(std::move(layout), text, style);
        if (fontSize <= smallest)
            break;
    }

    if (style.cuts)
        return LayOut(CutToWidth(text, smallest, box.x), style, smallest, box, false);
    // Splitting words may make the lines fit after all, but the layout is reported as overflowing
    // regardless.
    TextLayout layout = LayOut(text, style, smallest, box, true);
    layout.overflows = true;
    return layout;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for a lead byte, 1 for
        // a stray continuation byte. E2 80 A6 has length 3, keeps 2 from its lead and becomes
        // 0x2026.
        const int length = std::countl_one(lead);
        char32_t c = lead & (0x7F >> length);
        int missing = length - 1;
        // A byte that does not continue the sequence is left unread, so the next character starts
        // with it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            c = c << 6 | (text[i++] & 0x3F);
        const bool isValid = length == 0 || (length >= 2 && length <= 4 && missing == 0 && c <= 0x10FFFF);
        decoded += isValid ? c : kReplacement;
    }
    return decoded;
}

} // namespace engine
