#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Bitmap.h"

#include <cstdint>
#include <vector>

namespace engine
{

// A picture's pixels laid onto screen pixels in one pass, as a renderer without a graphics card turns a picture
// quickly: it visits only the pixels that are shown, where SDL would scale the picture, turn all of it and then blend
// it.
class Resampling
{
public:
    explicit Resampling(const Bitmap& picture);

    // The picture's pixel coordinates (from its top left, pixel centres at whole numbers) of the centre of the first
    // screen pixel, and the steps from one screen pixel to the next across and down.
    struct Map
    {
        Vec2 origin;
        Vec2 across;
        Vec2 down;
    };

    // Fills rows of straight-alpha ARGB pixels, `pitch` pixels apart, each filtered from the four nearest of the
    // picture and tinted; those that the picture does not reach are transparent. False, with nothing filled, for a
    // picture too small to filter, too large, or shrunk too far.
    bool Into(const Map& map, Color tint, int width, int height, std::uint32_t* rows, int pitch) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels; // ARGB
};

} // namespace engine
