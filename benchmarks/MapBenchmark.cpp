/*
 * Times updates of the map without drawing them: at rest at the first and the last level, with
 * 1,000 friends, and while the camera crosses the whole map. The scroll also records its slowest
 * single frame and how many tile nodes the map held at once, since an average would hide both.
 */
#include "data/tables/DataMgr.h"
#include "map/MainScene.h"
#include "map/world/MainMapCamera.h"
#include "map/world/MapBackground.h"
#include "support/BenchGame.h"
#include "support/Milliseconds.h"

#include <benchmark/benchmark.h>

namespace
{

void MapFrame(benchmark::State& state)
{
    // The benchmark's argument counts levels from 1, as its name shows them, but BenchGame counts
    // from 0.
    BenchGame game(static_cast<int>(state.range(0)) - 1);
    game.ShowMap();
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(MapFrame)->ArgName("level")->Arg(1)->Arg(BenchGame::kLevelCount)->Unit(benchmark::kMicrosecond);

void MapFrameWith1000Friends(benchmark::State& state)
{
    BenchGame game(BenchGame::kLevelCount / 2);
    game.ShowMap();
    BenchGame::AddFriends(1000);
    for (auto _ : state)
        game.Frame();
    state.counters["heads"] = static_cast<double>(MainScene::Current()->Require("layer_signs")->ChildCount());
}
BENCHMARK(MapFrameWith1000Friends)->Unit(benchmark::kMicrosecond);

// A fast fling over the whole map, seen for the first time.
void MapScrollEndToEnd(benchmark::State& state)
{
    constexpr float kUnitsPerFrame = 60;

    BenchGame game(BenchGame::kLastLevel);
    game.ShowMap();
    MainMapCamera& camera = MainMapCamera::Instance();
    const engine::NodeRef tiles = MainScene::Current()->Require("holder_map");
    const float mapWidth = static_cast<float>(DataMgr::Instance().GameConfig().mapTiles) * MapBackground::TileWidth;
    double worstFrame = 0;
    std::size_t mostTiles = 0;
    // One frame at each camera position, from the far end down to 0, so an iteration is the whole
    // journey.
    for (auto _ : state)
        for (float x = mapWidth; x > 0; x -= kUnitsPerFrame)
        {
            camera.SetX(x);
            worstFrame = std::max(worstFrame, MillisecondsOf([&] { game.Frame(); }));
            mostTiles = std::max(mostTiles, tiles->ChildCount());
        }
    state.counters["worst_frame_ms"] = worstFrame;
    // If a view is 2.7 tiles wide, 3 tiles cover it; at most 7 held at once then gives 4.
    state.counters["tiles_out_of_view"] =
        static_cast<double>(mostTiles) - std::ceil(camera.Width() / MapBackground::TileWidth);
}
// A second iteration in the same game would no longer see the map for the first time.
BENCHMARK(MapScrollEndToEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
