/*
 * Drives the whole game through the Bot fixture, checking saved tutorial progress, screens met and
 * the level clock as it goes. Each test sets its options, launches, and lets the bot play until a
 * level or a condition is reached. While it plays, the tutorial page hook takes screenshots,
 * checks the layout and can restart the game, so a journey may fail inside the hook as well as in
 * its own expectations.
 */
#include "data/records/CityUnlockInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "driver/Sight.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Dialogs.h"
#include "support/Bot.h"
#include "support/EventCounter.h"

#include <fmt/format.h>

namespace
{
using testing::Contains;

// One bit per step, with bit 0 left clear: bits 1 to 11 make 4094 here, and bits 1 to 10 make 2046
// for the missions. The tests compare for equality, so a missing or an extra bit fails.
constexpr int kAllBaseSteps = 0b1111'1111'1110;
constexpr int kAllMissionSteps = 0b111'1111'1110;
constexpr int kLevelsOfTheBaseTutorial = 14;
constexpr int kFirstLevelBehindAGate = 30;
constexpr int kLastLevel = 119;

class PlayThrough : public Bot
{
protected:
    static int Frontier() { return CurrentAccount().mPlayerLevelInfo().LevelUnlocked(); }
    static int BaseSteps() { return CurrentAccount().mTutorialInfo().StepMapToInt(); }
    static int MissionSteps() { return CurrentAccount().mMissionTutorialInfo().StepMapToInt(); }
    static std::string Topmost() { return Vantrel::SceneManager::Instance().TopmostSceneName(); }

    void OnTutorialPage(const std::string& step, int page) override
    {
        // Level 7, step "Intro", page 0 gives "07_Intro_0"; the padding keeps shots in level order
        // up to 99.
        Shot(fmt::format("{:02}_{}_{}", Frontier(), step, page));
        ExpectBubbleClearOfHoles(step);
        // Quitting on page 0 alone gives one restart per showing of a step. Nothing remembers
        // which steps were quit, so a step that returns at page 0 is quit again.
        if (m_quitsInEveryStep && page == 0)
        {
            Restart();
            WaitFor("StartScene");
        }
    }

    void PlayEveryLevel()
    {
        // GTEST_SKIP returns from this helper only, so a calling test must do nothing after it.
        if (!std::getenv("TESSORIN_ALL_LEVELS"))
            GTEST_SKIP() << "scripts/play-through runs this";
        m_options.settings = engine::Json::Object();
        Launch();
        PlayUntilLevel(kLastLevel);
        // Reaching the last level is not enough: it must also be won and its result recorded.
        PlayUntil([] {
            return TopScene() == "LevelWinScene" && CurrentAccount().mPlayerLevelInfo().BestPairs(kLastLevel) > 0;
        });
        PlayUntil([] { return TopScene() == "MainScene"; });
        DismissPopups();
        for (int drag = 0; drag < 3 && !IsVisible("coming_soon"); ++drag)
            Do("drag 900 400 300 400");
        Wait(2);
        EXPECT_TRUE(IsVisible("coming_soon"));
        Shot("coming_soon");
    }

    bool m_quitsInEveryStep = false;

private:
    // Wherever the bubble lies, it lies on dimming.
    static void ExpectBubbleClearOfHoles(const std::string& step)
    {
        std::vector<engine::Rect> dimmed;
        for (const engine::NodeRef& panel : Sight::VisibleNodes("dim_panel"))
            dimmed.push_back(panel->WorldRect());

        for (const engine::NodeRef& bubble : Sight::VisibleNodes("bubble"))
        {
            const engine::Rect rect = bubble->WorldRect();
            // Overlaps are summed, which equals the covered area only while panels don't overlap
            // each other. A 200 by 100 bubble over parts of 15000 and 5000 passes; a 10 by 10 hole
            // beneath it leaves 19900 and fails.
            float area = 0;
            for (const engine::Rect& panel : dimmed)
                if (const engine::Rect part = panel.Intersection(rect); !part.IsEmpty())
                    area += part.Width() * part.Height();
            if (bubble->Path().starts_with(Vantrel::Canvases::Topmost))
            {
                EXPECT_NEAR(area, rect.Width() * rect.Height(), 0.01f) << step;
            }
        }
    }
};

TEST_F(PlayThrough, ANewPlayerFollowsEveryStepOfBothTutorialsAndPassesTheFirstGate)
{
    Launch();
    m_isCareless = true;
    PlayUntilLevel(kLevelsOfTheBaseTutorial);
    m_isCareless = false;
    PlayUntilLevel(kFirstLevelBehindAGate + 1);
    // The server's copy is compared below, so outstanding replies must arrive first.
    WaitForReplies();

    EXPECT_EQ(BaseSteps(), kAllBaseSteps);
    EXPECT_EQ(MissionSteps(), kAllMissionSteps);
    EXPECT_THAT(m_screensMet, testing::IsSupersetOf({"MissionTutorialUnockScene", "UnlockMoreLevelsScene"}));
    EXPECT_EQ(PlayerOnServer()["tutorialData"]["tutorialStep"].AsInt(), kAllBaseSteps);
}

TEST_F(PlayThrough, QuittingInTheMiddleOfEachStepNeverStrandsThePlayer)
{
    m_options.isOffline = true;
    m_options.screen = {1024, 768};
    // Set before launching so that the very first step is quit too.
    m_quitsInEveryStep = true;
    Launch();
    PlayUntilLevel(23);

    EXPECT_THAT(m_screensMet, testing::IsSupersetOf({"TutorialHighlightScene", "MissionTutorialMissionSkipScene"}));
}

TEST_F(PlayThrough, TheLevelThatTheFirstStepOnTheMapOpensStaysOpenWhenItsCardIsShut)
{
    Launch();
    PlayUntil([] { return Topmost() == "TutorialWelcome"; });
    // Counting starts once the welcome step is up, so covers shown during launch don't matter.
    const EventCounter covers(Events::ShowImgCover);
    PlayUntil([] { return TopScene() == "ChooseLevelScene"; });
    Tap("btn_close");
    DismissPopups();
    // Leaves time for a late cover or scene change, which the checks would otherwise miss.
    Wait(5);

    EXPECT_EQ(covers.Count(), 0);
    EXPECT_EQ(TopScene(), "MainScene");
}

TEST_F(PlayThrough, AStepStopsTheClockAndMakesWayForAMessage)
{
    LaunchAtLevel(1);
    EnterLevel(1);
    WaitFor("TutorialTimeLimit");
    const std::int64_t timeLeft = LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds();

    UIUtils::ShowMessageBox("The network has gone.");
    Tap("btn_confirm");
    Wait(5);
    // Exact equality, to the millisecond: the clock must stand still both under the message and
    // after it is confirmed, until the step itself is dismissed.
    EXPECT_EQ(LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds(), timeLeft);

    Tap("btn_can_do");
    Wait(1);
    EXPECT_LT(LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds(), timeLeft);
}

TEST_F(PlayThrough, EveryLevelOnline)
{
    PlayEveryLevel();
}

TEST_F(PlayThrough, EveryLevelOffline)
{
    m_options.isOffline = true;
    PlayEveryLevel();
}

} // namespace
