#pragma once

#include "engine/Forward.h"
#include "engine/mould/Element.h"

#include <initializer_list>
#include <optional>
#include <set>

namespace engine
{

std::vector<std::string> SplitWords(std::string_view text);

// Reads the attributes of one element as values. Whatever is malformed, or is never asked for, is a MouldError.
class Attributes
{
public:
    template <class T>
    using Choices = std::initializer_list<std::pair<std::string_view, T>>;

    explicit Attributes(const Element& element) : m_element(element) {}

    std::optional<std::string> Text(std::string_view name);
    std::vector<float> Numbers(std::string_view name);
    float Number(std::string_view name, float fallback);
    bool Flag(std::string_view name, bool fallback);
    // Two numbers, or one for both.
    std::optional<Vec2> Pair(std::string_view name);
    // A pair, or a word such as "top-left".
    std::optional<Vec2> Place(std::string_view name);
    // A place, four numbers, or a word such as "stretch".
    std::optional<Rect> Span(std::string_view name);
    std::optional<Color> Tint(std::string_view name);
    SpritePtr Picture(std::string_view name);

    template <class T>
    T Choice(std::string_view name, T fallback, Choices<T> choices)
    {
        const std::optional<std::string> word = Text(name);
        if (!word)
            return fallback;
        for (const auto& [choice, value] : choices)
            if (choice == *word)
                return value;
        FailValue(*word);
    }

    float ToNumber(std::string_view word) const;
    Color ToColor(std::string_view word) const;
    SpritePtr ToSprite(std::string_view path) const;

    void RefuseTheUnread() const;

private:
    [[noreturn]] void FailValue(std::string_view value) const;

    const Element& m_element;
    std::set<std::string, std::less<>> m_read;
};

} // namespace engine
