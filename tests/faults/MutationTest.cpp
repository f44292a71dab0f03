// Leads a player round the game while the replies, the store's messages, the replays and the save are being damaged.

#include "LocalServices.h"
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "driver/Sight.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "faults/Saboteur.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Dialogs.h"
#include "level/LevelNavigation.h"
#include "level/replay/LevelRecorder.h"
#include "social/connect/FacebookConnect.h"
#include "support/DataUpdate.h"
#include "support/MapJourney.h"

#include <fmt/format.h>

namespace fs = std::filesystem;
using namespace Vantrel;
using engine::Json;
using engine::Prefs;

namespace
{

constexpr int kGatedCity = 2;
constexpr int kSmallLevel = 2;
constexpr int kRunsInARound = 3;
constexpr int kVisitsInARun = 8;
constexpr int kReplaysInAVisit = 4;
constexpr int kMostTapsToGetBack = 20;
constexpr double kPastLoginCooldown = 5 * 3600;

using Taps = std::vector<const char*>;

// From the map. A button that is not there is left out.
const Taps kErrands[] = {
    {"btn_message", "btn_accept_send_notify", "btn_accept_only_ok", "btn_accept_send_notify", "message_cell/btn_close"},
    {"btn_message", "btn_accept_only_ok", "btn_accept_send_notify", "btn_accept_send_notify", "btn_close",
     "btn_play_level"},
    {"btn_coins", "coin_store_cell/btn_buy", "btn_confirm", "coin_store_cell/btn_buy"},
    {"btn_limited_offer", "btn_buy_now", "btn_confirm", "btn_view_more", "coin_store_cell/btn_buy"},
    {"btn_store", "btn_buy", "btn_buy3", "btn_confirm", "btn_tiles", "btn_buy", "btn_confirm", "btn_choose"},
    {"btn_inventory", "btn_buy", "btn_buy1", "btn_confirm", "btn_close", "btn_ask", "btn_connect", "btn_done"},
    {"btn_health", "btn_ask_friends", "btn_connect", "btn_done", "btn_use_coins"},
    {"ticket_icon_2", "btn_add_friends", "btn_connect", "btn_done", "btn_buy_for_coins"},
    {"mission_head", "btn_mission_add", "btn_skip_mission", "btn_mission_add", "btn_finish"},
    {"btn_trophy", "btn_close", "btn_set", "btn_close", "btn_roulette", "btn_start"}};

// Tried in this order, at most one tap a pass. btn_cancel stands before btn_confirm, so where both
// are offered the list alone would decline; GetToTheMap tosses a coin first for the two-button
// box.
const Taps kWaysOut = {"btn_close",     "btn_cancel",  "btn_confirm", "btn_ok",  "btn_continue",
                       "btn_reshuffle", "btn_publish", "btn_start",   "btn_play"};

Prefs::Values StoredTexts()
{
    Prefs::Values texts;
    for (const std::string& key : Prefs::Instance().AllKeys())
        texts[key] = Prefs::Instance().GetString(key);
    return texts;
}

// SetUp builds one sound world and keeps it aside as a folder; PlayRound copies it, then
// alternates runs of the game with damage to the save. Settle turns faults in the log into test
// failures. Two checks go beyond surviving: a record that refuses a reply must not have changed,
// and a save entry that is set aside must leave the loaded account as it was.
class MutationTest : public MapJourney
{
protected:
    // A guest and a connected player, both waiting at a gate; a data update that neither has; and a replay.
    void SetUp() override
    {
        m_options.settings.Set("startingCoins", 500).Set("replayLevels", Json::Array({kSmallLevel}));
        m_options.screen = {.width = 480, .height = 270};
        m_options.servicesDir = m_folder / "world/services";
        for (const char* device : {"guest", "connected"})
        {
            Quit();
            m_options.dataDir = m_folder / "world" / device;
            LaunchAtTheGate();
            if (m_options.dataDir.filename() == "connected")
            {
                Tap("btn_facebook");
                LogInToFriendsAs("Ann");
            }
            MarkDailyPromptsSeen();
            PressPlay();
            DismissPopups();
        }
        RecordAReplay();
        DataUpdate{.gameConfigMember = "kick_version", .value = 2, .options = "--alert-version 1 --force-version 1"}
            .Publish(m_options.servicesDir);
        Quit();
        // The options still point into world, which is gone after this: PlayRound makes it anew
        // from sound for each round. The rename waits for Quit, since the running game uses these
        // folders.
        fs::rename(m_folder / "world", m_folder / "sound");
        m_firstClock = *m_options.clock;
        m_saboteur.Begin();
    }

    // Each run starts from what the one before has saved.
    void PlayRound(int seed)
    {
        // What this round draws from m_chance follows from the seed, so the same number brings the
        // same choices as long as the draws come in the same order.
        m_chance = Chance(seed);
        m_options.seed = seed;
        m_options.clock = m_firstClock.AddDays(m_chance.OneIn(4) ? 1 : 0);
        m_options.dataDir = m_folder / "world" / (m_chance.OneIn(4) ? "guest" : "connected");
        // The old world must go first: fs::copy without an overwrite option fails on a file that
        // already exists, and a leftover would carry one round's damage into the next.
        fs::remove_all(m_folder / "world");
        fs::copy(m_folder / "sound", m_folder / "world", fs::copy_options::recursive);
        if (!m_chance.OneIn(8))
            m_saboteur.DamageUpdateConfiguration(m_options.servicesDir / "resources/rc.json");

        for (int run = 1; run <= kRunsInARound && !HasFailure(); ++run)
        {
            Launch();
            for (int visit = 0; visit < kVisitsInARun && GetToTheMap(); ++visit)
                PayAVisit();
            // Closes what the last visit left open and lets its replies arrive, so that they are
            // in before the check.
            GetToTheMap();
            ExpectRefusedRepliesToChangeNothing();
            // Damage falls between runs, after the first and the second of three; after the last
            // no launch would read it.
            if (run < kRunsInARound)
                DamageTheSave();
            Quit();
        }
    }

    Chance m_chance;
    Saboteur m_saboteur{m_chance};

private:
    void BeforeFirstFrame() override { m_saboteur.Attach(Drive().LocalServices()->AppCentreUrl()); }

    // The first launch serves only to look up the first level of the gated city; the game is then
    // closed and launched again at that level.
    void LaunchAtTheGate()
    {
        Launch();
        const int level = FirstLevelOf(kGatedCity);
        Quit();
        LaunchAtLevel(level);
        FinishTutorials();
        CurrentAccount().mCityUnlockInfo().SetCityUnlocked(kGatedCity - 1);
        CurrentAccount().mCityUnlockInfo().SetNextCityUnlockTime(m_options.clock->AddDays(2));
        CurrentAccount().Save(SaveMask::All);
    }

    // MatchPairs plays real moves, while the other commands are written straight to the recorder,
    // so the replay holds many kinds of command without the tools being used in play.
    void RecordAReplay()
    {
        EnterLevel(kSmallLevel, {{"record", true}});
        LevelRecorder& recorder = LevelRecorder::Instance();
        MatchPairs(3);
        recorder.RecordUndo();
        recorder.RecordHint();
        recorder.RecordMagicWand();
        recorder.RecordShowBlocked();
        recorder.RecordZoomButton();
        recorder.RecordMouseZoom(0.1f);
        recorder.RecordMouseDrag(1, 1);
        recorder.RecordAddTime(1000);
        recorder.RecordMakeFriendTile("portrait.png");
        recorder.RecordReshuffle();
        MatchPairs(1);
        int clicks = 0, seconds = 0;
        m_replay = recorder.Serialize(clicks, seconds);
    }

    // --- Getting about in a game that may show anything

    bool TryTap(const char* name)
    {
        const bool isThere = CanTap(name);
        if (isThere)
            Drive().Tap(name);
        return isThere;
    }

    // Answers the stand-ins' dialogs, until the replies are in and the waiting screen has gone.
    void Settle()
    {
        // A poll that answers a dialog returns false, because the answer may start another request
        // or open another dialog; the next poll begins by waiting for replies again.
        WaitUntil(
            "the end of the waiting screen",
            [this] {
                WaitForReplies();
                // At most one dialog is answered in a poll, since || stops at the first tap. The
                // purchase answer is drawn in every poll, dialog or not, so the number of polls
                // shifts the later draws of the round.
                const bool hasAnswered = TryTap(m_chance.OneIn(4) ? "btn_cancel_purchase" : "btn_confirm_purchase") ||
                                         TryTap("btn_person_1") || TryTap("btn_cancel_login");
                return !hasAnswered && !UIUtils::IsShowWaiting();
            },
            2);
        Wait(0.25f);
        // Pictures are unpacked and texts are set only when they are drawn.
        if (m_chance.OneIn(6))
            Drive().Draw();
        // A fault that the game only logged counts as a failure here, and HasFailure then ends the
        // loops in GetToTheMap, PlayRound and the test.
        for (const std::string& fault : engine::Log::Instance().TakeFaults())
            ADD_FAILURE() << fault;
    }

    bool TapAndSettle(const char* name)
    {
        if (!TryTap(name))
            return false;
        Settle();
        return true;
    }

    // False when the game has rightly ended, as it does for a forced update.
    bool GetToTheMap()
    {
        SceneManager& scenes = SceneManager::Instance();
        Settle();
        // The counter takes in passes that only wait. Passes 0 to 19 look for a way out; the next
        // still accepts the map if it has been reached, and otherwise throws.
        for (int taps = 0; !engine::Application::IsQuitting() && !HasFailure(); ++taps)
        {
            if (CanTap("btn_zoom") && TopScene() == "MainScene")
                return true;
            if (taps == kMostTapsToGetBack)
                throw DriverError("no way leads back to the map from " + Do("state").Dump());

            // A tutorial that a damaged save has brought back leads the player its own way.
            if (scenes.HasTopmostScene())
                return false;
            if (TopScene() == "LevelScene")
                scenes.BackToScene("MainScene");
            else if (TopScene() == "MessageBoxTwoButton" &&
                     TapAndSettle(m_chance.OneIn(2) ? "btn_confirm" : "btn_cancel"))
                continue;
            if (std::none_of(kWaysOut.begin(), kWaysOut.end(), [this](const char* name) { return TapAndSettle(name); }))
                Wait(1);
        }
        return false;
    }

    // Where the game goes when a reply ends the login; the next visit starts from there.
    static bool IsBackAtTheTitle()
    {
        const std::string screen = SceneManager::Instance().CurrentSceneName();
        return screen == "SplashScene" || screen == "StartScene";
    }

    // --- Visits

    void PayAVisit()
    {
        using Visit = void (MutationTest::*)();
        constexpr Visit kVisits[] = {&MutationTest::LookAtARanking, &MutationTest::InviteFriends,
                                     &MutationTest::PlayALevel,     &MutationTest::WatchReplays,
                                     &MutationTest::ComeBackLater,  &MutationTest::ComeBackLater};
        // One draw covers both tables: with 6 visits and 10 errands, 0 to 5 take a visit and 6 to
        // 15 an errand, so 7 becomes kErrands[1]. ComeBackLater stands twice in kVisits to come up
        // twice as often.
        const std::size_t choice = m_chance.Below(std::size(kVisits) + std::size(kErrands));
        if (choice < std::size(kVisits))
            (this->*kVisits[choice])();
        else
            RunErrand(kErrands[choice - std::size(kVisits)]);
    }

    void RunErrand(const Taps& taps)
    {
        for (const char* name : taps)
            if (TapAndSettle(name))
                fmt::print("  tapped {}, at {}\n", name, TopScene());
    }

    void LookAtARanking()
    {
        UIUtils::PushChooseLevelScene(m_chance.Below(kSmallLevel + 2));
        Settle();
        RunErrand({"btn_add_hp", "btn_invite"});
    }

    void InviteFriends()
    {
        UIUtils::PushInviteYourFriendsScene();
        Settle();
        RunErrand({"btn_connect", "btn_done"});
    }

    void PlayALevel()
    {
        SceneManager::Instance().ChangeToScene("LevelScene", {{"level", kSmallLevel}});
        const auto isPlaying = [] {
            return LevelManager::Instance().CurrentLevel() && State() == LevelState::Level_Playing;
        };
        // A level that does not start is no failure, since a damaged reply may send the game
        // elsewhere; the next GetToTheMap leads back from wherever it stopped.
        if (!Drive().WaitUntil(isPlaying, kPatience))
            return;
        MatchUntilStopped();
        if (IsBackAtTheTitle())
            return;
        for (int second = 0; second < 10 && TopScene() != "LevelWinScene"; ++second, Wait(1))
            RunErrand({"btn_ok"});
        Settle();
        Wait(3);
        RunErrand({"btn_publish", "btn_send_challenge", "btn_share", "btn_send_gift"});
    }

    void WatchReplays()
    {
        for (int count = 0; count < kReplaysInAVisit; ++count)
        {
            SceneManager::Instance().ChangeToScene(
                "LevelScene", {{"level", kSmallLevel}, {"replay", m_saboteur.DamageReplay(m_replay)}});
            Wait(4);
            if (IsBackAtTheTitle())
                return;
            SceneManager::Instance().ClearAllPushedScenes();
            SceneManager::Instance().BackToScene("MainScene");
        }
    }

    void ComeBackLater()
    {
        Do("background");
        Drive().Skip(kPastLoginCooldown);
        Do("foreground");
    }

    // --- Whole or not at all

    void ExpectRefusedRepliesToChangeNothing()
    {
        for (const Json& player : m_saboteur.TakePlayers())
        {
            // Another account, since this one has met the reply already.
            LocalAccount other;
            for (AccountRecord* record : std::initializer_list<AccountRecord*>{
                     &other.mAccountBaseInfo(), &other.mPlayerBaseInfo(), &other.mCityUnlockInfo(),
                     &other.mPlayerLevelInfo(), &other.mFriendLevelInfo(), &other.mTutorialInfo(),
                     &other.mMissionTutorialInfo(), &other.mPlayerAchievements(), &other.mRechargeActivityInfo(),
                     &other.mPlayerAnalyticsInfo()})
                ExpectWholeOrNothing(*record, player);
        }
    }

    // The saved form stands for the record's state: it is written under probe before and after
    // FromJson, and the whole store is compared. When FromJson returns false the two must be
    // equal; when it accepts, nothing is asserted.
    static void ExpectWholeOrNothing(AccountRecord& record, const Json& player)
    {
        const Prefs::Values real = StoredTexts();
        record.Save("probe");
        const Prefs::Values before = StoredTexts();
        if (!record.FromJson(player))
        {
            record.Save("probe");
            EXPECT_TRUE(StoredTexts() == before) << typeid(record).name() << " took a part of " << player.Dump();
        }
        // Only keys that were absent before the probe are removed, so the player's own entries
        // stay in the store.
        for (const auto& [key, text] : before)
            if (!real.contains(key))
                Prefs::Instance().DeleteKey(key);
    }

    // Leaves the damaged texts in the store, after a check on a second account: load the sound
    // save, load the damaged one over it, save, and compare the entries.
    void DamageTheSave()
    {
        Prefs& prefs = Prefs::Instance();
        const std::string uid = CurrentAccount().mAccountBaseInfo().UidString();
        CurrentAccount().Save(SaveMask::All);
        const std::map<std::string, std::string> damaged = m_saboteur.DamageSave(uid);

        // Read over the sound account, an entry that is set aside must leave it as it was.
        LocalAccount other;
        other.Load(uid);
        other.Save(SaveMask::All);
        // Taken after a load and a save, so that both sides of the comparison below were written
        // by the same code.
        const Prefs::Values before = StoredTexts();
        for (const auto& [key, text] : damaged)
            prefs.SetString(key, text);
        other.Load(uid);
        // The damaged entries may have brought another uid; with the right one back, the save goes
        // to the keys that are compared.
        other.mAccountBaseInfo().SetUid(CurrentAccount().mAccountBaseInfo().Uid());
        other.Save(SaveMask::All);
        for (const auto& [key, text] : damaged)
        {
            const std::string aside = key + ".damaged.1";
            // Only an entry that was newly set aside is judged: one that was taken may differ, and
            // an aside key from an earlier run is already in before. The short circuit keeps
            // before.at, which throws on a missing key, to such entries.
            const bool isSetAside = prefs.HasKey(aside) && !before.contains(aside);
            EXPECT_TRUE(!isSetAside || Prefs::Value(prefs.GetString(key)) == before.at(key))
                << "a part of " << key << " was taken";
            // The save of other may have written over the damage, so it is put back for the next
            // launch to read.
            prefs.SetString(key, text);
        }
    }

    engine::DateTime m_firstClock;
    std::string m_replay;
};

// Rounds do not depend on each other: TESSORIN_MUTATION_ROUND goes straight to the one that a log names.
TEST_F(MutationTest, DamagedInputNeverBreaksTheGame)
{
    // Keeps the seeds apart for rounds below 1000: seed 1 and round 7 play as 1007, while seed 2
    // begins at 2000.
    constexpr int kRoundsOfASeed = 1000;
    const int seed = NumberFromEnvironment("TESSORIN_MUTATION_SEED", 1);
    // Counts mutations, not rounds. The total is looked at between rounds, so the last round is
    // played on and may pass it.
    const int wanted = NumberFromEnvironment("TESSORIN_MUTATIONS", 60);
    for (int round = NumberFromEnvironment("TESSORIN_MUTATION_ROUND", 0); m_saboteur.Total() < wanted && !HasFailure();
         ++round)
    {
        fmt::print("round {}\n", round);
        PlayRound(seed * kRoundsOfASeed + round);
    }

    std::string tally;
    for (const auto& [kind, count] : m_saboteur.Tally())
        tally += fmt::format(", {} {}", count, kind);
    if (!HasFailure())
        fmt::print("seed {} survived {} mutations{}\n", seed, m_saboteur.Total(), tally);
}

} // namespace
