// Plays at random, and fails on a fault, a missed text or a state that the player cannot leave. Every action is printed
// before it is taken, so a crash shows what led to it; a seed always plays the same game.
//
// TESSORIN_MONKEY_SEEDS ("7" or "1-50") and TESSORIN_MONKEY_ACTIONS (for each seed) set the size of the run.

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "driver/BoardSight.h"
#include "driver/Reports.h"
#include "driver/Sight.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widget.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"
#include "support/MapJourney.h"
#include "support/UnsteadyNetwork.h"

#include <fmt/ranges.h>

#include <numeric>

using engine::NodeRef;
using engine::PointerRouter;
using engine::Vec2;
using Vantrel::SceneManager;
using Quality = UnsteadyNetwork::Quality;

namespace
{

// Used when TESSORIN_MONKEY_ACTIONS is not set. The tries of FindWayOut count as actions too, so a
// run can end somewhat above this.
constexpr int kActionsInCi = 250;
// Three seeds in a row leave three different remainders by 3, so this short run meets each kind of
// Account once.
constexpr const char* kSeedsInCi = "1-3";

// After this many actions without a sign of freedom the monkey calms down, and has so many tries to find a way out.
constexpr int kActionsBeforeDoubt = 80;
constexpr int kTriesToGetOut = 300;
// A board with nothing over it comes to life within this time, and gives up a pair within so many attempts.
constexpr float kLongestBoardPause = 30;
// Only fair attempts count, and one match sets the count back to 0; see TryToMatch.
constexpr int kMostRefusedPairs = 25;

constexpr int kLevelsInCity = 15;
constexpr int kCities = 8;
// Gates are the multiples of 15. With 8 cities the last one is level 7 * 15 = 105, as no city
// follows level 120.
constexpr int kLastGate = (kCities - 1) * kLevelsInCity;
constexpr int kFirstMissionLevel = 16;
constexpr double kDay = 86400;
// Typed into text fields; the first is also the name for the login to friends. The others bring
// letters beyond ASCII, a lone blank, and format marks, quotes and a backslash, which show up
// wherever a name is taken for a format string or put into quotes without escaping.
constexpr const char* kNames[] = {"Ann", "Bob", "Çağla 小明", " ", "{0} %s '\"<b>\\"};

enum class Account
{
    New,
    MidGame,
    Connected
};

// The fallback stands in only for a variable that is not set; one that is set but empty comes back
// as it is.
const char* Environment(const char* name, const char* fallback = nullptr)
{
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// "7" fills only first, so last becomes 7 as well; "1-50" fills both. Range leaves out its end,
// hence the + 1: "7" gives Range(7, 8), which is seed 7 alone.
auto Seeds()
{
    int first = 0;
    int last = 0;
    if (std::sscanf(Environment("TESSORIN_MONKEY_SEEDS", kSeedsInCi), "%d-%d", &first, &last) < 2)
        last = first;
    return testing::Range(first, last + 1);
}

// --- What the monkey sees

struct Target
{
    NodeRef node;
    // In the coordinates that Drive().Tap takes. A touch fed straight to the input needs
    // ScreenPointOf first, as in HoldTarget.
    Vec2 point;
};

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (const NodeRef& node : Sight::VisibleNodes())
        if (const auto widget = node->GetComponent<engine::Widget>(); widget && widget->TakesTaps())
            if (const std::optional<Vec2> point = Sight::ReachablePoint(*node))
                targets.push_back({node, *point});
    return targets;
}

// The screens on show, bottom first.
std::string Screens()
{
    const SceneManager& scenes = SceneManager::Instance();
    // The result reads like "LevelScene>MessageBox". Act, Pause and TryToMatch compare it with a
    // single scene name, which holds only when there is no popup, no topmost scene and no waiting
    // sign over that scene.
    std::vector<std::string> names = scenes.PopupNames();
    names.insert(names.begin(), scenes.CurrentSceneName());
    if (scenes.HasTopmostScene())
        names.push_back(scenes.TopmostSceneName());
    if (UIUtils::IsShowWaiting())
        names.push_back("waiting");
    return fmt::format("{}", fmt::join(names, ">"));
}

// Asked about points on tiles: the point must lie on the screen, and the router must find no node
// there that would get the touch instead of the board.
bool IsUncovered(Vec2 point)
{
    const Vec2 onScreen = Sight::ScreenPointOf(point);
    return engine::Rect{{}, engine::Camera::ScreenSize()}.Contains(onScreen) && !PointerRouter::NodeAt(onScreen);
}

// A tutorial step dims the screen around what it wants the player to use.
bool IsStepOnShow()
{
    return !Sight::VisibleNodes("dim_panel").empty();
}

// 0 stands both for a cleared board and for no board at all, so callers that go on to use the
// board ask for more than 0.
std::int64_t PairsLeft()
{
    const engine::Handle<Level> board = LevelManager::Instance().CurrentLevel();
    return board ? board->GetLeftPairCount() : 0;
}

// Play draws actions by weight and hands each to Act, which runs it and then checks the log, the
// texts, the screens and the account. Act also keeps count of how long the player has not been
// free; when that grows too long, Play turns to FindWayOut. StartAs has to come before Play, since
// it launches the game.
class MonkeyTest : public MapJourney, public testing::WithParamInterface<int>
{
protected:
    void StartAs(Account account);
    void Play(int actions);
    // Only the useful moves, that many at most, until no tutorial step is on show.
    void FollowTheSteps(int moves);

private:
    // The weight is a share of the sum of all weights, so one habit can be changed without
    // adjusting the others.
    struct Habit
    {
        int weight;
        void (MonkeyTest::*action)();
    };

    void BeforeFirstFrame() override { m_network.Attach(); }
    void BecomeMidGamePlayer();

    // Actions go through here to be counted and checked. One action may call another directly, as
    // HoldTarget does with LeaveAndReturn, and both then count as one.
    void Act(void (MonkeyTest::*action)());
    void ActAtRandom();
    void FindWayOut();
    void TryCalmly();
    void CheckAccount();
    void CheckScreens();
    void Say(std::string_view action);
    [[noreturn]] void Fail(std::string_view what);

    void DoSomethingUseful();
    void DoWhatTheStepAsks();
    void TapTarget();
    void TapChosenTarget();
    void TapInHaste();
    void TapBlindly();
    void HoldTarget();
    void MatchSomePairs();
    void TapAnyTile();
    void DragAnywhere();
    void Pinch();
    void Type();
    void Idle();
    void Dawdle();
    void LeaveAndReturn();
    void JumpClock();
    void ChangeNetwork();
    void LoseLogin();
    void Relaunch();
    void Look();

    // The level is asked for first, so State() is read only while there is a board.
    bool IsPlaying() { return LevelManager::Instance().CurrentLevel() && State() == LevelState::Level_Playing; }
    std::vector<const Tile*> ChoosePair();
    bool TryToMatch();
    std::optional<Target> ChooseTarget();
    // Braces fix the order of the two throws, x before y. As arguments in parentheses they could
    // come in either order, and a seed would no longer mean the same point with each compiler.
    Vec2 AnyPoint() { return engine::Camera::ScreenSize() * Vec2{m_dice.Fraction(), m_dice.Fraction()}; }
    double AnyTimeSpan();
    void Pause(float seconds);
    void PauseAfterTap();

    // The monkey's choices are drawn from here, so one throw more or less anywhere changes the
    // rest of the game that a seed plays.
    Dice m_dice{static_cast<std::uint32_t>(GetParam())};
    UnsteadyNetwork m_network{static_cast<std::uint32_t>(GetParam())};
    // Keyed by top screen and node name without digits. Kept for the whole test, across restarts
    // too.
    std::map<std::string, int> m_tapCounts;
    std::set<std::string> m_screensSeen;
    int m_actions = 0;
    // Set to 0 by Act alone, when the action it ran showed that the player is free.
    int m_actionsSinceFree = 0;
    int m_refusedPairs = 0;
    // Seconds without a break in which the level was bare but not in play, added up frame by frame
    // in Pause.
    float m_boardPause = 0;
};

// --- The run

void MonkeyTest::StartAs(Account account)
{
    // Three shapes, 4:3, 16:9 and 21:9, since the layout decides which nodes can be reached.
    constexpr engine::ScreenInfo kScreens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    m_options.seed = GetParam();
    m_options.screen = m_dice.Pick(kScreens);
    m_options.settings.Set("standInAds", true);
    // A new player gets no level, items or coins from here and starts with what the launch gives.
    if (account == Account::New)
        return Launch();

    BecomeMidGamePlayer();
    if (account == Account::Connected)
    {
        Tap("btn_facebook");
        LogInToFriendsAs(kNames[0]);
    }
    else
    {
        // Both callbacks are empty, since the game is played on whether or not this login
        // succeeds.
        StartAndLoginManager::Instance().CheckStartAndLogin([] {}, [](const std::string&) {}, true);
        WaitForReplies();
    }
    GrantCoins(m_dice.Pick(std::array{0, 100, 5000}));
}

void MonkeyTest::BecomeMidGamePlayer()
{
    // A throw of 3 gives gate 45, and the level is then one of the first city, 15, any from 1 to
    // 44, 44, or 45 itself. A throw of 8 gives 120, which is cut to the last gate, 105, when the
    // gate itself is picked.
    const int gate = m_dice.Between(1, kCities) * kLevelsInCity;
    const int anywhere = m_dice.Between(1, gate - 1);
    const int level = m_dice.Pick(std::array{m_dice.Between(1, kLevelsInCity), kFirstMissionLevel - 1, anywhere,
                                             gate - 1, std::min(gate, kLastGate)});
    LaunchAtLevel(level);
    // Any multiple of 15 is a gate, whichever of the picks it came from. Cities count from 0:
    // level 45 sets city 2 as unlocked and has the next one open a day from now.
    if (level % kLevelsInCity == 0)
    {
        CurrentAccount().mCityUnlockInfo().SetCityUnlocked(level / kLevelsInCity - 1);
        CurrentAccount().mCityUnlockInfo().SetNextCityUnlockTime(engine::Clock::Instance().Now().AddDays(1));
    }
    // The other half keep their tutorials open, so steps can still come up in the middle of the
    // game.
    if (m_dice.OneIn(2))
        FinishTutorials();
    for (const std::string_view item : PlayerItems::AllPropertyItems)
        CurrentAccount().mPlayerItems().SetItemCount(item, m_dice.Between(0, 4));
    CurrentAccount().Save(SaveMask::All);
}

// The last FindWayOut runs however recent the last sign of freedom is, so a game that gets stuck
// in its final actions fails as well. It does nothing if the very last action was such a sign.
void MonkeyTest::Play(int actions)
{
    while (m_actions < actions)
    {
        ActAtRandom();
        if (m_actionsSinceFree > kActionsBeforeDoubt)
            FindWayOut();
    }
    FindWayOut();
    fmt::print("screens seen: {}\nseed {} survived {} actions on {} screens\n", fmt::join(m_screensSeen, " "),
               GetParam(), m_actions, m_screensSeen.size());
}

void MonkeyTest::ActAtRandom()
{
    static constexpr Habit kHabits[] = {{560, &MonkeyTest::DoSomethingUseful},
                                        {50, &MonkeyTest::TapTarget},
                                        {80, &MonkeyTest::TapInHaste},
                                        {60, &MonkeyTest::TapBlindly},
                                        {15, &MonkeyTest::HoldTarget},
                                        {30, &MonkeyTest::TapAnyTile},
                                        {45, &MonkeyTest::DragAnywhere},
                                        {15, &MonkeyTest::Pinch},
                                        {60, &MonkeyTest::Idle},
                                        {8, &MonkeyTest::Dawdle},
                                        {20, &MonkeyTest::LeaveAndReturn},
                                        {15, &MonkeyTest::JumpClock},
                                        {25, &MonkeyTest::ChangeNetwork},
                                        {7, &MonkeyTest::Relaunch},
                                        {2, &MonkeyTest::LoseLogin},
                                        {3, &MonkeyTest::Look}};
    constexpr int kTotal = std::accumulate(std::begin(kHabits), std::end(kHabits), 0,
                                           [](int sum, const Habit& habit) { return sum + habit.weight; });
    // The weights add up to 995. A throw of 600 less 560 leaves 40, and less 50 falls below 0, so
    // TapTarget is taken. The highest throw reaches 0 at the last habit, so one is always found.
    int thrown = m_dice.Between(1, kTotal);
    for (const Habit& habit : kHabits)
        if ((thrown -= habit.weight) <= 0)
            return Act(habit.action);
}

// The player is free when a pair leaves the board, or when the bare map opens something.
void MonkeyTest::Act(void (MonkeyTest::*action)())
{
    // Both are read before the action, as freedom shows only in the difference it makes.
    const std::string screens = Screens();
    const std::int64_t pairs = PairsLeft();
    ++m_actions;
    (this->*action)();

    // On the bare map any change of screens will do. Elsewhere pairs must go while some remain: 12
    // to 11 counts, but 1 to 0 does not, nor does leaving the level, which also reads as 0.
    // Closing a popup over the map is no sign yet; the map must then open something.
    const bool isFree = screens == "MainScene" ? Screens() != screens : PairsLeft() > 0 && PairsLeft() < pairs;
    m_actionsSinceFree = isFree ? 0 : m_actionsSinceFree + 1;
    // The topmost name is empty when there is no such scene, so the empty entry is taken out
    // again.
    m_screensSeen.insert({TopScene(), SceneManager::Instance().TopmostSceneName()});
    m_screensSeen.erase("");

    if (const std::vector<std::string> faults = engine::Log::Instance().TakeFaults(); !faults.empty())
        Fail(fmt::format("faults: {}", fmt::join(faults, "; ")));
    if (const auto& keys = Vantrel::TextData::Instance().MissedKeys(); !keys.empty())
        Fail(fmt::format("no text for {}", fmt::join(keys, ", ")));
    CheckScreens();
    CheckAccount();
}

void MonkeyTest::FollowTheSteps(int moves)
{
    // Going through Act keeps the checks on during the steps. The loop also ends early, as soon as
    // no topmost scene is left.
    for (int move = 0; move < moves && SceneManager::Instance().HasTopmostScene(); ++move)
        Act(&MonkeyTest::DoSomethingUseful);
}

void MonkeyTest::FindWayOut()
{
    // A bad network must not be the reason for finding no way out, so it is good during the tries
    // and gets its former quality back afterwards.
    const Quality quality = m_network.GetQuality();
    m_network.SetQuality(Quality::Good);
    // Act sets the count to 0 on a sign of freedom, which ends the loop. Tries 0 to 299 act; the
    // next one fails the test.
    for (int tries = 0; m_actionsSinceFree > 0; ++tries)
    {
        if (tries == kTriesToGetOut)
            Fail("the player finds no way out");
        Act(&MonkeyTest::TryCalmly);
    }
    m_network.SetQuality(quality);
}

// Left to its taste for what it has tapped least, the monkey would wander among nested popups without end. A player
// who wants out tries the way back first.
void MonkeyTest::TryCalmly()
{
    // One try in ten is a blind tap, and three in ten go for the close button if it can be tapped.
    // The rest, and those without such a button, do something useful.
    if (m_dice.OneIn(10))
        TapBlindly();
    else if (m_dice.OneIn(3) && CanTap("btn_close"))
    {
        Say("tap btn_close");
        Drive().Tap("btn_close");
    }
    else
        DoSomethingUseful();
    // Comes on top of the short pause within the action, so that an animation has time to end
    // before the next try.
    Pause(0.5f);
}

void MonkeyTest::CheckScreens()
{
    if (const Vantrel::SceneRef top = SceneManager::Instance().GetTopScene(); top && !top->IsShown())
        Fail("the top screen is not on show");
    // A level in play with pairs left must not have a popup over it; a MessageBox is the one
    // exception.
    if (IsPlaying() && PairsLeft() > 0 && SceneManager::Instance().HasPopUpScene() && TopScene() != "MessageBox")
        Fail("the level runs on under a popup");
    if (m_boardPause > kLongestBoardPause)
        Fail("the level does not go on");
    if (m_refusedPairs > kMostRefusedPairs)
        Fail("the board takes no pair");
}

void MonkeyTest::CheckAccount()
{
    // Without the store there is no account to judge.
    if (!engine::Services::Find<PrefStoreManager>())
        return;
    LocalAccount& account = CurrentAccount();
    const auto isOwed = [&](std::string_view item) { return account.mPlayerItems().GetItemCount(item) < 0; };
    if (account.mPlayerBaseInfo().Coins() < 0 || account.mPlayerBaseInfo().Lives() < 0 ||
        std::ranges::any_of(PlayerItems::AllPropertyItems, isOwed))
        Fail("the player has less than nothing of something");
}

void MonkeyTest::Say(std::string_view action)
{
    fmt::print("{:>5} {}: {}\n", m_actions, Screens(), action);
    // A line still in the buffer would be lost in a crash, and it is the one that names the action
    // at fault.
    std::fflush(stdout);
}

// The picture is taken before the throw, while the game still stands as it did. Throwing ends the
// run from whatever depth the check was made at.
void MonkeyTest::Fail(std::string_view what)
{
    Shot(fmt::format("monkey-{}", GetParam()));
    throw DriverError(fmt::format("seed {}, action {}: {}; the game stands at {}", GetParam(), m_actions, what,
                                  Reports::State().Dump()));
}

// --- Taps

void MonkeyTest::DoSomethingUseful()
{
    // The order matters: a focused text field comes first, then a tutorial step, and only then the
    // board. A level in play without a popup gets a match three times in four; otherwise a target
    // is tapped, which can also leave the level.
    if (PointerRouter::Instance().HasFocus())
        Type();
    else if (IsStepOnShow())
        DoWhatTheStepAsks();
    else if (IsPlaying() && !SceneManager::Instance().HasPopUpScene() && !m_dice.OneIn(4))
        MatchSomePairs();
    else
        TapTarget();
}

// Of two, the one that has been tapped less: that leads into the corners. Numbered twins count as one.
std::optional<Target> MonkeyTest::ChooseTarget()
{
    std::map<std::string, std::vector<Target>> byKind;
    for (const Target& target : Targets())
    {
        std::string kind = TopScene() + target.node->Name();
        // "level_icon_12" and "level_icon_13" both become "level_icon_", so a map full of icons
        // weighs no more than a single button. The letter is unsigned because isdigit is not
        // defined for negative values.
        std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
        byKind[kind].push_back(target);
    }
    if (byKind.empty())
        return std::nullopt;

    const auto anyKind = [&] { return std::next(byKind.begin(), m_dice.Between(0, std::ssize(byKind) - 1))->first; };
    const std::string kinds[] = {anyKind(), anyKind()};
    // The condition serves as index 0 or 1. With counts of 5 and 2 the second kind wins half the
    // time; with 2 and 5 the first always does. A kind not met before counts as 0.
    const std::string& kind = kinds[m_dice.OneIn(2) && m_tapCounts[kinds[1]] < m_tapCounts[kinds[0]]];
    // Counted when chosen, so holds and drags count like taps.
    ++m_tapCounts[kind];
    return m_dice.Pick(byKind[kind]);
}

void MonkeyTest::TapTarget()
{
    // Left to chance, the monkey would seldom leave the map.
    const bool wantsToPlay = m_dice.OneIn(4);
    // With 17 as the newest level, this is "level_icon_17".
    const std::string newestLevel = "level_icon_" + Reports::State()["levelUnlocked"].Dump();
    for (const std::string& name : {std::string("btn_play"), newestLevel})
    {
        if (!wantsToPlay || !CanTap(name))
            continue;
        Say("tap " + name);
        Drive().Tap(name);
        return PauseAfterTap();
    }
    TapChosenTarget();
}

void MonkeyTest::TapChosenTarget()
{
    const std::optional<Target> target = ChooseTarget();
    if (!target)
        return Idle();
    Say("tap " + target->node->Path());
    Drive().Tap(target->point);
    PauseAfterTap();
}

// The finger is on its way to the second before the first has had any effect.
void MonkeyTest::TapInHaste()
{
    const std::optional<Target> first = ChooseTarget();
    if (!first)
        return TapBlindly();
    // One time in three it is a double tap. No frame has run since the first target was found, so
    // the second choice finds one too.
    const Target second = m_dice.OneIn(3) ? *first : *ChooseTarget();
    // In frames. Two picks in five leave no pause at all between the taps.
    const int gap = m_dice.Pick(std::array{0, 0, 3, 10, 20});
    Say(fmt::format("tap {}, and {} frames later {}", first->node->Path(), gap, second.node->Path()));
    Drive().Tap(first->point);
    Pause(gap * Driver::kFrameSeconds);
    Drive().Tap(second.point);
    PauseAfterTap();
}

void MonkeyTest::TapBlindly()
{
    const Vec2 point = AnyPoint();
    Say(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    Drive().Tap(point);
    PauseAfterTap();
}

void MonkeyTest::HoldTarget()
{
    const std::optional<Target> target = ChooseTarget();
    // FeedTouch bypasses the driver's Tap, so the point has to be turned into a screen point here.
    const Vec2 point = Sight::ScreenPointOf(target ? target->point : AnyPoint());
    Say("hold " + (target ? target->node->Path() : "the screen"));
    engine::Input::Instance().FeedTouch(0, engine::TouchPhase::Began, point);
    Pause(0.1f + 2 * m_dice.Fraction());
    // One hold in four, of 0.1 to 2.1 seconds, also sends the app away with the finger still down;
    // the touch ends only after the return.
    if (m_dice.OneIn(4))
        LeaveAndReturn();
    engine::Input::Instance().FeedTouch(0, engine::TouchPhase::Ended, point);
    PauseAfterTap();
}

// As a new player does: what the dimming lets through is what the step wants, a button or else the lit tiles.
void MonkeyTest::DoWhatTheStepAsks()
{
    // Buttons come first. Without a board there are no tiles to look at, and TapChosenTarget waits
    // if it finds nothing either.
    if (!Targets().empty() || !LevelManager::Instance().CurrentLevel())
        return TapChosenTarget();

    // All points are gathered before the first tap, since a tap can change which tiles are free or
    // selected. A dimmed tile has a node over it and drops out through IsUncovered.
    std::vector<Vec2> points;
    for (const Tile* tile : TheBoard().Tiles())
        if (const Vec2 point = Sight::PointOnTile(TheBoard(), *tile);
            tile->IsInFreeList && !tile->IsRemoved && tile != TheBoard().CurrentSelectedTile() && IsUncovered(point))
            points.push_back(point);
    if (points.empty())
        return Idle();
    Say(fmt::format("tap the {} lit tiles", points.size()));
    for (const Vec2 point : points)
        Drive().Tap(point);
    PauseAfterTap();
}

// --- The board

// One tile when it is the wand's flagged one, and none when the board offers nothing.
std::vector<const Tile*> MonkeyTest::ChoosePair()
{
    if (const Tile* flagged = TheBoard().MagicFlagTile(); flagged && flagged->IsInFreeList)
        return {flagged};

    // Each pair goes in twice, once in either order, so the tiles get tapped in both orders.
    std::vector<std::vector<const Tile*>> pairs;
    const auto isOpen = [](const Tile* tile) { return tile->IsInFreeList && !tile->IsRemoved; };
    for (const Tile* first : TheBoard().Tiles())
        for (const Tile* second : TheBoard().Tiles())
            if (first != second && isOpen(first) && isOpen(second) && first->Face == second->Face)
                pairs.push_back({first, second});
    // Half the time, and whenever no two open tiles share a face, the game's own hint decides
    // instead.
    if (!pairs.empty() && m_dice.OneIn(2))
        return m_dice.Pick(pairs);
    const auto [first, second] = TheBoard().FindHintPair();
    return first ? std::vector<const Tile*>{first, second} : std::vector<const Tile*>{};
}

bool MonkeyTest::TryToMatch()
{
    const std::int64_t pairsLeft = PairsLeft();
    std::vector<Vec2> points;
    // A tile already selected is half of the pair, so only the other one is tapped.
    for (const Tile* tile : ChoosePair())
        if (tile != TheBoard().CurrentSelectedTile())
            points.push_back(Sight::PointOnTile(TheBoard(), *tile));

    // Judged before the taps, which may themselves bring up something over the board. With no
    // points to tap all_of is true, so a bare board that offers no pair counts as a refusal.
    const bool isFair = Screens() == "LevelScene" && std::ranges::all_of(points, IsUncovered);
    for (const Vec2 point : points)
        Drive().Tap(point);
    const bool isMatched = PairsLeft() < pairsLeft;
    // From 7, a match gives 0, a fair refusal 8, and an attempt on a covered board leaves 7.
    m_refusedPairs = isMatched ? 0 : m_refusedPairs + isFair;
    return isMatched;
}

void MonkeyTest::MatchSomePairs()
{
    const int pairs = m_dice.Between(1, 8);
    Say(fmt::format("match {} of {} pairs", pairs, PairsLeft()));
    // IsPlaying is asked again before each attempt, since the last match may have ended the level.
    // The first refusal ends the row. Up to 4 frames lie between matches, so one can start while
    // the last is still being shown.
    for (int pair = 0; pair < pairs && IsPlaying() && TryToMatch(); ++pair)
        Pause(m_dice.Between(0, 4) * Driver::kFrameSeconds);
    PauseAfterTap();
}

void MonkeyTest::TapAnyTile()
{
    // Also leads away when there is no board, so the tiles are asked for only while pairs are
    // left. The tile picked need not be free.
    if (PairsLeft() == 0)
        return TapTarget();
    const int index = m_dice.Pick(TheBoard().Tiles())->Index;
    Say(fmt::format("tap tile {}", index));
    TapTile(index);
}

// --- Other gestures

void MonkeyTest::DragAnywhere()
{
    const std::optional<Target> target = m_dice.OneIn(2) ? ChooseTarget() : std::nullopt;
    const Vec2 from = target ? target->point : AnyPoint();
    const Vec2 to = AnyPoint();
    Say(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Drive().Drag(from, to);
}

void MonkeyTest::Pinch()
{
    const float factor = m_dice.Pick(std::array{0.1f, 0.5f, 0.8f, 1.3f, 3.f});
    Say(fmt::format("pinch {}", factor));
    Drive().Pinch(factor);
}

void MonkeyTest::Type()
{
    const char* text = m_dice.Pick(kNames);
    Say(fmt::format("type {}", text));
    Drive().Type(text);
}

// --- Time and the device

void MonkeyTest::Pause(float seconds)
{
    // The condition never holds, so the wait runs its full time and serves to look at each frame.
    // The sum falls back to 0 once the board is in play with pairs left or anything lies over it.
    Drive().WaitUntil(
        [&] {
            const bool isStill = Screens() == "LevelScene" && !(IsPlaying() && PairsLeft() > 0);
            m_boardPause = isStill ? m_boardPause + Driver::kFrameSeconds : 0;
            return false;
        },
        seconds);
}

// Often so short that the next tap falls into an animation.
void MonkeyTest::PauseAfterTap()
{
    Pause(m_dice.Pick(std::array{0.02f, 0.1f, 0.35f, 0.35f, 0.5f}));
}

void MonkeyTest::Idle()
{
    const float seconds = m_dice.Pick(std::array{0.3f, 0.5f, 1.f, 2.f});
    Say(fmt::format("wait {}", seconds));
    Pause(seconds);
}

// Spares the frames of a level's minutes.
void MonkeyTest::Dawdle()
{
    if (!IsPlaying() || Screens() != "LevelScene")
        return Idle();
    const int millisecondsLeft = m_dice.Between(1, 1500);
    Say(fmt::format("dawdle until {} ms are left", millisecondsLeft));
    const auto timer = LevelManager::Instance().PlayTimer();
    // With 90000 ms to go and 1200 drawn, the timer moves on by 88800; with only 800 to go it
    // stays put. At least 1 ms remains after a jump, so the time runs out in ordinary frames.
    timer->ForwardTime(std::max<std::int64_t>(0, timer->GetRemainingMilliseconds() - millisecondsLeft));
}

double MonkeyTest::AnyTimeSpan()
{
    // In seconds, from a moment to more than a year, with half an hour, eight hours and a day
    // between.
    return m_dice.Pick(std::array{5.0, 90.0, 1800.0, kDay / 3, kDay, 4 * kDay, 400 * kDay});
}

void MonkeyTest::LeaveAndReturn()
{
    const double seconds = AnyTimeSpan();
    Say(fmt::format("leave for {} s", seconds));
    // The time passes while the app is away, so on its return it meets the whole span at once.
    // JumpClock moves the time with the app in front.
    Drive().App().SetInBackground(true);
    Drive().Skip(seconds);
    Drive().App().SetInBackground(false);
}

void MonkeyTest::JumpClock()
{
    const double span = AnyTimeSpan();
    // Half of the jumps go back in time, as when a player sets the clock of the device.
    const double seconds = m_dice.OneIn(2) ? span : -span;
    Say(fmt::format("skip {}", seconds));
    Drive().Skip(seconds);
}

void MonkeyTest::ChangeNetwork()
{
    using Choice = std::pair<Quality, const char*>;
    // Repeats serve as weights: good and slow come up twice in six, flaky and cut once each.
    constexpr Choice kChoices[] = {{Quality::Good, "good"}, {Quality::Good, "good"},   {Quality::Slow, "slow"},
                                   {Quality::Slow, "slow"}, {Quality::Flaky, "flaky"}, {Quality::Cut, "cut"}};
    const auto [quality, name] = m_dice.Pick(kChoices);
    Say(fmt::format("network {}", name));
    m_network.SetQuality(quality);
}

void MonkeyTest::LoseLogin()
{
    Say("log in elsewhere");
    m_network.RevokeLogin();
}

void MonkeyTest::Relaunch()
{
    // A restart must not be what frees a player who is stuck.
    if (m_actionsSinceFree > kActionsBeforeDoubt / 8)
        return Idle();
    Say("restart");
    Restart();
}

void MonkeyTest::Look()
{
    Say("draw");
    Drive().Draw();
}

TEST_P(MonkeyTest, NeverBreaksTheGameOrGetsStuck)
{
    const char* actions = Environment("TESSORIN_MONKEY_ACTIONS");
    // Seed 1 plays a new player, 2 one in mid game and 3 a connected one, then it starts over.
    StartAs(std::array{Account::Connected, Account::New, Account::MidGame}[GetParam() % 3]);
    Play(actions ? std::atoi(actions) : kActionsInCi);
}

// The hint step lets only its glowing pair be taken, which is no trap for a player who looks.
TEST_P(MonkeyTest, DoesWhatATutorialStepAsks)
{
    constexpr int kHintLevel = 10;
    constexpr int kMoves = 6;
    // StartAs is not used here, so the seed has to be set by hand before the launch.
    m_options.seed = GetParam();
    LaunchAtLevel(kHintLevel);
    SceneManager::Instance().ChangeToScene("LevelScene", {{"level", kHintLevel}});
    WaitFor("TutorialHintScene");
    FollowTheSteps(kMoves);
    // The step must be finished within the six moves; the end of the loop alone proves nothing, as
    // it also ends when the moves run out.
    EXPECT_TRUE(CurrentAccount().mTutorialInfo().IsFinish(TutorialInfo::TutorialStep::Hint));
}

// The seed itself ends the test's name, so seed 7 run alone is still "/7" and not "/0".
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, Seeds(), testing::PrintToStringParamName());

} // namespace
