/*
 * Drives the running game through its tutorial steps: enters the levels that bring them, taps what
 * they light up, then checks the board, the item counts and the account's TutorialInfo. The
 * fixture adds to MapJourney the means to see what a step shows, such as which tiles a tap can
 * reach, where the arrow stands and what the step's pictures cover, along with scripted servers. A
 * step comes up as the topmost scene over the board, the map or a pushed popup, so the tests take
 * a missing topmost scene as the sign that it is over. To try another save folder or screen shape,
 * a test quits, changes m_options and launches again.
 */
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "driver/BoardSight.h"
#include "driver/Sight.h"
#include "engine/graphics/Drawable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "level/board/Tile.h"
#include "online/server/HttpClient.h"
#include "support/EventCounter.h"
#include "support/MapJourney.h"
#include "support/MissionSetup.h"
#include "support/ScriptedServers.h"

#include <fmt/format.h>

#include <functional>
#include <set>

using namespace Vantrel;
using testing::IsEmpty;

namespace
{

using Step = TutorialInfo::TutorialStep;

// Entering this level brings the step recorded as Step::FreeTileTop.
constexpr int kTopRuleLevel = 4;
// Entering this level brings TutorialAutoHintScene, as long as that step is unfinished.
constexpr int kAutoHintLevel = 11;

class Tutorial : public MapJourney
{
protected:
    // Asks for the current account at each call instead of keeping a reference, since tests
    // restart the game or switch devices between two calls.
    static TutorialInfo& Record() { return CurrentAccount().mTutorialInfo(); }

    // The index is a position in Tiles(), and BrightTiles() passes tile->Index here, so both must
    // number the tiles alike.
    static engine::Vec2 PointOn(int tile) { return Sight::PointOnTile(TheBoard(), *TheBoard().Tiles().at(tile)); }

    // The tiles that a finger can reach through the dimming.
    static std::vector<int> BrightTiles()
    {
        std::vector<int> bright;
        for (const auto& tile : TheBoard().Tiles())
        {
            // Asks the pointer router what a finger would really hit, so the test follows the
            // input path and not the step's own idea of its hole. A point where no node is hit
            // counts as bright too; only a "dim_panel" on top makes a tile dark. The result keeps
            // the order of Tiles(), on which the ElementsAre check relies.
            const engine::NodeRef hit = engine::PointerRouter::NodeAt(Sight::ScreenPointOf(PointOn(tile->Index)));
            if (!tile->IsRemoved && tile->IsInFreeList && !(hit && hit->Name() == "dim_panel"))
                bright.push_back(tile->Index);
        }
        return bright;
    }

    // Of those two tiles, the one beside which the arrow stands.
    int TileAtArrow(int first, int second)
    {
        // The arrow's position is brought to window coordinates first, because PointOn() gives
        // window points and the distances would mean nothing across two systems. Equal distances
        // yield the second tile.
        const engine::Vec2 arrow = Sight::WindowPointOf(Seen("img_arrow_down")->WorldPosition());
        const auto distanceTo = [&](int tile) {
            return std::hypot(PointOn(tile).x - arrow.x, PointOn(tile).y - arrow.y);
        };
        return distanceTo(first) < distanceTo(second) ? first : second;
    }

    // What an image or a text of the step's pages lies over, of what a player must read on the popup below it: its
    // titles, what the step lights up, and the parts named.
    static std::set<std::string> PartsCoveredByTheStep(std::string_view popup, const std::set<std::string>& named = {})
    {
        // The step must already be the topmost scene and the popup must still be open beneath it,
        // as both roots are looked up by scene name.
        SceneManager& scenes = SceneManager::Instance();
        const engine::NodeRef step = scenes.GetScene(scenes.TopmostSceneName())->RootObject();
        const engine::NodeRef dimming = step->Require("pan_bg");
        const engine::NodeRef below = scenes.GetScene(popup)->RootObject();
        const std::vector<engine::NodeRef> dimPanels = Sight::VisibleNodes("dim_panel");
        // A node counts as lit when its centre lies outside all visible dimming panels. A label
        // that the edge of the hole cuts is therefore judged by its middle alone.
        const auto isLit = [&](const engine::Node& node) {
            return std::ranges::none_of(dimPanels, [&](const engine::NodeRef& panel) {
                return Sight::WindowRectOf(*panel).Contains(Sight::WindowRectOf(node).Centre());
            });
        };
        std::vector<engine::NodeRef> pictures;
        std::vector<engine::NodeRef> parts;
        for (const engine::NodeRef& node : Sight::VisibleNodes())
        {
            // The dimming covers the popup on purpose, so what lies within "pan_bg" is no picture.
            // Of the popup, the ribbon and the named nodes count even when dimmed, while other
            // labels and buttons count only when lit.
            if (node->IsWithin(*step) && !node->IsWithin(*dimming) && node->GetComponent<engine::Drawable>())
                pictures.push_back(node);
            else if (node->IsWithin(*below) &&
                     (node->Name() == "ribbon" || named.contains(node->Name()) ||
                      ((node->GetComponent<engine::Label>() || node->GetComponent<engine::Button>()) && isLit(*node))))
                parts.push_back(node);
        }

        std::set<std::string> covered;
        // Pairs are told by name, as in "ribbon under" and the picture's name, so a failed
        // IsEmpty() check prints what covers what. Nodes of the same name fall together in the
        // set.
        for (const engine::NodeRef& part : parts)
            for (const engine::NodeRef& picture : pictures)
                if (!Sight::WindowRectOf(*part).Intersection(Sight::WindowRectOf(*picture)).IsEmpty())
                    covered.insert(part->Name() + " under " + picture->Name());
        return covered;
    }

    // Has the server answer a tutorial sync with error 6007, upon which the game goes back to
    // StartScene. The scripted answer is reset only after that scene has come, so that it is still
    // in place when the request is answered.
    void RevokeLogin()
    {
        m_servers.AnswerPacked("syncTutorialData", R"({"error":6007})");
        HttpClient::SyncTutorialData(0, 0, 0, {}, {}, false);
        WaitFor("StartScene");
        m_servers.Reset();
    }

    ScriptedServers m_servers;

private:
    // Attaching before the first frame puts the scripted servers in place ahead of what the game
    // asks for while it starts.
    void BeforeFirstFrame() override { m_servers.Attach(); }
};

TEST_F(Tutorial, OnlyTheShownPairIsBrightAndTheArrowFollowsTheTaps)
{
    LaunchAtLevel(kTopRuleLevel);
    EnterLevel(kTopRuleLevel);
    WaitUntil("the first hole", [] { return IsVisible("img_arrow_down"); });
    // The step shows two pairs in turn, and the loop expects the second hole as soon as the first
    // pair has been tapped away.
    for (const auto& [first, second] : {std::pair(40, 41), {20, 23}})
    {
        EXPECT_THAT(BrightTiles(), testing::ElementsAre(first, second));
        EXPECT_EQ(TileAtArrow(first, second), first);
        // The arrow moves on to the second tile at the first tap and stays there even when the
        // first tile is deselected. The number of taps must be odd: after three the first tile is
        // selected, so the tap on the second completes the pair.
        for (const char* tap : {"selected", "deselected", "selected again"})
        {
            TapTile(first);
            Wait(0.5f);
            EXPECT_EQ(TileAtArrow(first, second), second) << tap;
        }
        // Checked in both rounds just before the pair is completed, so the step may not count as
        // finished after the first pair, nor before the last tap.
        EXPECT_FALSE(Record().IsFinish(Step::FreeTileTop));
        TapTile(second);
        Wait(1);
    }
    EXPECT_TRUE(Record().IsFinish(Step::FreeTileTop));
    EXPECT_FALSE(SceneManager::Instance().HasTopmostScene());
}

TEST_F(Tutorial, ABoostersStepGivesItsStarterItemsForGood)
{
    LaunchAtLevel(kAutoHintLevel);
    EnterLevel(kAutoHintLevel);
    WaitFor("TutorialAutoHintScene");
    EXPECT_EQ(ItemCount(ItemType::AutoHint3S), 10);
    Tap("btn_3sec_prompt");

    // The restart shows that both the finished step and the count were saved: the step stays away,
    // and of the 10 items given the one used remains spent, which leaves 9.
    Restart();
    WaitFor("StartScene");
    EnterLevel(kAutoHintLevel);
    EXPECT_FALSE(SceneManager::Instance().HasTopmostScene());
    EXPECT_TRUE(CanTap("btn_3sec_prompt"));
    EXPECT_EQ(ItemCount(ItemType::AutoHint3S), 9);
}

TEST_F(Tutorial, ALostFocusLeavesAStepOverTheBoardAsItIs)
{
    LaunchAtLevel(kAutoHintLevel);
    EnterLevel(kAutoHintLevel);
    WaitFor("TutorialAutoHintScene");
    // A loss of focus must neither change the level's state nor open a popup beneath the step,
    // where the player could not reach it. The tap that follows shows that the step can still be
    // finished.
    Do("focus on");
    Do("focus off");
    EXPECT_EQ(State(), LevelState::Level_Playing);
    EXPECT_THAT(Popups(), IsEmpty());

    Tap("btn_3sec_prompt");
    EXPECT_FALSE(SceneManager::Instance().HasTopmostScene());
    EXPECT_EQ(State(), LevelState::Level_Playing);
}

// Whatever saves the items while a step is on (a prize from the wheel at the level's start, the step's own free
// reshuffle) must not keep its starter items without the step, for the step to give them again.
TEST_F(Tutorial, AStepsStarterItemsAreGivenOnceThoughTheGameStopsBeforeTheStepEnds)
{
    constexpr int kReshuffleLevel = 12;
    // Leaves one prize waiting on the account before the level is entered, so that its handing out
    // at the level's start saves the items while the step is on.
    const auto wonAPrize = [] {
        CurrentAccount().mPlayerBaseInfo().SetMiniGameAwardType(PlayerBaseInfo::kReshuffleAward);
        CurrentAccount().mPlayerBaseInfo().SetMiniGameAwardAmount(1);
    };
    // Calls the level manager directly, which spares the test from playing the board to a dead
    // end. The tap on "catcher" leads on to the page with "btn_good_to_know".
    const auto reshuffleStep = [this] {
        LevelManager::Instance().OnNeedReshuffle();
        WaitFor("TutorialReshuffleScene");
        Tap("catcher");
    };
    // "before" runs ahead of the level, "into" once in each of the two runs of the game, and
    // "finish" only in the second. The counts show whether items were given twice: 10 given and
    // one used leaves 9, while a second gift on top would leave 19.
    const struct
    {
        std::string_view step;
        int level;
        std::function<void()> before;
        std::function<void()> into;
        std::function<void()> finish;
        std::vector<std::pair<std::string_view, int>> counts;
    } cases[] = {
        {"TutorialAutoHintScene",
         kAutoHintLevel,
         wonAPrize,
         [this] { WaitFor("TutorialAutoHintScene"); },
         [this] { Tap("btn_3sec_prompt"); },
         {{ItemType::AutoHint3S, 9}}},
        {"TutorialHighlightScene",
         13,
         wonAPrize,
         [this] { WaitFor("TutorialHighlightScene"); },
         [this] { Tap("btn_show_block"); },
         {{ItemType::ShowBlockedTiles, 9}}},
        {"TutorialReshuffleScene",
         kReshuffleLevel,
         [] {},
         reshuffleStep,
         [this] { Tap("btn_good_to_know"); },
         {{ItemType::Shuffle, 5}, {ItemType::Add60Seconds, 5}}},
    };
    for (const Stop stop : {Stop::Close, Stop::Kill})
    {
        for (const auto& [step, level, before, into, finish, counts] : cases)
        {
            SCOPED_TRACE(fmt::format("{}, {}", step, stop == Stop::Close ? "closed" : "killed"));
            Quit();
            // A folder for each pair of step and way of stopping, six in all, keeps one case from
            // finding the step already finished by another.
            m_options.dataDir = m_folder / fmt::format("{}-{}", step, static_cast<int>(stop));
            LaunchAtLevel(level);
            before();
            EnterLevel(level);
            into();

            // Stops inside the step, after its items were given and before it is finished.
            Restart(stop);
            WaitFor("StartScene");
            // Without the reached level in the save, the step could not come again and the counts
            // below would prove nothing.
            ASSERT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), level);
            EnterLevel(level);
            into();
            finish();
            WaitUntil("the end of the step", [] { return !SceneManager::Instance().HasTopmostScene(); });
            for (const auto& [item, count] : counts)
            {
                EXPECT_EQ(ItemCount(item), count) << item;
            }
        }
    }
}

// A step's starter items were given, yet she holds none of them when the step comes: she stopped the game inside the
// step and spent them in other levels, or the step's mark came down to another device. The step can still be finished,
// nothing opens beneath it, and no stop keeps anything more than the starter items.
TEST_F(Tutorial, AStepCanBeFinishedWithNoneOfItsStarterItemsLeft)
{
    // Waits for the arrow as well as the scene, since "finish" taps through the hole that comes
    // with it.
    const auto boosterStep = [this](std::string_view step) {
        WaitFor(step);
        WaitUntil("the hole", [] { return IsVisible("img_arrow_down"); });
    };
    const struct
    {
        std::string_view step;
        Step record;
        int level;
        std::function<void()> into;
        std::function<void()> finish;
        std::vector<std::string_view> items;
        // How many of each listed item the player holds when the step first comes.
        int given;
        // What is left of each item once the step is finished on its first showing: using the
        // booster takes one of 10, whereas the reshuffle step is free and leaves all 5.
        int keptAfterTheStep;
    } cases[] = {
        {"TutorialAutoHintScene",
         Step::AutoHint,
         kAutoHintLevel,
         [&] { boosterStep("TutorialAutoHintScene"); },
         [this] { TapAt("btn_3sec_prompt"); },
         {ItemType::AutoHint3S},
         10,
         9},
        {"TutorialHighlightScene",
         Step::Highlight,
         13,
         [&] { boosterStep("TutorialHighlightScene"); },
         [this] { TapAt("btn_show_block"); },
         {ItemType::ShowBlockedTiles},
         10,
         9},
        {"TutorialReshuffleScene",
         Step::Reshuffle,
         12,
         [this] {
             LevelManager::Instance().OnNeedReshuffle();
             WaitFor("TutorialReshuffleScene");
             Tap("catcher");
         },
         [this] { Tap("btn_good_to_know"); },
         {ItemType::Shuffle, ItemType::Add60Seconds},
         5,
         5},
    };
    // FirstTime goes through the step in one go. The other ways leave it unfinished and meet it a
    // second time with no items in hand.
    enum class Way
    {
        FirstTime,
        ClosedAndSpent,
        KilledAndSpent,
        OnAnotherDevice
    };
    const auto expectCounts = [](const std::vector<std::string_view>& items, int count) {
        for (const std::string_view item : items)
        {
            EXPECT_EQ(ItemCount(item), count) << item;
        }
    };
    int player = 0;
    for (const Way way : {Way::FirstTime, Way::ClosedAndSpent, Way::KilledAndSpent, Way::OnAnotherDevice})
    {
        for (const auto& [step, record, level, into, finish, items, given, keptAfterTheStep] : cases)
        {
            SCOPED_TRACE(fmt::format("{}, way {}", step, static_cast<int>(way)));
            // Four ways times three steps make twelve players, "Ann 1" to "Ann 12". Each has a
            // folder and login name of their own, so neither a save nor the server's record passes
            // from one case to the next.
            const std::string name = fmt::format("Ann {}", ++player);
            Quit();
            m_options.dataDir = m_folder / name;
            LaunchAtLevel(level);
            // The first device must be logged in before the step comes, or there would be no
            // record for the second device to fetch.
            if (way == Way::OnAnotherDevice)
            {
                Tap("btn_facebook");
                LogInToFriendsAs(name);
            }
            EnterLevel(level);
            into();
            expectCounts(items, given);
            // Lets the requests sent so far be answered before the game is stopped or the device
            // changed, so that the server holds the step's mark.
            WaitForReplies();

            if (way == Way::ClosedAndSpent || way == Way::KilledAndSpent)
            {
                Restart(way == Way::ClosedAndSpent ? Stop::Close : Stop::Kill);
                WaitFor("StartScene");
                // Setting the counts to zero stands in for spending the items in other levels.
                for (const std::string_view item : items)
                    GiveItem(item, 0);
            }
            else if (way == Way::OnAnotherDevice)
            {
                SwitchToDevice(name + " phone");
                WaitFor("StartScene");
                Tap("btn_facebook");
                LogInToFriendsAs(name);
                ASSERT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), level);
            }
            // A player who comes back with nothing must end with nothing: finishing the step may
            // neither give the items again nor take the count below zero.
            const int left = way == Way::FirstTime ? keptAfterTheStep : 0;
            // On the first way the step is still open from the "into" above, so only the other
            // ways enter the level again. The one "finish" below serves them all.
            if (way != Way::FirstTime)
            {
                EnterLevel(level);
                into();
                expectCounts(items, 0);
                if (way == Way::OnAnotherDevice)
                    Shot(fmt::format("{}_with_none", step));
            }

            finish();
            WaitUntil("the end of the step", [] { return !SceneManager::Instance().HasTopmostScene(); });
            EXPECT_THAT(Popups(), IsEmpty());
            WaitForPlay();
            EXPECT_TRUE(Record().IsFinish(record));
            expectCounts(items, left);

            // Killed rather than closed, so that the finished mark and the counts have to be in
            // the save already, without help from an orderly end.
            Restart(Stop::Kill);
            WaitFor("StartScene");
            EXPECT_TRUE(Record().IsFinish(record));
            expectCounts(items, left);
        }
    }
}

TEST_F(Tutorial, NeitherHasteNorDelaySpoilsTheButtonThatAStepAsksFor)
{
    // Each row ties a step to the button it asks for and to the event that a use of that button
    // raises.
    const struct
    {
        int level;
        std::string_view step;
        std::string_view button;
        std::string_view event;
    } cases[] = {{10, "TutorialHintScene", "btn_prompt", Events::TriggerHint},
                 {kAutoHintLevel, "TutorialAutoHintScene", "btn_3sec_prompt", Events::TriggerAutoHint},
                 {13, "TutorialHighlightScene", "btn_show_block", Events::TriggerHighlight}};
    for (const auto& [level, step, button, event] : cases)
    {
        SCOPED_TRACE(step);
        Quit();
        LaunchAtLevel(level);
        // Changes the scene directly so that the tap can fall a tenth of a second later, before
        // the test has seen the step. This is the haste; the minute's wait after the step has come
        // is the delay.
        SceneManager::Instance().ChangeToScene("LevelScene", {{"level", level}});
        Wait(0.1f);
        TapAt(button);
        WaitFor(step);
        Wait(60);

        // Created after the early tap and the wait, so it counts only the last tap. Zero uses
        // would mean a dead button, two a tap that was taken twice.
        const EventCounter uses(event);
        Tap(button);
        EXPECT_EQ(uses.Count(), 1);
    }
}

TEST_F(Tutorial, ADeadEndInTheFirstLevelTeachesTheReshuffleAndStartsNoClock)
{
    LaunchAtLevel(0);
    // Marks the first level's own step as finished, so that it does not come up in place of the
    // reshuffle step.
    Record().SetFinish(Step::BaseAndScore);
    EnterLevel(0);
    LevelManager::Instance().OnNeedReshuffle();
    WaitFor("TutorialReshuffleScene");
    Tap("catcher");
    Tap("btn_good_to_know");
    WaitForPlay();
    EXPECT_EQ(ItemCount(ItemType::Shuffle), 5);
    EXPECT_EQ(ItemCount(ItemType::Add60Seconds), 5);

    // Two readings taken two seconds apart, once play is on, must be equal: the clock of this
    // level stands still even though the step has given time items.
    const std::int64_t timeLeft = LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds();
    Wait(2);
    EXPECT_EQ(LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds(), timeLeft);
}

// On every shape of screen, in the language of the longest words, the step's mascot and bubble leave the title, the
// words and the button of the popup below it in sight.
TEST_F(Tutorial, TheReshuffleStepLeavesItsPopupReadable)
{
    m_options.language = "French";
    // The widths over a height of 720 make the shapes 4:3, 16:9 and 7:3, from narrow to wide.
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}})
    {
        SCOPED_TRACE(width);
        Quit();
        m_options.screen = {.width = width, .height = height};
        LaunchAtLevel(0);
        Record().SetFinish(Step::BaseAndScore);
        EnterLevel(0);
        LevelManager::Instance().OnNeedReshuffle();
        WaitFor("TutorialReshuffleScene");
        // The places are measured only once the hole is there, as the step's pictures and panels
        // belong to that page. The info text is named below so that it counts even where it is
        // dimmed.
        WaitUntil("the hole over the popup's button", [] { return IsVisible("catcher"); });
        Inspect(fmt::format("reshuffle_step_{}x{}", width, height));
        EXPECT_THAT(PartsCoveredByTheStep("LevelFreeShuffle", {"str_free_reshuffle_info"}), IsEmpty());
    }
}

// The same for the steps of the missions and the shop, of which some open their popups themselves.
TEST_F(Tutorial, StepsOverPopupsLeaveTheirTitlesAndWhatTheyShowInSight)
{
    constexpr int kLevel = 29;
    const auto scenes = []() -> SceneManager& { return SceneManager::Instance(); };
    const auto inside = [&](std::string_view screen, std::string_view name) {
        return scenes().GetScene(screen)->RootObject()->Require(name);
    };
    int views = 0;
    // The second's wait lets scenes settle before their rectangles are compared. The running
    // number keeps the views apart when the same step is inspected twice on one screen, as with
    // the two pages of the mission detail step.
    const auto expectInSight = [&](std::string_view popup, const std::set<std::string>& named = {}) {
        Wait(1);
        Inspect(fmt::format("over_popup_{}_{}_{}", m_options.screen.width, ++views, scenes().TopmostSceneName()));
        EXPECT_THAT(PartsCoveredByTheStep(popup, named), IsEmpty()) << scenes().TopmostSceneName();
    };
    // The step goes first because it was handed nodes of the scenes beneath it; the popups are
    // cleared after that.
    const auto closeAll = [&] {
        scenes().RemoveTopmostScene(scenes().TopmostSceneName());
        Wait(1);
        scenes().ClearAllPushedScenes();
        Wait(1);
    };

    // "nodes" pairs the key under which a step expects a node with the name of that node in the
    // popup. "named" lists parts that must stay in sight even when they are dimmed.
    const struct
    {
        std::string_view popup;
        std::string_view step;
        std::vector<std::pair<std::string, std::string_view>> nodes;
        std::set<std::string> named;
    } overPopups[] = {{"ChooseLevelScene",
                       "MissionTutorialClockTileSelectScene",
                       {{"sceneNode1", "border_btn_play"}, {"sceneNode2", "border_clock_tiles"}}},
                      {"ChooseLevelScene",
                       "MissionTutorialStarTileSelectScene",
                       {{"sceneNode1", "border_btn_play"}, {"sceneNode2", "border_star_tiles"}}},
                      {"LevelLoseScene", "MissionTutorialNewMissionScene", {{"sceneNode", "border_mission"}}},
                      {"LevelLoseScene", "MissionTutorialMissionProgressScene", {{"sceneNode", "border_mission"}}},
                      {"MissionCompleteScene",
                       "MissionTutorialMissionCompleteScene",
                       {{"sceneNode", "border_mission_complete"}},
                       {"btn_publish"}}};
    m_options.language = "French";
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}})
    {
        SCOPED_TRACE(width);
        Quit();
        m_options.screen = {.width = width, .height = height};
        LaunchOnMap(kLevel);
        CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
        for (const auto& [popup, step, nodes, named] : overPopups)
        {
            scenes().PushScene(popup,
                               {{"level", kLevel - 1}, {"missionInfo", engine::Handle<MissionInfo>(&MissionSlot(2))}});
            WaitFor(popup);
            SceneData data{{"callback", engine::Action([] {})}};
            // The nodes can be looked up only now that the popup is open, and again for each
            // popup, as each opening has its own scene.
            for (const auto& [key, name] : nodes)
                data.Set({key, inside(popup, name)});
            scenes().AddTopmostScene(step, data);
            WaitFor(step);
            expectInSight(popup, named);
            closeAll();
        }

        // These steps start from a node on the map and open MissionScene themselves when "catcher"
        // is tapped, so no popup is pushed for them. The node is fetched anew for each width
        // because the game was launched again.
        const SceneData onTheMap{{"sceneNode", inside("MainScene", "border_mission")}};
        scenes().AddTopmostScene("MissionTutorialMissionDetailScene", onTheMap);
        Tap("catcher");
        expectInSight("MissionScene");
        Tap("btn_got_it");
        expectInSight("MissionScene");
        closeAll();

        scenes().AddTopmostScene("MissionTutorialMissionSkipScene", onTheMap);
        Tap("catcher");
        expectInSight("MissionScene");
        // Taps the place and not a named button, so the touch goes to whatever the step has there,
        // as a finger's would.
        Drive().Tap(Sight::WindowRectOf(*inside("MissionScene", "border_plus_button")).Centre());
        expectInSight("MissionScene");
        closeAll();

        scenes().AddTopmostScene("TutrorialShopAndNewTile");
        Tap("catcher");
        expectInSight("ShopScene");
        closeAll();
    }
}

// A player who once left the first level for the map, and scrolled it, wins that level from there.
TEST_F(Tutorial, TheWelcomeShowsTheNextLevelWhereverTheMapWasLeft)
{
    LaunchAtLevel(0);
    Record().SetFinish(Step::BaseAndScore);
    Tap("btn_play");
    WaitForPlay();
    Tap("btn_pause");
    Tap("btn_finish");
    Tap("btn_close");
    WaitForMap();
    // Moves the map away from the first levels, so that the welcome has to bring the next level's
    // icon back into view by itself.
    LookAtLevel(14);

    EnterLevel(0);
    ClearBoard();
    WaitFor("LevelWinScene");
    Tap("btn_publish");
    WaitFor("TutorialWelcome");
    Shot("welcome_after_scroll");
    // Finding "catcher" at the centre of the icon proves that the step's hole lies over the level
    // it speaks of. The ASSERT comes first because an icon off the screen could yield no node, and
    // the name is read through the reference.
    const engine::NodeRef hit = engine::PointerRouter::NodeAt(
        Sight::ScreenPointOf(Sight::WindowPointOf(Seen("level_icon_1")->WorldPosition())));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Name(), "catcher");
    Tap("catcher");
    WaitFor("ChooseLevelScene");
}

TEST_F(Tutorial, AStepGoesUnfinishedWhenTheLoginIsRevokedAndComesAgain)
{
    LaunchAtLevel(1);
    PressPlay();
    WaitFor("TutorialWelcome");
    RevokeLogin();
    EXPECT_FALSE(SceneManager::Instance().HasTopmostScene());
    EXPECT_THAT(Popups(), IsEmpty());

    // The same step must come again after the new start, since the revoked login cut it off before
    // it was finished.
    PressPlay();
    WaitFor("TutorialWelcome");
    Tap("catcher");
    Tap("btn_play");
    WaitFor("TutorialTimeLimit");
    // The second round cuts off a step over the level itself. Its mark must stay unset and the
    // start screen must take taps again, with no remains of the step over it.
    RevokeLogin();
    EXPECT_TRUE(CanTap("btn_play"));
    EXPECT_FALSE(Record().IsFinish(Step::TimeLimit));
}

// The level that opens the missions was reached on another device, so that the download at login brings it.
TEST_F(Tutorial, MissionsOpenedByTheDownloadAtLoginAreAnnouncedOncePerPlayer)
{
    LaunchAtLevel(0);
    // Read from the game's configuration, so that the test follows the table if the level is
    // moved.
    const int unlockLevel = DataMgr::Instance().GameConfig().missionUnlockLevel;
    WinLevelsBelow(unlockLevel);
    // "data" names the device that is already running, so only other names cause a switch. The
    // login comes before play is pressed, so that the download is in when the map opens; the base
    // tutorial and daily prompts are settled to keep them from covering it.
    const auto logInOn = [&](std::string_view device) {
        if (device != "data")
            SwitchToDevice(device);
        WaitFor("StartScene");
        Tap("btn_facebook");
        LogInToFriendsAs("Ann Lee");
        FinishBaseTutorial();
        MarkDailyPromptsSeen();
        PressPlay();
        DismissPopups();
    };
    const auto overLevelStart = [&] {
        Tap("level_icon_" + std::to_string(unlockLevel));
        WaitUntil("a tutorial", [] { return SceneManager::Instance().HasTopmostScene(); });
        return SceneManager::Instance().TopmostSceneName();
    };
    logInOn("data");
    // Makes sure that the server holds the unlocking level. Otherwise the phone would have nothing
    // to download and the checks below would fail for another reason.
    ASSERT_EQ(PlayerOnServer()["levelUnlocked"].AsInt(), unlockLevel);

    logInOn("phone");
    EXPECT_EQ(overLevelStart(), "MissionTutorialUnockScene");
    Shot("mission_unlock_after_login");
    Tap("btn_cool");
    WaitFor("MissionTutorialClockTileSelectScene");

    // The unlock scene was finished with "btn_cool", but the clock tile step was only shown. After
    // the restart the first must therefore stay away and the second must come again.
    Restart();
    PressPlay();
    DismissPopups();
    EXPECT_EQ(overLevelStart(), "MissionTutorialClockTileSelectScene") << "once on each device";
    TapAt("catcher");
    WaitForPlay();
    // The finished clock tile step must have reached the server before the tablet logs in, as the
    // tablet learns of it only through the download. It then goes straight on to the star tile
    // step.
    WaitForReplies();

    logInOn("tablet");
    EXPECT_EQ(overLevelStart(), "MissionTutorialStarTileSelectScene") << "the step taken on the phone says it was seen";
}

} // namespace
