#pragma once

#include "engine/graphics/Bitmap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine
{

class Resampling;

// Something that the renderer can draw. Its pixels are asked for only when it is first drawn, and from then on
// exist only as textures.
class Picture
{
public:
    using Source = std::function<Bitmap()>;

    enum class Thread
    {
        Main,
        Any // the source touches nothing but what it has captured
    };

    Picture(int width, int height, Source source, Thread thread = Thread::Main)
        : m_width(width), m_height(height), m_source(std::move(source)), m_thread(thread)
    {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Bitmap Pixels() const { return m_source(); }
    // Unpacked on another thread when it is first drawn.
    bool IsLarge() const { return m_thread == Thread::Any && m_width * m_height >= kLargePixels; }

    // Counts the drawables that show it. When the last of them is hidden, a large picture gives its textures back, so
    // that screens and popups that are kept for later hold no pictures meanwhile; a small one is not worth unpacking
    // again, and gives back only its copies at the sizes it was shown at. A drawable that only changes its sprite keeps
    // the old picture's, since it is likely to turn back to it.
    void AddViewer() const { ++m_viewers; }
    void RemoveViewer(bool isHidden) const;

private:
    friend class Renderer;

    // Fewer pixels are unpacked in well under a millisecond, which is not worth a thread.
    static constexpr int kLargePixels = 160 * 160;

    struct Unpacking;

    // A copy of the texture at a size that it is shown at, and the last frame that drew it.
    struct Resized
    {
        std::shared_ptr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        std::uint64_t frame = 0;
    };

    struct Texture
    {
        std::shared_ptr<Unpacking> unpacking; // while another thread works on its pixels
        std::shared_ptr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        bool isOpaque = false;
        std::vector<Resized> resized;           // by a software renderer
        std::shared_ptr<Resampling> resampling; // of one that a software renderer turns quickly by itself
    };

    int m_width;
    int m_height;
    Source m_source;
    Thread m_thread;
    mutable int m_viewers = 0;
    // For each material, at full and at half resolution.
    mutable std::array<std::array<Texture, 2>, 3> m_textures;
};

} // namespace engine
