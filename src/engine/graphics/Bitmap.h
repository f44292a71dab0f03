#pragma once

#include "engine/graphics/Material.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

// Pixels in memory, row by row from the top, with straight alpha.
struct Bitmap
{
    struct Pixel
    {
        std::uint8_t b, g, r, a; // the order that renderers take without converting
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    static std::optional<Bitmap> Decode(std::string_view file);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool IsOpaque() const;
    Bitmap Halved() const;
    void Apply(Material material);
    // Gives invisible pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedEdges();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
