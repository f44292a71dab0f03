/*
 * Loads the typefaces, measures characters and renders them to coverage maps through SDL_ttf.
 * MetricsOf picks the face for a character once and remembers it together with the advance; Render
 * asks that face for the glyph and keeps the result by character, size and outline. Grown thickens
 * strokes for both the fallback face and outlines. The library must be initialised before a face
 * is opened and shut down only after all faces are closed.
 */
#include "engine/graphics/Fonts.h"

#include "engine/assets/Resources.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <utility>

namespace engine
{
namespace
{

// Advances are taken at this one size and divided by it, which makes them independent of the size
// drawn.
constexpr int kMeasuringSize = 500;
constexpr float kFallbackThickening = 0.016f; // brings the thin fallback face close to the main one's weight
constexpr std::size_t kMaxGlyphsKept = 1500;

struct FontFile
{
    static constexpr std::string_view kExtension = Fonts::kExtension;
    static std::shared_ptr<const FontFile> Decode(std::string_view, std::string bytes)
    {
        return std::make_shared<FontFile>(std::move(bytes));
    }

    std::string bytes;
};

std::shared_ptr<const std::string> LoadFontFile(std::string_view path)
{
    const auto file = Resources::Instance().Load<FontFile>(path);
    // The pointer leads to the bytes but shares ownership of the whole FontFile, keeping it alive.
    // It is null when loading failed, which Face::Open checks.
    return {file, file ? &file->bytes : nullptr};
}

// The inked part of a rendered line.
Glyph Crop(const SDL_Surface& surface)
{
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
    };
    // The bounds start inside out, with right and bottom exclusive. A surface without ink leaves
    // them so, which gives a size of 0 and skips the copying loops.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (alphaAt(x, y) > 0)
            {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }

    // Rows count downwards but Glyph::top counts upwards, hence the minus. Face::Render adds the
    // ascent later: a first inked row of 5 under an ascent of 20 ends as 15 above the baseline.
    Glyph glyph{left, -top, std::max(0, right - left), std::max(0, bottom - top), {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            glyph.coverage.push_back(alphaAt(x, y));
    return glyph;
}

// Every inked pixel is stamped with a round brush; a partly inked one reaches that much less far.
Glyph Grown(const Glyph& glyph, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius));
    Glyph grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width * grown.height));

    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
        {
            // What the brush adds to the ink at this offset. With a radius of 1.5, an offset of 2
            // gives -127, so full ink of 255 leaves 128 there and ink of 100 leaves nothing. At
            // -255 or below not even full ink would show, and the offset is skipped.
            const int slack = static_cast<int>(255 * (radius - std::hypot(dx, dy)));
            const std::uint8_t* ink = glyph.coverage.data();
            for (int y = 0; slack > -255 && y < glyph.height; ++y)
            {
                std::uint8_t* row = grown.coverage.data() + (y + reach + dy) * grown.width + reach + dx;
                for (int x = 0; x < glyph.width; ++x, ++ink)
                    if (*ink > 0)
                        row[x] = static_cast<std::uint8_t>(std::clamp<int>(*ink + slack, row[x], 255));
            }
        }
    return grown;
}

} // namespace

// One typeface opened twice from the same bytes: m_measuring stays at kMeasuringSize, while
// m_rendering changes its size on demand.
class Fonts::Face
{
public:
    // The thickening is added all round each stroke, as a share of the font size.
    Face(std::string_view path, float thickening) : m_file(LoadFontFile(path)), m_thickening(thickening)
    {
        m_measuring = Open();
        m_rendering = Open();
        if (!m_measuring || !m_rendering)
            throw std::runtime_error(fmt::format("the font {} cannot be loaded", path));
        TTF_SetFontHinting(m_rendering.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(m_measuring.get(), character) != 0; }

    float Advance(char32_t character) const
    {
        int advance = 0;
        TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    Glyph Render(char32_t character, int pixelSize)
    {
        TTF_Font* font = m_rendering.get();
        // The size is set only when it differs, because SDL_ttf then drops its cached glyphs.
        if (std::exchange(m_renderingSize, pixelSize) != pixelSize)
            TTF_SetFontSize(font, pixelSize);

        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface)
            return {};

        // The surface begins at the pen and the ascent, or further out for a glyph that reaches beyond them.
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
        Glyph glyph = Crop(*surface);
        glyph.left += std::min(minX, 0);
        glyph.top += std::max(maxY, TTF_FontAscent(font));
        return m_thickening > 0 ? Grown(glyph, m_thickening * static_cast<float>(pixelSize)) : glyph;
    }

private:
    struct Close
    {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Font = std::unique_ptr<TTF_Font, Close>;

    Font Open() const
    {
        if (!m_file)
            return nullptr;
        SDL_RWops* bytes = SDL_RWFromConstMem(m_file->data(), static_cast<int>(m_file->size()));
        // The 1 hands the stream over to the font, which closes it.
        return Font(TTF_OpenFontRW(bytes, 1, kMeasuringSize));
    }

    // The open fonts read from these bytes without a copy. Declared before them, the bytes are
    // destroyed after them.
    std::shared_ptr<const std::string> m_file;
    float m_thickening;
    Font m_measuring;
    Font m_rendering;
    // Matches the size that Open uses, so a first request for that size needs no change.
    int m_renderingSize = kMeasuringSize;
};

Fonts::Fonts()
{
    TTF_Init();
    m_faces[0] = std::make_unique<Face>(kFaces[0], 0.f);
}

Fonts::~Fonts()
{
    // The fonts have to be closed while the library is still running.
    m_faces = {};
    TTF_Quit();
}

void Fonts::CheckFaces()
{
    // SDL_ttf counts its initialisations, so this pair can run beside a living Fonts. Each face is
    // closed within the loop, before the library's destructor, which also runs when a face throws.
    struct Library
    {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    for (const std::string_view face : kFaces)
        const Face opened(face, 0.f);
}

const Fonts::Metrics& Fonts::MetricsOf(char32_t character)
{
    const auto [entry, isNew] = m_metrics.try_emplace(character);
    if (!isNew)
        return entry->second;

    Face* face = m_faces[0].get();
    if (!face->Has(character))
    {
        if (!m_faces[1])
            m_faces[1] = std::make_unique<Face>(kFaces[1], kFallbackThickening);
        face = m_faces[1].get();
    }
    // A character that neither face has still gets the fallback face, whose substitute glyph is
    // drawn, and exists is false.
    return entry->second = {face, face->Advance(character), face->Has(character)};
}

const Glyph& Fonts::Render(char32_t character, int pixelSize, float outline)
{
    const std::tuple key(character, pixelSize, outline);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;

    // An outlined glyph is grown from the plain one, which the inner call also leaves in the
    // cache.
    Glyph glyph = outline > 0 ? Grown(Render(character, pixelSize, 0), outline)
                              : MetricsOf(character).face->Render(character, pixelSize);
    // Clearing waits until the new glyph is complete, since the inner call's result is a reference
    // into this map.
    if (m_glyphs.size() >= kMaxGlyphsKept)
        m_glyphs.clear();
    return m_glyphs[key] = std::move(glyph);
}

} // namespace engine
