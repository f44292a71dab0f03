#pragma once

#include "engine/core/Services.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine
{

// How much of each pixel one character covers.
struct Glyph
{
    int left = 0; // from the pen
    int top = 0;  // above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// The game's typeface, with a second one for the characters it lacks. Texts are measured independently of the
// screen's size, so that they break the same way on every screen.
class Fonts : public Service<Fonts>
{
public:
    // The main face and the one for the characters it lacks, which is read only when a text needs it.
    static constexpr std::array<std::string_view, 2> kFaces = {"Fonts/main", "Fonts/fallback"};
    static constexpr std::string_view kExtension = ".ttf";

    Fonts();
    ~Fonts();

    // Opens every face as a text would, so that a damaged one is found before it is needed. Throws
    // std::runtime_error, naming the face.
    static void CheckFaces();

    bool Has(char32_t character) { return MetricsOf(character).exists; }
    // As a share of the font size.
    float Advance(char32_t character) { return MetricsOf(character).advance; }
    // Grown by the outline's width all round. Valid until the next call.
    const Glyph& Render(char32_t character, int pixelSize, float outline);

    // Counts the layouts, which a frame without changes should have none of.
    void CountLayout() { ++m_layouts; }
    std::size_t Layouts() const { return m_layouts; }

private:
    class Face;

    struct Metrics
    {
        Face* face = nullptr;
        float advance = 0;
        bool exists = false;
    };

    const Metrics& MetricsOf(char32_t character);

    std::array<std::unique_ptr<Face>, 2> m_faces;
    std::unordered_map<char32_t, Metrics> m_metrics;
    std::map<std::tuple<char32_t, int, float>, Glyph> m_glyphs;
    std::size_t m_layouts = 0;
};

} // namespace engine
