#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace engine
{

// A rectangle on its way to the screen.
struct Quad
{
    Rect rect;
    Rect part{{0, 0}, {1, 1}}; // of the picture, in fractions from its bottom left
    Transform toScreen;
    Color tint;
    Material material = Material::Default;
    bool isPiece = false; // one of several that must meet without a seam
    // A software renderer may turn it in one pass of its own: SDL scales the whole picture, turns all of it and then
    // blends it, which costs several times as much. Filtered once where SDL filters twice, it looks the same but
    // differs a little to the pixel, so that only those who ask for it get it.
    bool isQuickTurn = false;
};

// Draws quads into a window, or into memory. Screen points are pixels from the bottom left.
class Renderer
{
public:
    // Draws in software, for screenshots.
    static std::unique_ptr<Renderer> Offscreen(Vec2 screenSize);

    Renderer(std::shared_ptr<SDL_Renderer> renderer, Vec2 screenSize);

    // Large pictures are unpacked on other threads, and are left out of the frame that first asks for them. A frame
    // in motion may do without one that is only fading in; a still frame needs them all.
    enum class Frame
    {
        Still,
        InMotion
    };

    void BeginFrame(Frame frame);
    // Waits for the pictures that the frame cannot do without. True when there were any: it must be drawn again.
    bool AwaitMissingPictures();
    void Present();
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    Bitmap ReadPixels() const;

    void Draw(const Picture& picture, const Quad& quad);
    void Fill(const Quad& quad);

    const Rect& Clip() const { return m_clip; }
    void SetClip(const Rect& clip);

    // Pixels per unit at which text under that transform should be rendered. It moves in coarse steps, so that a
    // label which is being scaled is not rendered again and again.
    float TextDensity(const Transform& toScreen) const;
    std::size_t TextureUploads() const { return m_textureUploads; }
    // Of uploaded textures, at the sizes that they are shown at.
    std::size_t TextureCopies() const { return m_textureCopies; }

    // A picture's pixels, ready for a texture.
    struct Prepared
    {
        Bitmap bitmap;
        bool isOpaque = false;
    };

private:
    Picture::Texture& TextureOf(const Picture& picture, Material material, bool isHalved, bool keepsPixels);
    void Upload(const Prepared& prepared, Picture::Texture& slot, bool keepsPixels);
    // False when it leaves the picture to SDL.
    bool DrawTurned(Picture::Texture& slot, const Quad& quad);
    SDL_Texture* Resized(Picture::Texture& slot, int width, int height);
    std::shared_ptr<SDL_Texture> Owned(SDL_Texture* texture) const;

    std::shared_ptr<SDL_Renderer> m_renderer;
    Vec2 m_screenSize;
    Rect m_clip;
    Picture m_white;
    Frame m_frame = Frame::Still;
    std::vector<std::shared_ptr<Picture::Unpacking>> m_missing;
    std::shared_ptr<SDL_Texture> m_turned; // the screen's size, for pictures turned quickly
    bool m_isSoftware = false;
    float m_windowScale = 1; // of a resized window
    std::size_t m_textureUploads = 0;
    std::size_t m_textureCopies = 0;
    std::uint64_t m_frameNumber = 0;
};

} // namespace engine
