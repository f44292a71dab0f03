#pragma once

#include "engine/graphics/Bitmap.h"

#include <array>
#include <functional>
#include <memory>

struct SDL_Texture;

namespace engine
{

// Something that the renderer can draw. Its pixels are asked for only when it is first drawn, and from then on
// exist only as textures.
class Picture
{
public:
    using Source = std::function<Bitmap()>;

    Picture(int width, int height, Source source) : m_width(width), m_height(height), m_source(std::move(source)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Bitmap Pixels() const { return m_source(); }

private:
    friend class Renderer;

    struct Texture
    {
        std::shared_ptr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        bool isOpaque = false;
    };

    int m_width;
    int m_height;
    Source m_source;
    // For each material, at full and at half resolution.
    mutable std::array<std::array<Texture, 2>, 3> m_textures;
};

} // namespace engine
