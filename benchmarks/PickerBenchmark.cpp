#include "CrowdedNetwork.h"
#include "MapAtLevel.h"
#include "framework/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

namespace
{

// From the push to the end of its first frame, drawing aside. Budget: with 1,000 friends at most twice that with 10.
void PickerOpens(benchmark::State& state)
{
    constexpr int kFramesToLeave = 20;

    MapAtLevel game(1);
    CrowdedNetwork::Install(static_cast<int>(state.range(0)));
    Vantrel::SceneManager& scenes = Vantrel::SceneManager::Instance();
    for (auto _ : state)
    {
        scenes.PushScene("AskForLifeFriendScene");
        game.Frame();

        state.PauseTiming();
        scenes.PopScene(false);
        for (int frame = 0; frame < kFramesToLeave; ++frame)
            game.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(PickerOpens)->ArgName("friends")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
