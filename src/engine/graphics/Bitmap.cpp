/*
 * Decodes image files into BGRA pixels and edits those pixels in memory. Decode sends PNG files
 * straight to libpng and others through SDL_image, with ReadOrZeros as the stream's read function.
 * The remaining methods work on the finished pixel array: Halved returns a new bitmap, while Apply
 * and BleedEdges change this one in place.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine
{
namespace
{

// The PNG reader overlooks the end of a cut-off file, and would take what its buffer last held for the next chunk
// again and again. Zeros make it give up.
std::size_t ReadOrZeros(SDL_RWops* stream, void* buffer, std::size_t size, std::size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    auto& memory = stream->hidden.mem;
    // Only whole items are copied. With 22 bytes left, a request for 10 items of 4 copies 20
    // bytes, zeroes the other 20 and returns 5.
    const std::size_t bytes = std::min<std::size_t>(count, (memory.stop - memory.here) / size) * size;
    std::memcpy(buffer, memory.here, bytes);
    std::memset(static_cast<char*>(buffer) + bytes, 0, count * size - bytes);
    memory.here += bytes;
    return bytes / size;
}

// Straight into the bitmap, in its own order: most pictures are PNG files, and the way through a surface of the file's
// own format takes as much memory again and one more pass over every pixel.
std::optional<Bitmap> DecodePng(std::string_view file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return std::nullopt;
    // This matches the byte order of Pixel, so libpng can write into the vector directly. The row
    // stride of 0 below means rows without padding.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const bool isRead = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return isRead ? std::optional(std::move(bitmap)) : std::nullopt;
}

} // namespace

// Both sides are widened before the multiplication, so that the pixel count is not computed in
// int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{}

std::optional<Bitmap> Bitmap::Decode(std::string_view file)
{
    if (file.starts_with("\x89PNG"))
        return DecodePng(file);

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream)
        return std::nullopt;
    // The replacement reads the stream's hidden.mem fields, which are valid because the stream was
    // made from memory.
    stream->read = ReadOrZeros;

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The 1 makes IMG_Load_RW close the stream, even when loading fails.
    Surface surface(IMG_Load_RW(stream, 1), SDL_FreeSurface);
    // SDL_ConvertPixels is given a format but no palette, so a surface with indexed colours has to
    // be converted while its palette is at hand.
    if (surface && surface->format->palette)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_BGRA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const
{
    // Odd sizes round up, 5 to 3, and a side of one pixel stays at one. The last row or column is
    // then sampled twice by the clamping below.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
        {
            int b = 0, g = 0, r = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner)
            {
                const Pixel p = At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
                // Colours are weighted by alpha, so invisible pixels do not darken the result. One
                // opaque pixel with red 200 among three clear ones gives red 200 * 255 / 255 = 200
                // and alpha 255 / 4 = 63.
                b += p.b * p.a;
                g += p.g * p.a;
                r += p.r * p.a;
                a += p.a;
            }
            // A fully clear block keeps the zero fill, which also avoids dividing by zero.
            if (a > 0)
                half.At(x, y) = {std::uint8_t(b / a), std::uint8_t(g / a), std::uint8_t(r / a), std::uint8_t(a / 4)};
        }
    return half;
}

void Bitmap::Apply(Material material)
{
    if (material == Material::Default)
        return;
    // The weights add up to 256, so the shift keeps white at 255. The grey is computed from the
    // old channels before any is overwritten, and alpha is untouched.
    for (Pixel& p : pixels)
        p.b = p.g = p.r = material == Material::Gray ? std::uint8_t((77 * p.r + 150 * p.g + 29 * p.b) >> 8) : 255;
}

void Bitmap::BleedEdges()
{
    // A filled pixel keeps alpha 0 and so never serves as a source itself: colour spreads by one
    // pixel only. Looking right and down is enough, because each pair is treated in both
    // directions.
    const auto bleed = [](Pixel& first, Pixel& second) {
        if (first.a == 0 && second.a != 0)
            first = {second.b, second.g, second.r, 0};
        else if (second.a == 0 && first.a != 0)
            second = {first.b, first.g, first.r, 0};
    };
    for (int y = 0; y < height; ++y)
    {
        Pixel* row = &At(0, y);
        for (int x = 0; x < width; ++x)
        {
            if (x + 1 < width)
                bleed(row[x], row[x + 1]);
            if (y + 1 < height)
                bleed(row[x], row[x + width]);
        }
    }
}

} // namespace engine
