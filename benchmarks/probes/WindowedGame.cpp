// The game in its real window. "start" runs a first start up to the title screen; "levels" plays every level.

#include "Milestone.h"
#include "data/records/CityUnlockInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "driver/BoardSight.h"
#include "driver/Reports.h"
#include "driver/Sight.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "framework/scenes/SceneManager.h"
#include "launch/ContentCheck.h"
#include "launch/GameWindow.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "missions/PlayerMissionInfo.h"
#include "support/BenchGame.h"

using namespace Vantrel;

namespace
{

// As the game starts: the content is checked before the window opens.
void Start()
{
    // A new, empty data folder is what makes this a first start. It is declared before the game,
    // and so outlives it.
    const TempDir folder;
    GameRun game({.dataDir = folder.Path()});
    // This milestone and the next enclose the check alone; the benchmark subtracts one from the
    // other.
    Milestone::Report("content_check");
    CheckContent(engine::Device::Instance().SystemLanguage());
    Milestone::Report("content_checked");
    const auto window = OpenGameWindow();
    // Runs frames until the condition holds, so the milestone after it marks the arrival at the
    // title screen.
    window->Run(game.App(), [] { return SceneManager::Instance().CurrentSceneName() == "StartScene"; });
    Milestone::Report("title_screen");
}

// Plays from the map to the map. To take minutes and not hours, it draws only a frame now and then.
class Marathon
{
public:
    void Run()
    {
        LookAndWait();
        m_game.Tap("btn_play");
        // Level 0 is reached by the tap above; the later ones go through the map's dialog. Each
        // level is played in two stages, to the win screen and then back to the map, because the
        // missions have to be unlocked between them.
        for (int level = 0; level < BenchGame::kLevelCount; ++level)
        {
            if (level > 0)
                EnterFromMap(level);
            PlayUntil("LevelWinScene");
            // Were the map to unlock the missions, it would start their tutorial.
            CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
            PlayUntil("MainScene");
            BenchGame::ExpectNoFaults();
            // Counts from 1: level 19 reports "level_20", one of the two names that the benchmark
            // looks up.
            Milestone::Report("level_" + std::to_string(level + 1));
        }
    }

private:
    static constexpr int kMaxSteps = 1000;
    // A full board of 72 pairs is thus cleared in nine steps if nothing interrupts it.
    static constexpr int kPairsPerStep = 8;
    static constexpr float kSecondsPerStep = 1;

    void EnterFromMap(int level)
    {
        // Opens the level's city directly in the account, so the run does not depend on the ways a
        // player would unlock it.
        CurrentAccount().mCityUnlockInfo().SetCityUnlocked(DataMgr::Instance().Level(level).city);
        SceneManager::Instance().PushScene("ChooseLevelScene", {{"level", level}});
        LookAndWait();
        m_game.Tap("btn_play");
    }

    // Each step lets a second pass, looks at what is on top and makes one kind of move to get on.
    // After kMaxSteps steps without reaching the screen it throws, with the game's state in the
    // message, so a stuck game ends the probe instead of hanging it.
    void PlayUntil(std::string_view screen)
    {
        for (int step = 0; step < kMaxSteps; ++step)
        {
            LookAndWait();
            const std::string top = SceneManager::Instance().TopSceneName();
            // The map can be on top before it takes taps, so a tappable btn_zoom is required as
            // well; otherwise the next level could be entered too early.
            if (top == screen && (top != "MainScene" || CanTap("btn_zoom")))
                return;
            // Asked before the scene's name, since a board without moves may have a popup over it,
            // which DismissPopup would handle differently.
            if (LevelManager::Instance().CurrentLevelState() == LevelManager::LevelState::Level_NeedReshuffle)
                Reshuffle();
            else if (top == "LevelScene")
                MatchPairs();
            else if (top == "LevelWinScene" && CanTap("btn_publish"))
                m_game.Tap("btn_publish");
            else
                DismissPopup();
        }
        throw DriverError("stuck at " + Reports::State().Dump());
    }

    // The waiting comes first, so the one frame drawn shows the state on which the caller then
    // decides.
    void LookAndWait()
    {
        m_game.Wait(kSecondsPerStep);
        m_game.App().Draw(m_window->GetRenderer());
        m_window->GetRenderer().Present();
    }

    static void Reshuffle()
    {
        // Popups have to go before the shuffle, which lets the level continue.
        SceneManager::Instance().ClearAllPushedScenes();
        LevelManager::Instance().UseFreeShuffleAndContinue();
    }

    void MatchPairs()
    {
        LevelManager& manager = LevelManager::Instance();
        for (int pair = 0; pair < kPairsPerStep; ++pair)
        {
            // Asked again before each pair, since the last taps may have won the level or left it
            // without a move.
            if (manager.CurrentLevelState() != LevelManager::LevelState::Level_Playing)
                return;
            Level& board = *manager.CurrentLevel();
            // When no pair is found nothing is tapped, and the next step looks at the state anew.
            if (const auto [first, second] = board.FindHintPair(); first)
                for (const Tile* tile : {&*first, &*second})
                    m_game.Tap(Sight::PointOnTile(board, *tile));
        }
    }

    // Taps at most one button, the first in this order that can be tapped. With none, as while a
    // popup is still moving, the next step tries again.
    void DismissPopup()
    {
        for (const char* button : {"btn_ok", "btn_continue", "btn_confirm", "btn_close"})
            if (CanTap(button))
                return m_game.Tap(button);
    }

    // Several visible nodes may share a name, so one that can be tapped is enough.
    static bool CanTap(std::string_view name)
    {
        return std::ranges::any_of(Sight::VisibleNodes(name),
                                   [](const engine::NodeRef& node) { return Sight::IsTappable(*node); });
    }

    // The game must stay above the window: members are made in this order and destroyed in
    // reverse, so the window opens after the game exists and closes before it goes.
    BenchGame m_game{0, BenchGame::Network::LocalServices};
    std::unique_ptr<engine::Window> m_window = OpenGameWindow();
};

} // namespace

int main(int argc, char** argv)
try
{
    // A missing or surplus argument gives an empty task, which ends in the exception below and
    // exit code 1. RunProbe takes that as a failure and returns no milestones.
    const std::string_view task = argc == 2 ? argv[1] : "";
    if (task == "start")
        Start();
    else if (task == "levels")
        Marathon().Run();
    else
        throw std::invalid_argument("expected start or levels");
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "windowed-game: " << error.what() << '\n';
    return 1;
}
