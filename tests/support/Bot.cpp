/*
 * Plays the game as a loop: PlayUntil tests its condition, then Move looks at which scene lies on
 * top and makes one step for it, be it a tap, a pair of tiles or a skip in time. A scene that
 * differs from the last one gets only a pause, so its handler acts from the second look on.
 * Tutorials go before the scene beneath them. Progress is measured by the newest unlocked level,
 * read from the account and not from the screen.
 */
#include "support/Bot.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "driver/BoardSight.h"
#include "driver/Reports.h"
#include "driver/Sight.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "framework/scenes/SceneManager.h"
#include "level/board/Tile.h"

#include <fmt/format.h>

using namespace Vantrel;

namespace
{

constexpr int kMaxMovesPerLevel = 3000;
constexpr float kFirstLook = 0.5f;
constexpr float kPause = 0.2f;
constexpr double kHour = 3600;

int Frontier()
{
    return CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
}

// What Pelmuk is saying.
std::string WordsOnShow()
{
    std::string words;
    for (const auto& label : engine::Node::Find(Canvases::Topmost)->GetComponentsInTree<engine::Label>())
        if (label->GetNode().Name().find("tutorial_text") != std::string::npos)
            words += label->Text();
    return words;
}

// The topmost canvas takes the touches wherever it dims, so a point is in the hole when the node
// hit there belongs to another canvas, or when nothing is hit at all.
bool IsInHole(engine::Vec2 windowPoint)
{
    const engine::NodeRef hit = engine::PointerRouter::NodeAt(Sight::ScreenPointOf(windowPoint));
    return !hit || !hit->Path().starts_with(Canvases::Topmost);
}

} // namespace

void Bot::PlayUntil(const std::function<bool()>& isDone)
{
    int level = -1;
    for (int moves = 0; !isDone(); ++moves)
    {
        // On the splash scene the last level stands in, so the account is not read there. A change
        // sets the count back to 0, after which 3001 moves without another change are made before
        // the throw below.
        if (const int reached = TopScene() == "SplashScene" ? level : Frontier();
            std::exchange(level, reached) != reached)
            moves = 0;
        if (moves > kMaxMovesPerLevel)
        {
            Shot("stuck");
            throw DriverError("the bot gets no further than " + Reports::State().Dump());
        }
        Move();
    }
}

void Bot::PlayUntilLevel(int level)
{
    // The scene is tested first, which keeps Frontier from being read during the splash.
    PlayUntil([&] { return TopScene() != "SplashScene" && Frontier() >= level; });
}

void Bot::Move()
{
    const std::string topmost = SceneManager::Instance().TopmostSceneName();
    // A message box over a tutorial is answered first, by the general list of buttons at the end.
    const bool isTutorial = topmost.find("Tut") != std::string::npos && !TopScene().starts_with("MessageBox");
    const std::string screen = isTutorial ? topmost : TopScene();
    m_screensMet.insert(screen);
    // A new screen gets time to come to rest and no tap; the next call acts on it.
    if (std::exchange(m_lastScreen, screen) != screen)
        return Wait(kFirstLook);

    if (TapFirstOf({"btn_close_ad"}))
        return;
    if (isTutorial)
        FollowTutorial(screen);
    else if (screen == "LevelScene")
        PlayBoard();
    else if (screen == "MainScene")
        TravelOn();
    else if (screen == "UnlockMoreLevelsScene")
        PassGate();
    else if (screen == "StartScene" || screen == "ChooseLevelScene")
        TapFirstOf({"btn_play"});
    else if (screen == "LevelWinScene")
        TapFirstOf({"btn_publish"});
    else if (screen == "LevelFreeShuffle")
        TapFirstOf({"btn_reshuffle"});
    else
        TapFirstOf({"btn_start", "btn_ok", "btn_continue", "btn_confirm", "btn_close"});
    Wait(kPause);
}

bool Bot::TapFirstOf(std::initializer_list<std::string_view> names)
{
    // Names are tried in the order given, and one that cannot be tapped now is passed over without
    // waiting. That is why btn_close stands last in the general list.
    const auto name = std::ranges::find_if(names, CanTap);
    if (name != names.end())
        Drive().Tap(*name);
    return name != names.end();
}

void Bot::FollowTutorial(const std::string& step)
{
    // A page is known by its step and its words together. When either changes, the words are read
    // again after a second, in case they were still changing, and the tap is left to the next
    // call. Pages count from 0 for each step.
    if (std::exchange(m_lastPage, step + WordsOnShow()) != step + WordsOnShow())
    {
        Wait(1);
        m_lastPage = step + WordsOnShow();
        return OnTutorialPage(step, m_pagesSeen[step]++);
    }

    for (const engine::NodeRef& node : Sight::VisibleNodes())
        if (node->Name().starts_with("btn_") && node->Path().starts_with(Canvases::Topmost) && Sight::IsTappable(*node))
            return Drive().Tap(*Sight::ReachablePoint(*node));
    if (!TapFirstOf({"catcher"}))
        TapThroughHole();
}

// A button that shows through the dimming, or else the tiles that do.
void Bot::TapThroughHole()
{
    for (const engine::NodeRef& node : Sight::VisibleNodes())
        if (node->Name().starts_with("btn_") && IsInHole(Sight::WindowRectOf(*node).Centre()) &&
            Sight::IsTappable(*node))
            return Drive().Tap(*Sight::ReachablePoint(*node));

    // The points are gathered before the first tap, because a tap can change the very tiles that
    // the loop tests.
    std::vector<engine::Vec2> tiles;
    if (TopScene() == "LevelScene")
        for (const auto& tile : TheBoard().Tiles())
            if (!tile->IsRemoved && tile->IsInFreeList && IsInHole(Sight::PointOnTile(TheBoard(), *tile)))
                tiles.push_back(Sight::PointOnTile(TheBoard(), *tile));
    for (const engine::Vec2 point : tiles)
        Drive().Tap(point);
}

void Bot::PlayBoard()
{
    if (!LevelManager::Instance().CurrentLevel() || State() != LevelState::Level_Playing)
        return;

    std::optional<std::pair<int, int>> pair = FreePair();
    // A careless bot replaces the hint pair with the first repeated face in tile order. If free
    // tiles 4, 9 and 12 show A, B and A, the third emplace finds A taken, and the pair is 4 and
    // 12.
    std::map<std::string, int> firstOfFace;
    for (const auto& tile : TheBoard().Tiles())
        if (m_isCareless && !tile->IsRemoved && tile->IsInFreeList)
            if (const auto [first, isNew] = firstOfFace.emplace(tile->Face, tile->Index); !isNew)
            {
                pair = {first->second, tile->Index};
                break;
            }
    if (pair)
        TapPair(pair->first, pair->second);
}

void Bot::TravelOn()
{
    if (!CanTap("btn_zoom"))
        return;
    if (CurrentAccount().mPlayerBaseInfo().Lives() == 0)
        Drive().Skip(kHour);

    const int city = DataMgr::Instance().Level(Frontier()).city;
    // With the newest level in city 3 and only city 2 unlocked, this taps ticket_icon_3 instead of
    // the level's icon.
    const bool isAtGate = CurrentAccount().mCityUnlockInfo().CityUnlocked() < city;
    TapFirstOf({isAtGate ? fmt::format("ticket_icon_{}", city) : fmt::format("level_icon_{}", Frontier())});
}

void Bot::PassGate()
{
    if (TapFirstOf({"btn_unlock"}))
        return;
    // The popup is closed after the skip, so the gate is tried again when a later move taps its
    // ticket.
    Drive().Skip(3 * kHour);
    TapFirstOf({"btn_close"});
}
