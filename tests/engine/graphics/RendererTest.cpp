#include "engine/graphics/Renderer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

namespace
{
using namespace engine;

// Hard edges and every alpha, so that any difference of filtering shows.
Picture Checkers()
{
    return {40, 30, [] {
                Bitmap bitmap(40, 30);
                for (int y = 0; y < bitmap.height; ++y)
                    for (int x = 0; x < bitmap.width; ++x)
                        bitmap.At(x, y) = {static_cast<std::uint8_t>(y * 8),
                                           static_cast<std::uint8_t>((x / 5 + y / 5) % 2 * 255),
                                           static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(x * y * 7)};
                return bitmap;
            }};
}

// Smooth in colour, with a round edge that fades out, as a glow.
Picture Glow()
{
    return {32, 32, [] {
                Bitmap bitmap(32, 32);
                for (int y = 0; y < bitmap.height; ++y)
                    for (int x = 0; x < bitmap.width; ++x)
                    {
                        const float distance = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f);
                        bitmap.At(x, y) = {static_cast<std::uint8_t>(255 - y * 8), static_cast<std::uint8_t>(x * 8), 90,
                                           static_cast<std::uint8_t>(std::clamp((15 - distance) * 60, 0.f, 255.f))};
                    }
                return bitmap;
            }};
}

Quad Shown(Vec2 size, float degrees, Color tint)
{
    return {.rect = {{-0.5f, -0.5f}, {0.5f, 0.5f}}, .toScreen = Transform::Of({100, 80}, size, degrees), .tint = tint};
}

// Of the channels of the pixels that either frame has drawn on its black background.
struct Differences
{
    int largest = 0;
    double mean = 0;
};

Differences Between(const std::vector<std::uint32_t>& frame, const std::vector<std::uint32_t>& other)
{
    constexpr std::uint32_t kBlack = 0xff000000;
    Differences differences;
    int channels = 0;
    for (std::size_t i = 0; i < frame.size(); ++i)
        if (frame[i] != kBlack || other[i] != kBlack)
            for (int shift = 0; shift < 24; shift += 8, ++channels)
            {
                const int difference =
                    std::abs(static_cast<int>(frame[i] >> shift & 0xff) - static_cast<int>(other[i] >> shift & 0xff));
                differences.largest = std::max(differences.largest, difference);
                differences.mean += difference;
            }
    differences.mean /= std::max(channels, 1);
    return differences;
}

class SoftwareDrawing : public testing::Test
{
protected:
    // The frame's pixels, each as one number.
    std::vector<std::uint32_t> Frame(const Picture& picture, const Quad& quad, bool isScaledAnew = false)
    {
        m_renderer->BeginFrame(Renderer::Frame::Still);
        m_renderer->SetClip({{30, 20}, {170, 150}});
        // A picture keeps copies at no more than a few sizes, and these take them all.
        if (isScaledAnew)
            for (int size = 1; size <= 8; ++size)
                m_renderer->Draw(picture, Shown({20.f + size, 20.f + size}, 0, {1, 1, 1, 0.001f}));
        m_renderer->Draw(picture, quad);
        const Bitmap frame = m_renderer->ReadPixels();
        std::vector<std::uint32_t> pixels(frame.pixels.size());
        std::memcpy(pixels.data(), frame.pixels.data(), pixels.size() * sizeof(std::uint32_t));
        return pixels;
    }

    // As the renderer draws it when it scales the picture anew.
    std::vector<std::uint32_t> Expected(const Quad& quad) { return Frame(Checkers(), quad, true); }

    std::unique_ptr<Renderer> m_renderer = Renderer::Offscreen({200, 160});
};

TEST_F(SoftwareDrawing, APictureShownScaledLooksTheSameFromItsCopyAsScaledAnew)
{
    const Picture picture = Checkers();
    const Color orange{1, 0.6f, 0.2f, 0.7f};
    const std::vector<Quad> quads{
        Shown({137, 91}, 0, orange),    Shown({137, 91}, 25, orange), Shown({137, 91}, 25, {1, 1, 1, 1}),
        Shown({-90, 151}, -70, orange), Shown({61, 44}, 25, orange),  Shown({137, 91}, 0, orange),
        Shown({137, 151}, 0, orange), // cut by the clip
    };
    const std::size_t copies = m_renderer->TextureCopies();
    for (std::size_t i = 0; i < quads.size(); ++i)
    {
        const auto expected = Expected(quads[i]);
        ASSERT_GT(std::ranges::count_if(expected, [](std::uint32_t pixel) { return (pixel >> 16 & 0xff) > 100; }), 50)
            << "quad " << i;
        EXPECT_TRUE(Frame(picture, quads[i]) == expected) << "quad " << i;
        EXPECT_TRUE(Frame(picture, quads[i]) == expected) << "quad " << i << ", drawn again";
    }
    // The ones scaled anew are copied at four sizes. The frames in between make the other forget its last size, so
    // that it is copied once for each quad but the one that is cut.
    EXPECT_EQ(m_renderer->TextureCopies() - copies, quads.size() * 4 + quads.size() - 1);
}

TEST_F(SoftwareDrawing, APictureTurnedQuicklyNeedsNoCopyAndLooksAsSdlTurnsIt)
{
    const Color orange{1, 0.6f, 0.2f, 0.7f};
    const std::vector<Quad> quads{
        Shown({137, 91}, 25, orange),  Shown({137, 91}, -150, {1, 1, 1, 1}), Shown({-90, 151}, -70, orange),
        Shown({137, 151}, 40, orange), // cut by the clip
        Shown({24, 20}, 25, orange),   Shown({12, 12}, 80, orange),          Shown({137, 91}, 90, orange),
    };
    for (std::size_t i = 0; i < quads.size(); ++i)
    {
        const Picture picture = Glow();
        const auto turnedBySdl = Frame(picture, quads[i]);
        ASSERT_GT(std::ranges::count_if(turnedBySdl, [](std::uint32_t pixel) { return (pixel & 0xffffff) != 0; }), 50)
            << "quad " << i;
        const std::size_t copies = m_renderer->TextureCopies();
        Quad quick = quads[i];
        quick.isQuickTurn = true;
        // Whether it was uploaded for SDL's turning already, or is uploaded now.
        const Picture fresh = Glow();
        const auto turned = Frame(i % 2 == 0 ? picture : fresh, quick);
        EXPECT_EQ(m_renderer->TextureCopies(), copies) << "quad " << i;
        // SDL's turning strays by up to half a pixel, and filters twice where the quick one filters once.
        const Differences differences = Between(turned, turnedBySdl);
        EXPECT_LE(differences.largest, 16) << "quad " << i;
        EXPECT_LE(differences.mean, 3) << "quad " << i;
    }

    // A part of a picture, such as a piece of a sliced one, is left to SDL, since filtering would reach beyond it.
    Quad part = Shown({137, 91}, 25, orange);
    part.part = {{0, 0}, {0.5f, 1}};
    const auto partBySdl = Frame(Glow(), part);
    part.isQuickTurn = true;
    EXPECT_TRUE(Frame(Glow(), part) == partBySdl);
}

} // namespace
