/*
 * Times the drawing of one board-like scene, a background under 144 tiles, once through the engine
 * and once with plain SDL calls. Both take sprites, positions and scales from the same list, so
 * their times can be divided to show what the engine adds. A third benchmark draws whole game
 * screens in software, and counts the text layouts and texture uploads that happen although
 * nothing changes. In each, setup and a first draw or the loading of pictures come before the
 * timed loop.
 */
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/scenes/SceneManager.h"
#include "support/BenchGame.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>

namespace
{
using namespace engine;

struct Placed
{
    std::string sprite;
    Vec2 position; // in the world
    float scale;
};

// Two layers of 72 tiles, 12 columns by 6 rows, centred on the world's origin. The order of the
// list is the order of drawing: background, lower layer, upper layer.
std::vector<Placed> BackgroundAnd144Tiles()
{
    std::vector<Placed> placed{{"InGame/Bg/city1", {}, 1}};
    for (int i = 0; i < 144; ++i)
    {
        // Both divisions of i are of integers. Tile 85 has column 1 and row 7 % 6 = 1, so its cell
        // is (-4.5, -1.5); being in the upper layer it ends at (-5.4 - 0.12, -2.175 + 0.14) =
        // (-5.52, -2.035).
        const Vec2 cell{static_cast<float>(i % 12) - 5.5f, static_cast<float>(i / 12 % 6) - 2.5f};
        const Vec2 lift = i < 72 ? Vec2{} : Vec2{-0.12f, 0.14f};
        // The faces repeat after nine tiles, so the scene needs ten pictures in all, the
        // background included.
        placed.push_back({fmt::format("Tile/Faces/10001/a{}", 1 + i % 9), cell * Vec2{1.2f, 1.45f} + lift, 0.83f});
    }
    return placed;
}

void DrawBoardWithTheEngine(benchmark::State& state)
{
    const TempDir folder;
    Application application(folder.Path(), {});
    for (int order = 0; const Placed& placed : BackgroundAnd144Tiles())
    {
        const NodeRef node = Node::Create(placed.sprite);
        node->SetLocalPosition(placed.position);
        node->SetUniformScale(placed.scale);
        const SpriteRendererRef sprite = node->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Resources::Instance().Load<Sprite>(placed.sprite));
        // The place in the list becomes the sorting order, 0 for the background and 1 to 144 for
        // the tiles, to match the order in which the SDL version copies its quads.
        sprite->SetSortingOrder(order++);
    }

    // One draw outside the loop keeps work that only a first draw has to do out of the measured
    // time.
    const auto renderer = Renderer::Offscreen(Camera::ScreenSize());
    application.Draw(*renderer);
    for (auto _ : state)
    {
        application.Draw(*renderer);
        renderer->Present();
    }
}
BENCHMARK(DrawBoardWithTheEngine)->Unit(benchmark::kMillisecond);

void DrawBoardWithBareSdl(benchmark::State& state)
{
    const Services services;
    const ScreenInfo screen;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    std::map<std::string, SDL_Texture*> textures;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> quads;
    for (const Placed& placed : BackgroundAnd144Tiles())
    {
        // A new name gets a null entry, and the reference lets the load below fill it in place. So
        // a picture is loaded once however many tiles show it.
        SDL_Texture*& texture = textures[placed.sprite];
        if (!texture)
            texture =
                IMG_LoadTexture(renderer, (Resources::Instance().ContentFolder() / (placed.sprite + ".png")).c_str());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

        const Transform toScreen =
            Camera::WorldToScreenTransform() * Transform::Of(placed.position, {placed.scale, placed.scale});
        const Rect box = toScreen(Resources::Instance().Load<Sprite>(placed.sprite)->Bounds());
        // SDL measures y downwards from the top, the box upwards from the bottom. On a screen 720
        // high, a box from y 100 to y 180 has its top edge at 720 - 180 = 540.
        quads.push_back(
            {texture, {box.min.x, static_cast<float>(screen.height) - box.max.y, box.Width(), box.Height()}});
    }

    for (auto _ : state)
    {
        SDL_RenderClear(renderer);
        for (const auto& [texture, target] : quads)
            SDL_RenderCopyF(renderer, texture, nullptr, &target);
        SDL_RenderPresent(renderer);
    }
    // This also frees the textures made with the renderer, so the map's pointers need no release
    // of their own. The surface must outlive the renderer that draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(DrawBoardWithBareSdl)->Unit(benchmark::kMillisecond);

// A whole frame on a machine without a graphics card, and what it renders anew although nothing has changed; with a
// button to tap, a second after the tap.
void DrawInSoftware(benchmark::State& state, bool isInLevel, const char* popup, const char* button = nullptr)
{
    BenchGame game(BenchGame::kFullBoardLevel);
    isInLevel ? game.ShowLevel(BenchGame::kFullBoardLevel) : game.ShowMap();
    if (popup)
        Vantrel::SceneManager::Instance().PushScene(popup);
    game.Wait(2);
    if (button)
    {
        game.Tap(button);
        game.Wait(1);
    }

    // The count starts after this draw, so that pictures and texts needed for the first time are
    // not taken for repeated work.
    const Renderer& renderer = game.Draw();
    const auto renderings = [&] { return Fonts::Instance().Layouts() + renderer.TextureUploads(); };
    const std::size_t before = renderings();
    // Updates the game once with no time passing, so that a text laid out anew by a mere update
    // counts as well.
    game.App().RunFrame(0);
    for (auto _ : state)
        game.Draw();
    // A total over the update and the whole loop, not an average: a single repeated layout is
    // enough to lift it above zero.
    state.counters["renderings"] = static_cast<double>(renderings() - before);
}
BENCHMARK_CAPTURE(DrawInSoftware, map, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawInSoftware, board, true, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawInSoftware, shop, false, "ShopScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawInSoftware, wheel, false, "MiniGameScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawInSoftware, wheel_spinning, false, "MiniGameScene", "btn_start")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawInSoftware, pause, true, "LevelPause")->Unit(benchmark::kMillisecond);

} // namespace
