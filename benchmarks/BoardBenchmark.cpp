#include "driver/Commands.h"
#include "driver/Driver.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr std::size_t kFullBoardTiles = 144;

// The game, playing its largest level.
class FullBoard
{
public:
    FullBoard() : m_driver({.dataDir = m_folder.Path(), .isOffline = true, .seed = 1})
    {
        m_driver.Frame();
        RunCommand(m_driver, "level 119");
        m_driver.Wait(2);
        if (Board().Tiles().size() != kFullBoardTiles)
            throw std::logic_error("the level no longer has a full board");
    }

    static Level& Board() { return *LevelManager::Instance().CurrentLevel(); }
    void Frame() { m_driver.Frame(); }

private:
    TempDir m_folder;
    Driver m_driver;
};

// Budget: 0.2 ms. It includes handing the display objects around and rebuilding the free lists.
void DealOf144Tiles(benchmark::State& state)
{
    const FullBoard game;
    for (auto _ : state)
        game.Board().Deal();
}
BENCHMARK(DealOf144Tiles)->Unit(benchmark::kMillisecond);

// Budget: 0.3 ms, drawing aside. With `flying`, every tile is on its way in, which is as busy as a frame gets.
void FrameOn144Tiles(benchmark::State& state)
{
    constexpr int kFramesPerRound = 60;
    constexpr std::int64_t kRoundMs = 1000;

    FullBoard game;
    game.Board().ShowHint();
    for (int frame = 0; auto _ : state)
    {
        if (frame++ % kFramesPerRound == 0)
        {
            state.PauseTiming();
            LevelManager::Instance().PlayTimer()->BackwardTime(kRoundMs);
            if (state.range(0) != 0)
                game.Board().Shuffle({}, false);
            state.ResumeTiming();
        }
        game.Frame();
    }
}
BENCHMARK(FrameOn144Tiles)->ArgName("flying")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
