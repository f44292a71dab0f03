/*
 * Turns the bytes of a PNG or JPEG into a sprite. Decode reads the dimensions from the header,
 * then takes either the measures stored in the file, which TakeMeasures checks, or, without them,
 * a trial unpacking of the picture as proof. The sprite's picture keeps the bytes in a closure
 * that unpacks them on demand.
 */
#include "engine/graphics/Sprite.h"

#include "engine/formats/Json.h"
#include "engine/graphics/Picture.h"

namespace engine
{
namespace
{

using namespace std::string_view_literals;

constexpr std::uint32_t kMaxSide = 4096;

struct Dimensions
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Bytes beyond the end count as 0.
std::uint32_t BigEndian(std::string_view file, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value << 8 | (i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0);
    return value;
}

// Read from the header, so that a huge picture is refused before any memory is taken for it.
Dimensions ReadDimensions(std::string_view file)
{
    // The sv suffix keeps the zero bytes in the pattern; a plain literal would end at the first of
    // them.
    if (file.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv))
        return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};

    // Walks the segments up to the frame header, which holds height before width. A segment's
    // length counts its own two bytes but not the marker's two, hence the extra 2 per step. Past
    // the end BigEndian yields 0, which stops the loop.
    if (file.starts_with("\xFF\xD8"))
        for (std::size_t at = 2; BigEndian(file, at, 1) == 0xFF; at += 2 + BigEndian(file, at + 2, 2))
            if (const std::uint32_t marker = BigEndian(file, at + 1, 1); marker >= 0xC0 && marker <= 0xC2)
                return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
    return {};
}

// The content build writes a sprite's measures into a text chunk right after the PNG's header.
std::optional<Json> ReadMeasures(std::string_view file)
{
    constexpr std::size_t kChunkAt = 33;
    constexpr std::string_view kStart = "tEXtsprite\0"sv;
    if (file.size() < kChunkAt + 4 || !file.substr(kChunkAt + 4).starts_with(kStart))
        return std::nullopt;
    // A chunk's length leaves out its four-letter tag, so only the 7 bytes of the keyword and its
    // zero come off: a length of 107 leaves 100 bytes of JSON.
    return Json::Parse(file.substr(kChunkAt + 4 + kStart.size(), BigEndian(file, kChunkAt, 4) - (kStart.size() - 4)));
}

} // namespace

SpritePtr Sprite::Decode(std::string_view path, std::string bytes)
{
    const auto [width, height] = ReadDimensions(bytes);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;

    auto sprite = std::make_shared<Sprite>();
    sprite->m_name = path.substr(path.rfind('/') + 1);
    sprite->m_size = {static_cast<float>(width), static_cast<float>(height)};

    // Our own pictures are unpacked when they are first drawn; any other must prove itself now.
    if (const std::optional<Json> measures = ReadMeasures(bytes))
    {
        if (!sprite->TakeMeasures(*measures))
            return nullptr;
    }
    else if (!Bitmap::Decode(bytes))
        return nullptr;

    // The closure takes over the bytes, so nothing may read them here afterwards. Should unpacking
    // fail later, a 1 by 1 bitmap stands in.
    sprite->m_picture = std::make_shared<Picture>(
        width, height, [bytes = std::move(bytes)] { return Bitmap::Decode(bytes).value_or(Bitmap(1, 1)); },
        Picture::Thread::Any);
    return sprite;
}

bool Sprite::TakeMeasures(const Json& measures)
{
    try
    {
        const Json& border = measures["border"];
        const float density = measures["density"].AsFloat();
        m_border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()};
        m_pivot = {measures["pivot"][0].AsFloat(), measures["pivot"][1].AsFloat()};
        m_unitsPerWorldUnit = measures["unit"].AsFloat();
        // Pixels become canvas units before the border is compared with them: 200 pixels at
        // density 2 are 100 units.
        m_size = m_size / density;

        const auto isWithin = [](float value, float min, float max) { return value >= min && value <= max; };
        return isWithin(density, 0.01f, 16) && isWithin(m_unitsPerWorldUnit, 1, 10000) &&
               std::min({m_border.left, m_border.top, m_border.right, m_border.bottom}) >= 0 &&
               m_border.left + m_border.right <= m_size.x && m_border.top + m_border.bottom <= m_size.y &&
               isWithin(m_pivot.x, -10, 10) && isWithin(m_pivot.y, -10, 10);
    }
    catch (const JsonError&)
    {
        return false;
    }
}

Rect Sprite::Bounds() const
{
    // 200 by 100 canvas units at 100 per world unit, with a centred pivot, span (-1, -0.5) to (1,
    // 0.5).
    const Vec2 size = m_size / m_unitsPerWorldUnit;
    return {-(size * m_pivot), size - size * m_pivot};
}

} // namespace engine
