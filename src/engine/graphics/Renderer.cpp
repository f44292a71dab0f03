#include "engine/graphics/Renderer.h"

#include "engine/graphics/Resampling.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <future>
#include <numbers>

namespace engine
{
namespace
{

// Below this scale, filtering skips pixels and edges begin to sparkle.
constexpr float kHalfResolutionScale = 0.55f;

// Sizes of one picture that a software renderer keeps copies at, such as a board's tiles during a zoom and after it.
constexpr std::size_t kMostResizedCopies = 4;

Uint8 Byte(float channel)
{
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

int Nearest(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Rect SourceRect(const Rect& part, int width, int height)
{
    const int left = Nearest(part.min.x * width);
    const int top = Nearest((1 - part.max.y) * height);
    // The middle of a nine-sliced picture may be less than a pixel wide.
    return {std::min(left, width - 1), std::min(top, height - 1), std::max(1, Nearest(part.max.x * width) - left),
            std::max(1, Nearest((1 - part.min.y) * height) - top)};
}

// Whether a rectangle of pixels from the top left lies within one of points from the bottom left, as the renderer
// rounds it.
bool IsInside(const SDL_FRect& pixels, const Rect& rect, float screenHeight)
{
    return pixels.x >= static_cast<float>(Nearest(rect.min.x)) &&
           pixels.x + pixels.w <= static_cast<float>(Nearest(rect.max.x)) &&
           pixels.y >= static_cast<float>(Nearest(screenHeight - rect.max.y)) &&
           pixels.y + pixels.h <= static_cast<float>(Nearest(screenHeight - rect.min.y));
}

// Neighbours that share an edge still share it afterwards.
SDL_FRect SnappedToPixels(const SDL_FRect& rect)
{
    const auto snap = [](float value) { return std::floor(value + 0.51f); };
    return {snap(rect.x), snap(rect.y), snap(rect.x + rect.w) - snap(rect.x), snap(rect.y + rect.h) - snap(rect.y)};
}

// Whether it is opaque is found out where it is unpacked, so that a large one costs the frame nothing but its upload.
Renderer::Prepared Prepare(const Picture::Source& source, Material material, bool isHalved)
{
    Renderer::Prepared prepared{isHalved ? source().Halved() : source()};
    prepared.isOpaque = prepared.bitmap.IsOpaque();
    if (!prepared.isOpaque)
        prepared.bitmap.BleedEdges();
    prepared.bitmap.Apply(material);
    return prepared;
}

// SDL keeps an error text for each thread, and frees it by itself only on threads of its own making.
Renderer::Prepared PrepareOnOwnThread(const Picture::Source& source, Material material, bool isHalved)
{
    Renderer::Prepared prepared = Prepare(source, material, isHalved);
    SDL_TLSCleanup();
    return prepared;
}

} // namespace

struct Picture::Unpacking
{
    std::future<Renderer::Prepared> bitmap;
};

void Picture::RemoveViewer(bool isHidden) const
{
    if (--m_viewers > 0 || !isHidden)
        return;
    // Copies at the sizes it was shown at cost no more than scaling it once.
    for (auto& halves : m_textures)
        for (Texture& slot : halves)
            slot.resized.clear();
    if (!IsLarge())
        return;
    // One that is still being unpacked is left to finish: dropping it would wait for its thread.
    for (auto& halves : m_textures)
        for (Texture& slot : halves)
            if (!slot.unpacking)
                slot = {};
}

std::unique_ptr<Renderer> Renderer::Offscreen(Vec2 screenSize)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Nearest(screenSize.x), Nearest(screenSize.y), 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer)
        throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));

    const auto release = [surface](SDL_Renderer* released) {
        SDL_DestroyRenderer(released);
        SDL_FreeSurface(surface);
    };
    return std::make_unique<Renderer>(std::shared_ptr<SDL_Renderer>(renderer, release), screenSize);
}

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, Vec2 screenSize)
    : m_renderer(std::move(renderer)), m_screenSize(screenSize), m_clip{{}, screenSize}, m_white(2, 2, [] {
          return Bitmap(2, 2, {255, 255, 255, 255});
      })
{
    // The decoders would otherwise start themselves on first use, which is not safe on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer.get(), &info);
    m_isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_BLEND);
}

void Renderer::BeginFrame(Frame frame)
{
    m_frame = frame;
    ++m_frameNumber;
    SDL_RenderGetScale(m_renderer.get(), nullptr, &m_windowScale);
    SetClip({{}, m_screenSize});
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());
}

bool Renderer::AwaitMissingPictures()
{
    for (const auto& unpacking : m_missing)
        if (unpacking->bitmap.valid())
            unpacking->bitmap.wait();
    return !std::exchange(m_missing, {}).empty();
}

void Renderer::Present()
{
    SDL_RenderPresent(m_renderer.get());
}

Bitmap Renderer::ReadPixels() const
{
    Bitmap frame(Nearest(m_screenSize.x), Nearest(m_screenSize.y));
    const SDL_Rect all{0, 0, frame.width, frame.height};
    SDL_RenderReadPixels(m_renderer.get(), &all, SDL_PIXELFORMAT_BGRA32, frame.pixels.data(), frame.width * 4);
    return frame;
}

void Renderer::SavePng(const std::filesystem::path& file) const
{
    Bitmap frame = ReadPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_BGRA32);
    const bool isSaved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isSaved)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Renderer::SetClip(const Rect& clip)
{
    m_clip = clip;
    const int left = Nearest(clip.min.x);
    const int top = Nearest(m_screenSize.y - clip.max.y);
    const SDL_Rect pixels{left, top, Nearest(clip.max.x) - left, Nearest(m_screenSize.y - clip.min.y) - top};
    SDL_RenderSetClipRect(m_renderer.get(), clip == Rect{{}, m_screenSize} ? nullptr : &pixels);
}

void Renderer::Fill(const Quad& quad)
{
    if (quad.tint.a <= 0)
        return;
    if (quad.toScreen.xAxis.y != 0)
        return Draw(m_white, quad);

    const Rect box = quad.toScreen(quad.rect);
    const SDL_FRect target = SnappedToPixels({box.min.x, m_screenSize.y - box.max.y, box.Width(), box.Height()});
    if (target.w <= 0 || target.h <= 0)
        return;
    SDL_SetRenderDrawColor(m_renderer.get(), Byte(quad.tint.r), Byte(quad.tint.g), Byte(quad.tint.b),
                           Byte(quad.tint.a));
    SDL_RenderFillRectF(m_renderer.get(), &target);
}

void Renderer::Draw(const Picture& picture, const Quad& quad)
{
    const Transform& toScreen = quad.toScreen;
    if (quad.tint.a <= 0 || quad.rect.IsEmpty() || toScreen(quad.rect).Intersection(m_clip).IsEmpty())
        return;

    // SDL takes an upright rectangle, a mirroring and a clockwise turn about the centre.
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const bool isMirrored = toScreen.xAxis.x * toScreen.yAxis.y < toScreen.xAxis.y * toScreen.yAxis.x;
    const Vec2 up = toScreen.yAxis;
    const double degrees = isUpright ? (up.y < 0 ? 180 : 0) : std::atan2(up.x, up.y) * 180 / std::numbers::pi;
    const Vec2 scale =
        isUpright ? Vec2{std::abs(toScreen.xAxis.x), std::abs(up.y)} : Vec2{toScreen.xAxis.Length(), up.Length()};
    const Vec2 size = quad.rect.Size() * scale;
    const Vec2 centre = toScreen(quad.rect.Centre());
    SDL_FRect target{centre.x - size.x / 2, m_screenSize.y - centre.y - size.y / 2, size.x, size.y};

    const float magnification = size.y * m_windowScale / (quad.part.Height() * static_cast<float>(picture.Height()));
    const bool isHalved = !quad.isPiece && magnification < kHalfResolutionScale;
    // Not a part, such as a piece of a sliced picture, whose filtering must not reach beyond it.
    const bool isTurnedHere =
        m_isSoftware && m_windowScale == 1 && quad.isQuickTurn && !isUpright && quad.part == Rect{{0, 0}, {1, 1}};
    Picture::Texture& texture = TextureOf(picture, quad.material, isHalved, isTurnedHere);
    if (texture.unpacking && (m_frame == Frame::Still || quad.tint.a >= 1))
        m_missing.push_back(texture.unpacking);
    if (!texture.texture || !m_missing.empty())
        return;
    if (isTurnedHere && DrawTurned(texture, quad))
        return;
    SDL_Rect source = SourceRect(quad.part, texture.width, texture.height);

    // Text is sharpest on whole pixels, and the software renderer knows no others.
    if (m_isSoftware || (m_windowScale == 1 && isUpright && std::abs(magnification - 1) < 0.001f))
        target = SnappedToPixels(target);
    if (target.w <= 0 || target.h <= 0)
        return;

    SDL_Texture* handle = texture.texture.get();
    // The software renderer scales a picture anew each time it draws it, into memory of its own, and turns it only
    // after that. A copy at the size it is shown at is made once, with the same filter, and then only copied or
    // turned, which looks the same. Only an upright one that a clip cuts inside the screen is scaled from where the
    // clip cuts it, which a copy would show slightly shifted.
    const int width = static_cast<int>(target.w);
    const int height = static_cast<int>(target.h);
    const bool isWhole = source.x == 0 && source.y == 0 && source.w == texture.width && source.h == texture.height;
    const bool isScaledAsCut =
        isUpright && IsInside(target, {{}, m_screenSize}, m_screenSize.y) && !IsInside(target, m_clip, m_screenSize.y);
    if (m_isSoftware && m_windowScale == 1 && isWhole && !isScaledAsCut &&
        (width != texture.width || height != texture.height))
        if (SDL_Texture* resized = Resized(texture, width, height))
        {
            handle = resized;
            source = {0, 0, width, height};
        }

    const bool covers = texture.isOpaque && quad.tint.a >= 1 && isUpright;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, Byte(quad.tint.r), Byte(quad.tint.g), Byte(quad.tint.b));
    SDL_SetTextureAlphaMod(handle, Byte(quad.tint.a));
    SDL_RenderCopyExF(m_renderer.get(), handle, &source, &target, degrees, nullptr,
                      isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// A copy costs about what the software renderer spends on scaling the picture once, so that a picture which changes
// its size in every frame costs no more than before. Sizes that the last frame did not ask for are forgotten.
SDL_Texture* Renderer::Resized(Picture::Texture& slot, int width, int height)
{
    std::erase_if(slot.resized, [&](const Picture::Resized& resized) { return resized.frame + 1 < m_frameNumber; });
    auto found = std::ranges::find_if(slot.resized, [&](const Picture::Resized& resized) {
        return resized.width == width && resized.height == height;
    });
    if (found != slot.resized.end())
    {
        found->frame = m_frameNumber;
        return found->texture.get();
    }
    if (slot.resized.size() >= kMostResizedCopies)
        return nullptr;

    SDL_Renderer* renderer = m_renderer.get();
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    std::shared_ptr<SDL_Texture> owned = Owned(copy);

    SDL_Texture* original = slot.texture.get();
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(original, 255, 255, 255);
    SDL_SetTextureAlphaMod(original, 255);
    const SDL_Rect whole{0, 0, width, height};
    const bool isCopied =
        SDL_SetRenderTarget(renderer, copy) == 0 && SDL_RenderCopy(renderer, original, nullptr, &whole) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SetClip(m_clip);
    if (!isCopied)
        return nullptr;
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    slot.resized.push_back({.texture = std::move(owned), .width = width, .height = height, .frame = m_frameNumber});
    ++m_textureCopies;
    return copy;
}

bool Renderer::DrawTurned(Picture::Texture& slot, const Quad& quad)
{
    const int screenWidth = Nearest(m_screenSize.x);
    const int screenHeight = Nearest(m_screenSize.y);
    // The pixels from the top left that it may cover.
    const Rect box = quad.toScreen(quad.rect).Intersection(m_clip);
    const int left = std::max(0, static_cast<int>(std::floor(box.min.x)));
    const int right = std::min(screenWidth, static_cast<int>(std::ceil(box.max.x)));
    const int top = std::max(0, static_cast<int>(std::floor(m_screenSize.y - box.max.y)));
    const int bottom = std::min(screenHeight, static_cast<int>(std::ceil(m_screenSize.y - box.min.y)));
    if (left >= right || top >= bottom)
        return true;

    if (!m_turned)
    {
        SDL_Texture* turned = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING,
                                                screenWidth, screenHeight);
        if (!turned)
            return false;
        m_turned = Owned(turned);
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    }

    // From screen pixels to the picture's, whose rows run downwards.
    const Transform toLocal = quad.toScreen.Inverse();
    const Vec2 perUnit{quad.part.Width() * static_cast<float>(slot.width) / quad.rect.Width(),
                       -quad.part.Height() * static_cast<float>(slot.height) / quad.rect.Height()};
    const Vec2 local = toLocal(Vec2{static_cast<float>(left) + 0.5f, m_screenSize.y - static_cast<float>(top) - 0.5f});
    const Vec2 inPart = quad.part.min + (local - quad.rect.min) * Vec2{quad.part.Width() / quad.rect.Width(),
                                                                       quad.part.Height() / quad.rect.Height()};
    const Resampling::Map map{
        .origin = {inPart.x * static_cast<float>(slot.width) - 0.5f,
                   (1 - inPart.y) * static_cast<float>(slot.height) - 0.5f},
        .across = toLocal.xAxis * perUnit,
        .down = toLocal.yAxis * perUnit * -1,
    };

    const SDL_Rect area{0, 0, right - left, bottom - top};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_turned.get(), &area, &pixels, &pitch) != 0)
        return false;
    const bool isFilled = slot.resampling->Into(map, quad.tint, area.w, area.h, static_cast<std::uint32_t*>(pixels),
                                                pitch / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(m_turned.get());
    const SDL_Rect target{left, top, area.w, area.h};
    return isFilled && SDL_RenderCopy(m_renderer.get(), m_turned.get(), &area, &target) == 0;
}

float Renderer::TextDensity(const Transform& toScreen) const
{
    const float canvasScale = m_screenSize.y / Canvas::kHeight;
    const bool isEnlarged = toScreen.yAxis.Length() > 1.25f * canvasScale;
    return canvasScale * m_windowScale * (isEnlarged ? 1.5f : 1);
}

Picture::Texture& Renderer::TextureOf(const Picture& picture, Material material, bool isHalved, bool keepsPixels)
{
    Picture::Texture& slot = picture.m_textures[static_cast<std::size_t>(material)][isHalved];
    if (slot.width > 0)
    {
        // Turned quickly only after it was uploaded for another image.
        if (keepsPixels && !slot.resampling)
            slot.resampling = std::make_shared<Resampling>(Prepare(picture.m_source, material, isHalved).bitmap);
        return slot;
    }

    if (!picture.IsLarge())
        Upload(Prepare(picture.m_source, material, isHalved), slot, keepsPixels);
    else if (!slot.unpacking)
        slot.unpacking = std::make_shared<Picture::Unpacking>(
            std::async(std::launch::async, PrepareOnOwnThread, picture.m_source, material, isHalved));
    else if (slot.unpacking->bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Upload(slot.unpacking->bitmap.get(), slot, keepsPixels);
    return slot;
}

void Renderer::Upload(const Prepared& prepared, Picture::Texture& slot, bool keepsPixels)
{
    const Bitmap& bitmap = prepared.bitmap;
    slot = {.width = bitmap.width, .height = bitmap.height, .isOpaque = prepared.isOpaque};
    SDL_Texture* texture = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    if (!texture)
        return;
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_textureUploads;

    slot.texture = Owned(texture);
    if (keepsPixels)
        slot.resampling = std::make_shared<Resampling>(bitmap);
}

// A renderer that goes first takes its textures with it.
std::shared_ptr<SDL_Texture> Renderer::Owned(SDL_Texture* texture) const
{
    return {texture, [renderer = std::weak_ptr(m_renderer)](SDL_Texture* released) {
                if (!renderer.expired())
                    SDL_DestroyTexture(released);
            }};
}

} // namespace engine
