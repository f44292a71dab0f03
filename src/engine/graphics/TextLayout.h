#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct TextStyle
{
    float fontSize = 40;
    float minFontSize = 0; // how far it may shrink to fit; 0 means to 60 percent
    float lineSpacing = 1.2f;
    Vec2 alignment{0.5f, 0.5f}; // where the text sits in its box
    bool wraps = true;
    bool cuts = false; // a single line that is still too long ends in an ellipsis
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text broken into lines and sized for a box.
struct TextLayout
{
    struct Line
    {
        std::u32string text;
        float width = 0;
    };

    // Wraps, then shrinks until it fits. A box dimension of 0 sets no limit.
    static TextLayout Fit(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
    bool overflows = false;
};

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
