/*
 * Measures how long the worst frame takes while a popup or a full screen opens for the first time.
 * Register adds a benchmark for each listed screen; PopupOpens or ScreenOpens then prepares a new
 * game on the map or in a level, and TimeOpening plays the opening in a window and reports its
 * longest frame as the iteration's time. The last benchmark instead repeats the opening of the
 * friend picker, to compare a short list of friends with a long one.
 */
#include "engine/app/Window.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "framework/scenes/SceneManager.h"
#include "support/BenchGame.h"
#include "support/Milliseconds.h"

#include <benchmark/benchmark.h>

#include <thread>

using namespace Vantrel;

namespace
{

constexpr int kLevel = 59;
constexpr float kClipSeconds = 0.35f; // longer than a popup takes to come or to go

// The longest frame of a screen's first opening in a real window, at the real pace: reading moulds, updating, decoding
// and uploading pictures, rendering text. Only the filling of pixels, which is the graphics card's work, is left out.
void TimeOpening(benchmark::State& state, BenchGame& game, engine::Action open)
{
    engine::Window window("tessorin-bench", engine::Camera::ScreenSize());
    engine::Renderer& renderer = window.GetRenderer();
    // Draws what is already on the screen into the new window, so that its pictures are not
    // counted against the screen about to open.
    game.App().Draw(renderer);
    renderer.Present();
    for (auto _ : state)
    {
        double longest = 0;
        // With frames of 1/60 s this plays about 21 frames.
        for (float time = 0; time < kClipSeconds; time += Driver::kFrameSeconds)
        {
            const auto start = std::chrono::steady_clock::now();
            longest = std::max(longest, MillisecondsOf([&] {
                                   // The opening belongs to the first measured frame, so the cost
                                   // of building the screen counts together with that frame's
                                   // update and drawing.
                                   if (time == 0)
                                       open();
                                   game.App().RunFrame(Driver::kFrameSeconds, &renderer);
                               }));
            renderer.Present();
            // Waits for the rest of the frame's time. After a frame that took too long the moment
            // has passed, and the next one starts at once.
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Driver::kFrameSeconds));
        }
        // The library expects seconds: a longest frame of 12 ms is passed as 0.012.
        state.SetIterationTime(longest / 1000);
    }
    BenchGame::ExpectNoFaults();
}

// A screen to open, the data it is opened with, and whether a level rather than the map is showing
// before it.
struct Opening
{
    std::string screen;
    SceneData data = {};
    bool isInLevel = false;
};

void PopupOpens(benchmark::State& state, const Opening& popup)
{
    BenchGame game(kLevel);
    popup.isInLevel ? game.ShowLevel(kLevel) : game.ShowMap();
    BenchGame::AddFriends(10);
    TimeOpening(state, game, [&] {
        // Without this check, a popup that does not open would be reported as a very quick one.
        if (!SceneManager::Instance().PushScene(popup.screen, popup.data))
            throw DriverError(popup.screen + " does not open");
    });
}

void ScreenOpens(benchmark::State& state, const Opening& screen)
{
    BenchGame game(BenchGame::kLastLevel);
    screen.isInLevel ? game.ShowLevel(kLevel) : game.ShowMap();
    TimeOpening(state, game, [&] { SceneManager::Instance().ChangeToScene(screen.screen, screen.data); });
}

// The name becomes, for example, "PopupOpens/ShopScene", so that asking the results for
// "PopupOpens" gives the slowest popup. There is one iteration, because a second opening in the
// same game would not be a first one; each repetition makes a new game. The count of 3 set here
// prevails over the number of repetitions on the command line.
template <class Benchmark>
bool Register(const std::string& family, Benchmark function, std::initializer_list<Opening> openings)
{
    for (const Opening& opening : openings)
        benchmark::RegisterBenchmark((family + "/" + opening.screen).c_str(), function, opening)
            ->Iterations(1)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}

// The constant exists for its initializer, which registers the benchmarks before main runs.
const bool kHasPopups = Register(
    "PopupOpens", PopupOpens,
    {{"AskForLifeFriendScene"},
     {"AskForLifeScene", {{"type", 0}}},
     {"AskForTicketScene", {{"city", 4}}},
     {"ChooseLevelScene", {{"level", kLevel}}},
     {"CoinsNotEnoughBox"},
     {"CoinStoreScene"},
     {"FacebookConnectScene"},
     {"InventoryChooseGift"},
     {"InventoryScene"},
     {"InviteYourFriendsScene"},
     {"MessageBox", {{"content", "There is no connection to the network. Please try again later."}}},
     {"MiniGameScene"},
     {"MissionScene"},
     {"NewAreaUnlockedScene", {{"city", 3}}},
     {"RechargeActivityScene"},
     {"SendSecondsScene"},
     {"SettingScene"},
     {"ShopPreview", {{"tileset", "10002"}, {"background", "20004"}}},
     {"ShopScene"},
     {"TrophyScene"},
     {"UnlockMoreLevelsScene", {{"city", 4}}},
     {"LevelComplete", {}, true},
     {"LevelDead", {}, true},
     {"LevelFreeShuffle", {}, true},
     {"LevelLoseScene", {{"level", kLevel}}, true},
     {"LevelPause", {}, true},
     {"LevelPropertyShuffle", {}, true},
     {"LevelTimeUp", {}, true},
     {"LevelWinScene",
      {{"level", kLevel}, {"score", 900}, {"scoreSpeed", 90}, {"pairs", 40}, {"remainTime", 30}, {"oldScore", 0}},
      true}});

// MainScene is opened from a level, since the map would otherwise be showing already.
const bool kHasScreens =
    Register("ScreenOpens", ScreenOpens,
             {{"LevelScene", {{"level", BenchGame::kFullBoardLevel}}}, {"MainScene", {}, true}, {"StartScene"}});

// From the push to the end of its first frame, drawing aside.
void PickerOpens(benchmark::State& state)
{
    BenchGame game(1);
    game.ShowMap();
    BenchGame::AddFriends(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        SceneManager::Instance().PushScene("AskForLifeFriendScene");
        game.Frame();

        // Closing the picker is not timed, but the wait is needed for it to be gone before the
        // next push.
        state.PauseTiming();
        SceneManager::Instance().PopScene(false);
        game.Wait(kClipSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(PickerOpens)->ArgName("friends")->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
