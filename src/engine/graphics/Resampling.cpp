#include "engine/graphics/Resampling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine
{
namespace
{

constexpr double kOne = 1 << 16; // of the fixed point in which positions step

#if !defined(__SSE2__)
// `weight` in 256ths of the way from p to q, of all four channels at once.
std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t weight)
{
    const std::uint32_t redBlue = ((p & 0xff00ff) * (256 - weight) + (q & 0xff00ff) * weight) >> 8 & 0xff00ff;
    const std::uint32_t alphaGreen = ((p >> 8 & 0xff00ff) * (256 - weight) + (q >> 8 & 0xff00ff) * weight) & 0xff00ff00;
    return redBlue | alphaGreen;
}
#endif

// Of a tint, in 256ths, in the order of the bytes of a pixel.
struct Factors
{
    std::uint16_t blue, green, red, alpha;
};

Factors FactorsOf(Color tint)
{
    const auto factor = [](float channel) {
        return static_cast<std::uint16_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 256));
    };
    return {factor(tint.b), factor(tint.g), factor(tint.r), factor(tint.a)};
}

// Of the pixel at p, the one right of it and the two below, `across` and `down` in 256ths of the way to them; tinted.
std::uint32_t Filtered(const std::uint32_t* p, int columns, std::uint32_t across, std::uint32_t down,
                       const Factors& factors)
{
#if defined(__SSE2__)
    // The same sums with the channels side by side, in 16 bits each.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + columns)), zero);
    const __m128i upper = _mm_set1_epi16(static_cast<short>(256 - down));
    const __m128i lower = _mm_set1_epi16(static_cast<short>(down));
    const __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, upper), _mm_mullo_epi16(bottom, lower)), 8);
    const __m128i left = _mm_set1_epi16(static_cast<short>(256 - across));
    const __m128i right = _mm_set1_epi16(static_cast<short>(across));
    const __m128i mixed = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(column, left), _mm_mullo_epi16(_mm_srli_si128(column, 8), right)), 8);
    const __m128i tint = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(factors.alpha), static_cast<short>(factors.red),
                                       static_cast<short>(factors.green), static_cast<short>(factors.blue));
    const __m128i tinted = _mm_srli_epi16(_mm_mullo_epi16(mixed, tint), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(tinted, tinted)));
#else
    const std::uint32_t mixed = Mix(Mix(p[0], p[1], across), Mix(p[columns], p[columns + 1], across), down);
    return (mixed >> 24) * factors.alpha >> 8 << 24 | (mixed >> 16 & 0xff) * factors.red >> 8 << 16 |
           (mixed >> 8 & 0xff) * factors.green >> 8 << 8 | (mixed & 0xff) * factors.blue >> 8;
#endif
}

// Whether the pixel at p, the one right of it and the two below are all transparent.
bool AreClear(const std::uint32_t* p, int columns)
{
    std::uint64_t upper = 0;
    std::uint64_t lower = 0;
    std::memcpy(&upper, p, sizeof upper);
    std::memcpy(&lower, p + columns, sizeof lower);
    return ((upper | lower) & 0xff000000ff000000) == 0;
}

// Narrows [first, end) to the steps x at which origin + step * x lies within [low, high].
void NarrowTo(double origin, double step, double low, double high, double& first, double& end)
{
    if (step == 0)
    {
        if (origin < low || origin > high)
            end = first;
        return;
    }
    const double atLow = (low - origin) / step;
    const double atHigh = (high - origin) / step;
    first = std::max(first, std::ceil(std::min(atLow, atHigh)));
    end = std::min(end, std::floor(std::max(atLow, atHigh)) + 1);
}

} // namespace

Resampling::Resampling(const Bitmap& picture)
    : m_width(picture.width), m_height(picture.height), m_pixels(picture.pixels.size())
{
    static_assert(sizeof(Bitmap::Pixel) == sizeof(std::uint32_t) && std::endian::native == std::endian::little);
    std::memcpy(m_pixels.data(), picture.pixels.data(), m_pixels.size() * sizeof(std::uint32_t));
}

bool Resampling::Into(const Map& map, Color tint, int width, int height, std::uint32_t* rows, int pitch) const
{
    // Positions in the picture step in 16.16 fixed point.
    constexpr float kLongest = 1 << 14;
    const int columns = m_width;
    const auto isShort = [&](Vec2 step) { return std::abs(step.x) < kLongest && std::abs(step.y) < kLongest; };
    if (columns < 2 || m_height < 2 || columns > kLongest || m_height > kLongest || !isShort(map.across) ||
        !isShort(map.down))
        return false;
    const Factors factors = FactorsOf(tint);
    const std::uint32_t* pixels = m_pixels.data();
    const int acrossX = static_cast<int>(std::lround(map.across.x * kOne));
    const int acrossY = static_cast<int>(std::lround(map.across.y * kOne));
    // Rounded steps stray by less than this over a row, and so never reach beyond the last pixel but one, which with
    // its right and lower neighbours is the last to be filtered.
    const double margin = (width + 1) / kOne;

    for (int row = 0; row < height; ++row)
    {
        std::uint32_t* out = rows + static_cast<std::ptrdiff_t>(row) * pitch;
        const double startX = static_cast<double>(map.origin.x) + static_cast<double>(map.down.x) * row;
        const double startY = static_cast<double>(map.origin.y) + static_cast<double>(map.down.y) * row;
        double first = 0;
        double end = width;
        NarrowTo(startX, map.across.x, margin, columns - 1 - margin, first, end);
        NarrowTo(startY, map.across.y, margin, m_height - 1 - margin, first, end);
        const int from = static_cast<int>(std::min<double>(first, width));
        const int to = static_cast<int>(std::clamp<double>(end, from, width));
        std::fill(out, out + from, 0);
        std::fill(out + to, out + width, 0);

        int x = static_cast<int>(std::lround((startX + map.across.x * from) * kOne));
        int y = static_cast<int>(std::lround((startY + map.across.y * from) * kOne));
        for (int column = from; column < to; ++column, x += acrossX, y += acrossY)
        {
            const std::uint32_t* p = pixels + static_cast<std::ptrdiff_t>(y >> 16) * columns + (x >> 16);
            out[column] = AreClear(p, columns) ? 0
                                               : Filtered(p, columns, static_cast<std::uint32_t>(x >> 8 & 0xff),
                                                          static_cast<std::uint32_t>(y >> 8 & 0xff), factors);
        }
    }
    return true;
}

} // namespace engine
