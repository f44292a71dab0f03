#include "framework/time/CountDownTimer.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

namespace
{

Level& ShowFullBoard(BenchGame& game)
{
    constexpr std::size_t kFullBoardTiles = 144;

    game.ShowLevel(BenchGame::kFullBoardLevel);
    Level& board = *LevelManager::Instance().CurrentLevel();
    if (board.Tiles().size() != kFullBoardTiles)
        throw DriverError("the level no longer has a full board");
    return board;
}

// It includes handing the display objects around and rebuilding the free lists.
void DealOf144Tiles(benchmark::State& state)
{
    BenchGame game(BenchGame::kFullBoardLevel);
    Level& board = ShowFullBoard(game);
    for (auto _ : state)
        board.Deal();
}
BENCHMARK(DealOf144Tiles)->Unit(benchmark::kMicrosecond);

// With `flying`, every tile is on its way in, which is as busy as a frame gets.
void FrameOn144Tiles(benchmark::State& state)
{
    constexpr int kFramesPerRound = 60;
    constexpr std::int64_t kRoundMs = 1000;

    BenchGame game(BenchGame::kFullBoardLevel);
    Level& board = ShowFullBoard(game);
    board.ShowHint();
    for (int frame = 0; auto _ : state)
    {
        if (frame++ % kFramesPerRound == 0)
        {
            state.PauseTiming();
            LevelManager::Instance().PlayTimer()->BackwardTime(kRoundMs);
            if (state.range(0) != 0)
                board.Shuffle({}, false);
            state.ResumeTiming();
        }
        game.Frame();
    }
}
BENCHMARK(FrameOn144Tiles)->ArgName("flying")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
