#include "CrowdedNetwork.h"
#include "MapAtLevel.h"
#include "data/records/FriendLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "map/MainScene.h"
#include "map/world/MainMapCamera.h"
#include "map/world/MapBackground.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace Vantrel;

namespace
{

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Budget: 0.3 ms, drawing aside, and at level 120 at most 1.2 times that at level 1.
void MapFrame(benchmark::State& state)
{
    MapAtLevel game(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(MapFrame)->ArgName("level")->Arg(1)->Arg(120)->Unit(benchmark::kMicrosecond);

// Budget: 0.5 ms. The friends are spread over all levels.
void MapFrameWith1000Friends(benchmark::State& state)
{
    constexpr int kFriends = 1000;
    constexpr int kLevels = 120;

    MapAtLevel game(kLevels / 2);
    CrowdedNetwork::Install(kFriends);
    std::vector<FriendLevelInfo::FriendLevel> levels;
    for (int id = 0; id < kFriends; ++id)
        levels.push_back({std::to_string(id), id % kLevels});
    CurrentAccount().mFriendLevelInfo().SetFriendLevelMaxMap(std::move(levels));

    for (auto _ : state)
        game.Frame();
    state.counters["heads"] = static_cast<double>(MainScene::Current()->Require("layer_signs")->ChildCount());
}
BENCHMARK(MapFrameWith1000Friends)->Unit(benchmark::kMicrosecond);

// A fast fling over the whole map, seen for the first time. Budget: no frame above 8 ms, and only the tiles near the
// view.
void MapScrollEndToEnd(benchmark::State& state)
{
    constexpr float kUnitsPerFrame = 60;

    MapAtLevel game(119);
    MainMapCamera& camera = MainMapCamera::Instance();
    const engine::NodeRef tiles = MainScene::Current()->Require("holder_map");
    const float mapWidth = static_cast<float>(DataMgr::Instance().GameConfig().mapTiles) * MapBackground::TileWidth;
    double worstFrame = 0;
    std::size_t mostTiles = 0;
    for (auto _ : state)
    {
        for (float x = mapWidth; x > 0; x -= kUnitsPerFrame)
        {
            camera.SetX(x);
            const double start = ThreadMilliseconds();
            game.Frame();
            worstFrame = std::max(worstFrame, ThreadMilliseconds() - start);
            mostTiles = std::max(mostTiles, tiles->ChildCount());
        }
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["most_tiles"] = static_cast<double>(mostTiles);
}
BENCHMARK(MapScrollEndToEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
