/*
 * Checks the platform layer: calendar dates, the simulated clock, the device's language and
 * address opening, and the Prefs store. The date, clock and device tests stand alone and put
 * recorders or scripts where the desktop would be. The store's tests share a fixture that gathers
 * the log, so they can also check how often a problem was told, or that nothing was. Most of them
 * write through one Prefs object and read through a fresh one on the same folder, so that the
 * answer comes from the disk and not from memory.
 */
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SmallDisk.h"
#include "support/Command.h"
#include "support/DeviceZone.h"
#include "support/StandInBrowserStarter.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace
{
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DateTime, FollowsTheCalendarAndStaysInsideIt)
{
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // 2024 is a leap year, so an hour after 23:30 on 28 February falls on the 29th and not on 1
    // March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 30).AddHours(1).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(DateTime::Parse("2026-03-01 12:00:05"), DateTime(2026, 3, 1, 12, 0, 5));
    // Each text breaks a different rule: no text, a day that February lacks, hour 24, something
    // after the end, and a second dash that a lenient number reader would take for a minus sign.
    for (const char* text : {"", "2026-02-30", "2026-03-01 24:00:00", "2026-03-01 12:00:00x", "2026--3-01"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;

    // INT64_MAX milliseconds are some 292 million years, so the sum has to stop at the calendar's
    // last second instead of overflowing. The next line does the same towards the earliest date.
    EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(INT64_MIN), DateTime());
}

TEST(Clock, IsSimulatedInLocalTime)
{
    Clock clock;
    clock.SetZone(TimeSpan::FromHours(8));
    clock.Simulate(DateTime(1970, 1, 2, 8));
    clock.Advance(1.5);
    // 08:00 on 2 January, eight hours ahead of UTC, is UTC midnight, 86,400 seconds after the
    // epoch. The 1.5 seconds make it 86,401,500 ms, while the text below shows whole seconds only.
    EXPECT_EQ(clock.UtcMilliseconds(), 86'401'500);
    EXPECT_EQ(clock.Now().ToString(), "1970-01-02 08:00:01");
}

TEST(Clock, IsSimulatedInTheZoneThatTZNamesElseInUtc)
{
    // 1 March comes before New York's change to summer time, hence -5. An empty name has to give
    // UTC.
    for (const auto& [zone, offset] : {std::pair{"Europe/Istanbul", 3}, {"America/New_York", -5}, {"", 0}})
    {
        SCOPED_TRACE(zone);
        const DeviceZone device(zone);
        Clock clock;
        clock.Simulate(DateTime(2026, 3, 1, 12));
        EXPECT_EQ(clock.UtcOffset().TotalHours(), offset);
        // The constant is noon UTC on that day. Noon in Istanbul comes three hours earlier, so
        // 10,800,000 ms are taken off; for New York five hours are added.
        EXPECT_EQ(clock.UtcMilliseconds(), 1'772'366'400'000 - offset * 3'600'000LL);
        EXPECT_EQ(clock.Now(), DateTime(2026, 3, 1, 12));
    }
}

TEST(Device, NamesTheLocalesLanguage)
{
    // The encoding after the dot and the modifier after the @ must not matter, but the region
    // must: it alone tells the two kinds of Chinese apart.
    const std::pair<const char*, const char*> cases[] = {
        {"C.UTF-8", "English"},         {"pt_BR.UTF-8", "Portuguese"},   {"de_DE@euro", "German"},
        {"zh_CN", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"}, {"xx", "Unknown"}};
    Device device;
    for (const auto& [locale, language] : cases)
    {
        device.SetLocale(locale);
        EXPECT_EQ(device.SystemLanguage(), language);
    }
}

TEST(Device, OpensOnlyWebAddresses)
{
    Device device;
    std::vector<std::string> opened;
    // Stands in for the browser. Returning true counts as a start, and the list shows what got as
    // far as the opener.
    device.SetUrlOpener([&](const std::string& url, const Action&) {
        opened.push_back(url);
        return true;
    });
    // A local file, something a starter could read as an option, and an address with a line break.
    // The list below also proves that none of them reached the opener.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/\nb"})
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    EXPECT_TRUE(device.OpenUrl("https://a.example/?q=1"));
    EXPECT_TRUE(device.OpenFile("/opt/game's content/Help/index.html", "English"));
    // OpenFile may open a local page because it builds the address itself: the apostrophe becomes
    // %27, the space %20, and the second argument follows the # sign.
    EXPECT_THAT(opened,
                ElementsAre("https://a.example/?q=1", "file:///opt/game%27s%20content/Help/index.html#English"));
}

TEST(Device, SaysWhenNoBrowserStarts)
{
    Device device;
    device.SetUrlOpener([](const std::string&, const Action&) { return false; });
    int failures = 0;
    EXPECT_FALSE(device.OpenUrl("https://a.example/", [&failures] { ++failures; }));
    EXPECT_FALSE(device.OpenFile("/a/page.html", {}, [&failures] { ++failures; }));
    // Addresses are listed even when nothing could open them.
    EXPECT_THAT(device.OpenedUrls(), ElementsAre("https://a.example/", "file:///a/page.html"));
    EXPECT_EQ(failures, 2);
}

// The desktop's starter, played by a script on the PATH that records what it was given.
TEST(Device, StartsTheBrowserWithTheAddressAloneAndTellsWhetherItCould)
{
    const StandInBrowserStarter starter;
    // Left open on purpose: the browser must not keep it, as it must not keep the services' port.
    constexpr int kGamesFile = 77;
    // dup2 makes a descriptor without the close-on-exec flag, so a child process inherits it
    // unless the code that starts the child prevents that.
    dup2(STDIN_FILENO, kGamesFile);

    Device device;
    // A start can fail after OpenInBrowser has returned true, so the result needs both answers.
    // The loop also keeps hasFailed alive until the start is settled, as the callback holds a
    // reference to it.
    const auto open = [&device](const std::string& url) {
        bool hasFailed = false;
        const bool isStarted = device.OpenInBrowser(url, [&hasFailed] { hasFailed = true; });
        for (; device.IsStartingBrowser(); std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            device.WatchBrowserStarts();
        return isStarted && !hasFailed;
    };
    const bool withoutStarter = open("https://a.example/");
    starter.Write("exit 3\n");
    const bool withoutBrowser = open("https://a.example/");
    // The script saves its first argument beside itself, then overwrites it with "kept" if
    // descriptor 77 is open in its own shell. Comparing that one file therefore checks both the
    // address and the descriptor.
    starter.Write("echo \"$1\" > \"$0.url\"; [ -e /proc/$$/fd/77 ] && echo kept > \"$0.url\"; exit 0\n");
    const bool withBrowser = open("file:///a/b c.html#English");
    close(kGamesFile);

    EXPECT_FALSE(withoutStarter);
    EXPECT_FALSE(withoutBrowser);
    EXPECT_TRUE(withBrowser);
    // The space is still there, so the address came as one argument. The line break is echo's.
    EXPECT_EQ(ReadFile(starter.Beside(".url")), "file:///a/b c.html#English\n");
}

class PrefsTest : public testing::Test
{
protected:
    PrefsTest()
    {
        // Log lines go to m_log, where an empty list means that the store had nothing to complain
        // of.
        Log::Instance().SetSink([this](std::string_view line) { m_log.emplace_back(line); });
    }

    std::vector<std::string> m_log;
    Services m_services;
    TempDir m_folder;
};

TEST_F(PrefsTest, KeepsKindsAndDeletionsAcrossARestart)
{
    // The s suffix keeps the zero byte inside the string. A value cut at that byte, or pasted into
    // a statement at the quote, would not come back equal.
    const std::string awkward = "12\0'; DROP TABLE prefs"s;
    {
        // "gone" is saved first, so its deletion has to reach the disk too. Nothing calls Save
        // after that: the end of this scope must do it.
        Prefs prefs(m_folder / "new");
        prefs.SetInt("gone", 1);
        prefs.Save();
        prefs.DeleteAll();
        prefs.SetString(awkward, awkward);
        prefs.SetString("digits", "12");
        prefs.SetInt("int", -7);
        prefs.SetFloat("float", 2.0f);
    }
    const Prefs prefs(m_folder / "new");
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_EQ(prefs.GetString("digits"), "12");
    // A string entry is not converted, even when it holds digits: asking for an int gives the
    // fallback.
    EXPECT_EQ(prefs.GetInt("digits", 5), 5);
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 2.0f);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_THAT(m_log, ElementsAre());
}

// Each save sets every entry to the same new number, and is then announced on the pipe.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int pipe)
{
    Prefs prefs(folder);
    // Counting goes on from the stored number, so over the rounds a store that fell back to an
    // older state would show.
    for (int count = prefs.GetInt("count") + 1;; ++count)
    {
        prefs.SetInt("count", count);
        // Each value is the number padded with blanks on the left to 2,000 characters, which makes
        // a save of some 40,000 characters. std::stoi skips the blanks when the test reads it.
        for (int entry = 0; entry < 20; ++entry)
            prefs.SetString(std::to_string(entry), fmt::format("{:2000}", count));
        // The number is sent only after Save has succeeded, so whatever the parent reads must be
        // on the disk. _exit leaves without running the destructors and exit handlers copied from
        // the parent.
        if (!prefs.Save() || write(pipe, &count, sizeof count) != sizeof count)
            _exit(1);
    }
}

TEST_F(PrefsTest, SurvivesBeingKilledAtAnyMoment)
{
    for (int round = 0; round < 20; ++round)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(m_folder.Path(), ends[1]);
        // While the parent held this end, the last read below would wait for ever instead of
        // seeing the end of the pipe.
        close(ends[1]);

        int announced = 0;
        ASSERT_GT(read(ends[0], &announced, sizeof announced), 0);
        // The first save is known to be done. The delay then grows from 0 to 7,030 microseconds,
        // to hit different moments of the later ones.
        usleep(round * 370);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The pipe keeps what was sent before the kill. The end of it leaves the variable alone,
        // so the last number stays there.
        while (read(ends[0], &announced, sizeof announced) > 0)
            continue;
        close(ends[0]);

        const Prefs prefs(m_folder.Path());
        // The store may be ahead of the announcement, when the kill came between the save and the
        // write to the pipe. It may not be behind.
        EXPECT_GE(prefs.GetInt("count"), announced);
        for (int entry = 0; entry < 20; ++entry)
            ASSERT_EQ(std::stoi(prefs.GetString(std::to_string(entry))), prefs.GetInt("count"));
    }
    EXPECT_THAT(m_log, ElementsAre());
}

TEST_F(PrefsTest, SetsADamagedStoreAsideAndCarriesOnFromTheSpare)
{
    // The temporary saves as it is destroyed at the end of the statement. The long record also
    // makes the file reach beyond byte 4096, where the last kind of damage begins.
    Prefs(m_folder.Path()).SetString("record", std::string(20'000, 'r'));
    const std::string good = ReadFile(m_folder / "prefs.db").value();
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(4096, 8192, 8192, 'x')};
    int number = 0;
    for (const std::string& damaged : damages)
    {
        // A new number before each damage proves that the spare holds the latest save and not just
        // some earlier one.
        Prefs(m_folder.Path()).SetInt("coins", ++number);
        WriteFile(m_folder / "prefs.db", damaged);
        EXPECT_EQ(Prefs(m_folder.Path()).GetInt("coins"), number);
    }
    // The files set aside are numbered from 1 in the order of the damage and must keep the damaged
    // bytes as they were.
    for (; number > 0; --number)
        EXPECT_TRUE(ReadFile(m_folder / fmt::format("prefs.db.damaged-{}", number)) == damages[number - 1]);

    // Only the spare is damaged now, so the main file has to serve, and must have got the long
    // record back.
    WriteFile(m_folder / "prefs.spare.db", "the spare is damaged too");
    EXPECT_EQ(Prefs(m_folder.Path()).GetString("record").size(), 20'000u);
}

TEST_F(PrefsTest, ReportsAFullDiskOnceAndCatchesUp)
{
    Prefs prefs(m_folder.Path());
    prefs.SetString("record", std::string(200'000, 'r'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {64 << 10, usual.rlim_max};
    // By default this signal ends the process when a file would pass the limit. Ignored, it lets
    // the write fail with an error that Save can report. The limit is 65,536 bytes, less than the
    // record needs.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The second Save runs only because the first is refused, so the single log line below stands
    // for two refusals. The limit is lifted before any check, as those may write too.
    const bool saved = prefs.Save() || prefs.Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("not being saved")));
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(Prefs(m_folder.Path()).HasKey("record"));
}

TEST_F(PrefsTest, ARunOfRefusedSavesIsToldOnceAndTriedAgainUntilTheDiskHasRoom)
{
    Prefs prefs(m_folder.Path());
    std::vector<SaveFailure> told;
    prefs.SetFailureListener([&](const SaveFailure& failure) { told.push_back(failure); });
    SmallDisk& disk = Services::Install(std::make_unique<SmallDisk>(m_folder.Path(), 0));
    disk.Fill();

    prefs.SetString("record", std::string(100'000, 'r'));
    EXPECT_FALSE(prefs.Save());
    prefs.SetInt("level", 11);
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].cause, SaveFailure::Cause::DiskFull);
    EXPECT_EQ(told[0].folder, m_folder.Path());

    // There is room from here on, but no one calls Save: RunFrame has to do it once kRetrySeconds
    // have passed. Half a second short of that the failure still stands.
    disk.SetCapacity(disk.Used() + (1 << 20));
    prefs.RunFrame(Prefs::kRetrySeconds - 0.5f);
    EXPECT_TRUE(prefs.Failure());
    prefs.RunFrame(1);
    EXPECT_FALSE(prefs.Failure());
    EXPECT_EQ(Prefs(m_folder.Path()).GetInt("level"), 11);

    // The success in between ended the first run of refusals, so this one is news and is told
    // again.
    disk.Fill();
    prefs.SetString("record", std::string(200'000, 'R'));
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(told.size(), 2u);
    EXPECT_THAT(m_log,
                ElementsAre(HasSubstr("disk is full"), "progress is being saved again", HasSubstr("disk is full")));
}

// Another program holds the store's write lock until the end of the scope.
class LockHolder
{
public:
    explicit LockHolder(const std::filesystem::path& file)
    {
        sqlite3_open(file.c_str(), &m_database);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write.
        EXPECT_EQ(sqlite3_exec(m_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder()
    {
        sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_database);
    }
    // A copy would close the same connection a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    sqlite3* m_database = nullptr;
};

TEST_F(PrefsTest, ALockedStoreHoldsTheFirstRefusedSaveBrieflyAndTheRetriesNotAtAll)
{
    using Clock = std::chrono::steady_clock;
    Prefs prefs(m_folder.Path());
    std::vector<Clock::duration> took;
    // The times are kept in call order: the first refused save, the second, and the retry from
    // RunFrame.
    const auto timed = [&](const std::function<void()>& save) {
        const Clock::time_point start = Clock::now();
        save();
        took.push_back(Clock::now() - start);
    };
    {
        const LockHolder holder(m_folder / "prefs.db");
        prefs.SetInt("level", 11);
        timed([&] { EXPECT_FALSE(prefs.Save()); });
        prefs.SetInt("level", 12);
        timed([&] { EXPECT_FALSE(prefs.Save()); });
        timed([&] { prefs.RunFrame(Prefs::kRetrySeconds); });
        ASSERT_TRUE(prefs.Failure());
        EXPECT_EQ(prefs.Failure()->cause, SaveFailure::Cause::Locked);
    }
    // The lock is free again, and the retry alone has to save the later value, 12.
    prefs.RunFrame(Prefs::kRetrySeconds);

    EXPECT_FALSE(prefs.Failure());
    EXPECT_EQ(Prefs(m_folder.Path()).GetInt("level"), 12);
    EXPECT_LT(took[0], std::chrono::milliseconds(1000));
    EXPECT_LT(took[1], std::chrono::milliseconds(250));
    EXPECT_LT(took[2], std::chrono::milliseconds(250));
}

TEST_F(PrefsTest, NamesAFolderThatCannotBeUsed)
{
    // A plain file stands where a folder would have to be, so nothing can be created below it,
    // whatever rights the test runs with.
    WriteFile(m_folder / "file", "");
    const auto namesIt = testing::ThrowsMessage<std::runtime_error>(HasSubstr("file/below"));
    EXPECT_THAT([&] { Prefs prefs(m_folder / "file/below"); }, namesIt);
    EXPECT_THAT([&] { Device device(m_folder / "file/below"); }, namesIt);
}
} // namespace
