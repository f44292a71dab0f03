/*
 * Checks the framework's small helpers, mostly against exact values: random draws, log, text
 * patterns, table cells, device and platform queries, LZMA frames, settings, watch and timers.
 * Each test runs on a fixture that holds the engine's services, while the helpers keep their state
 * behind singletons or free functions. Statements in a test therefore depend on those above them:
 * a seed, a simulated clock or an earlier frame decides what later expectations see. The timers
 * move when the watch is updated.
 */
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "framework/Log.h"
#include "framework/LzmaFrame.h"
#include "framework/Platform.h"
#include "framework/Settings.h"
#include "framework/TableCells.h"
#include "framework/random/GameRandom.h"
#include "framework/text/FormatText.h"
#include "framework/time/CountDownTimer.h"
#include "framework/time/Watch.h"
#include "support/Command.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{
using namespace GameUtils;
using namespace Vantrel;
using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;

// 16.6 ms, not a whole number. Timers count 16 per frame, so two frames make 32 and not 33.
constexpr float kFrame = 0.0166f;

class UtilitiesTest : public testing::Test
{
protected:
    engine::Services m_services;
};

std::vector<int> Draw(int count, int max)
{
    std::vector<int> values;
    while (count-- > 0)
        values.push_back(RandomRange(0, max));
    return values;
}

TEST_F(UtilitiesTest, TheGeneratorGivesTheValuesThatReplaysRelyOn)
{
    EXPECT_THAT(Draw(5, 10), ElementsAre(6, 6, 6, 0, 8));
    RandomSeed(636800000000000000);
    EXPECT_THAT(Draw(3, 100), ElementsAre(11, 57, 72));
    RandomSeed(573343198660706);
    RandomSeed(-5);
    EXPECT_THAT(Draw(3, 100), ElementsAre(87, 69, 17));

    // From here the numbers hold for this exact run of calls after the seed; adding or moving one
    // that draws can change those below it.
    RandomSeed(7788);
    GetRandomSequenceForDebug(9);
    EXPECT_THAT(GetRandomListFromList<int>({1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(GetRandomSequence(1), ElementsAre(0));
    EXPECT_THAT(GetRandomSequence(5), ElementsAre(1, 3, 0, 4, 2));
    EXPECT_EQ(RandomRange(0, INT32_MAX), 1701233508);
}

TEST_F(UtilitiesTest, TheLogIsSwitchedAndCutBetweenCharacters)
{
    std::vector<std::string> lines;
    engine::Log::Instance().SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Log("unheard");
    SetEnableLog(true);
    LogError("unheard");
    // 81,919 letters and one é are 81,920 characters but 81,921 bytes in UTF-8. The z goes over
    // the limit and is cut, while the é stays whole.
    const std::string kept = std::string(81919, 'a') + "é";
    Log(kept + "z");
    EXPECT_TRUE(lines == std::vector{kept});
}

TEST_F(UtilitiesTest, PatternsAreFilledAndNeverThrow)
{
    EXPECT_EQ(FormatText("{1:d2}:{0} {2:d3} {3} {3:f2} {{0}}", "é", 5, -7, 0.1f), "05:é -007 0.1 0.10 {0}");
    // What cannot be filled stays as written: an index past the arguments, a name, an empty or
    // unclosed brace. A number format on a string is ignored, and braces inside an argument are
    // not filled again.
    EXPECT_EQ(FormatText("{1} {x} {} } {0:d2} {0", "{0}"), "{1} {x} {} } {0} {0");
}

TEST_F(UtilitiesTest, TableCellsBecomeJson)
{
    EXPECT_EQ(GetArrayJsonData<int>("3,-1,7").Dump(), "[3,-1,7]");
    EXPECT_EQ(GetArrayJsonData<std::string>("a,,b").Dump(), R"(["a","","b"])");
    EXPECT_EQ(GetDictJsonData<double>("b:1.5:x,a:2").Dump(), R"({"b":1.5,"a":2.0})");
    EXPECT_FALSE(IsValidJsonString(GetDictJsonData<int>("-1")));
    EXPECT_THROW(GetArrayJsonData<int>("1,2x"), engine::JsonError);
    EXPECT_THROW(GetDictJsonData<int>("a"), engine::JsonError);
}

TEST_F(UtilitiesTest, SevenInchesMakeAPad)
{
    // 5.6 by 4.2 inches has a diagonal of exactly 7, which already counts as a pad; one pixel less
    // in width gives about 6.99.
    engine::Device::Instance().SetScreen({.width = 560, .height = 420, .dpi = 100});
    EXPECT_EQ(GetDeviceType(), "pad");
    engine::Device::Instance().SetScreen({.width = 559, .height = 420, .dpi = 100});
    EXPECT_EQ(GetDeviceType(), "phone");
}

TEST_F(UtilitiesTest, ThePlatformNamesItselfAndItsCountry)
{
    engine::Device::Instance().SetPlatform(engine::Platform::Linux);
    EXPECT_EQ(Utils::GetPlatformName(), "others");
    engine::Device::Instance().SetPlatform(engine::Platform::Android);
    EXPECT_EQ(Utils::GetPlatformName(), "android");

    engine::Device::Instance().SetLocale("pt_BR.UTF-8");
    EXPECT_EQ(PlatfromUtils::GetCountry(), "BR");
    EXPECT_EQ(PlatfromUtils::GetSDKLevel(), 0) << "a desktop has no level of the mobile API";
}

TEST_F(UtilitiesTest, AStreamIsFramedAndUnframedFromWhereItStands)
{
    std::istringstream plain("skipped body");
    plain.ignore(8);
    const std::string frame = Utils::CompressLZMA(plain);
    // The first five bytes of the frame are the LZMA properties; the unpacked length follows, here
    // the 4 of "body".
    EXPECT_EQ(Utils::BytesToLong(frame.substr(5)), 4);

    std::istringstream framed("??" + frame);
    framed.ignore(2);
    EXPECT_EQ(Utils::DecompressLZMA(framed), "body");
}

TEST_F(UtilitiesTest, ASettingsFileOverridesSingleMembersOrNone)
{
    const TempDir folder;
    Settings& settings = Settings::Instance();
    const engine::Json defaults = settings.All();
    // The last two files start with a good appId, so an override that applied members before
    // checking them all would leave "1" behind.
    for (const char* bad : {"{", "[]", R"({"appId":"1","requestSalt":5})", R"({"appId":"1","saveKey":"00"})"})
    {
        WriteFile(folder / "mine.json", bad);
        EXPECT_THAT([&] { settings.OverrideFromFile(folder / "mine.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("mine.json")));
        EXPECT_EQ(settings.All(), defaults);
    }

    WriteFile(folder / "mine.json", R"({"appId":"7"})");
    settings.OverrideFromFile(folder / "mine.json");
    EXPECT_EQ(settings.All(), engine::Json(defaults).Set("appId", "7"));
}

TEST_F(UtilitiesTest, TheWatchFollowsTheServerAndDropsFractionsOfMilliseconds)
{
    engine::Clock& clock = engine::Clock::Instance();
    // The watch is set to a time in 2001, so it must get the 2 hours of that year: 01:46:40 UTC
    // becomes 03:46:40. The offset of 1970 would put it an hour off.
    clock.SetZone([](DateTime utc) { return TimeSpan::FromHours(utc.Year() == 1970 ? 1 : 2); });
    clock.Simulate(DateTime(2026, 7, 2, 0, 30));

    Watch& watch = Watch::Instance();
    watch.Reinit(1'000'000'000'000);
    const DateTime set = watch.Now();
    EXPECT_EQ(set.ToString(), "2001-09-09 03:46:40");
    watch.Update(kFrame);
    EXPECT_EQ(watch.TimeStamp(), 1'000'000'000'016);
    EXPECT_NEAR((watch.Now() - set).TotalMilliseconds(), 16.6, 0.001);

    EXPECT_EQ(Watch::DateTimeToLong(Watch::LongToDateTime(5)), 50'000);
    EXPECT_EQ(Watch::DateTimeToLong(set), 10'000'000'000'000'000);
    // The day comes from the simulated clock, not from the watch, which stands in 2001.
    EXPECT_TRUE(Watch::IsDayBeforeThisDay(DateTime(2026, 7, 1, 23, 59)));
    EXPECT_FALSE(Watch::IsDayBeforeThisDay(DateTime(2026, 7, 2)));
    EXPECT_EQ(Watch::GetFormattedMinutesSeconds(3'725'999), "62:05");
    EXPECT_EQ(Watch::GetFormattedTime(360'125'000), "100:02:05");
}

TEST_F(UtilitiesTest, ATimerEndsOnceAndCanBeGivenMoreTime)
{
    std::string calls;
    CountDownTimer timer(21);
    timer.Start([&] { calls += 'u'; }, [&] { calls += 'E'; });
    for (int frame = 0; frame < 3; ++frame)
        Watch::Instance().Update(kFrame);
    EXPECT_EQ(calls, "uuE");
    EXPECT_TRUE(timer.IsOver());

    timer.BackwardTime(1000);
    Watch::Instance().Update(kFrame);
    timer.Resume();
    timer.SetIsDisabled(true);
    Watch::Instance().Update(kFrame);
    // Neither the frame before Resume nor the disabled one uses up the added second, yet the tick
    // counts all five frames: 5 x 16 = 80.
    EXPECT_EQ(timer.GetRemainingMilliseconds(), 1000);
    EXPECT_EQ(timer.GetTick(), 80);

    // More than the 1000 left, so the timer ends at once, without a frame, and calls its end a
    // second time.
    timer.ForwardTime(1500);
    EXPECT_EQ(calls, "uuEuE");
    EXPECT_EQ(timer.GetTotalUsedTime(), 32);
    EXPECT_EQ(timer.GetTotalAddTime(), 1000);
}

TEST_F(UtilitiesTest, TimersThatGoDuringAFrameCostNoOtherTimerThatFrame)
{
    auto dropped = std::make_unique<CountDownTimer>(5);
    CountDownTimer stopped(100), last(100), late(100);
    // Deletes the timer inside its own callback. The frame's 16 ms exceed its 5, so the end would
    // be due at once and must not follow.
    dropped->Start([&] { dropped.reset(); }, [] { ADD_FAILURE() << "its owner has let it go"; });
    stopped.Start(
        [&] {
            stopped.Destroy();
            late.Start({}, {});
        },
        {});
    last.Start({}, {});

    Watch::Instance().Update(kFrame);
    Watch::Instance().Update(kFrame);
    // The stopped timer keeps the one frame it had; late, started during the first frame, is
    // counted in that frame too.
    EXPECT_THAT((std::vector{stopped.GetTick(), last.GetTick(), late.GetTick()}), ElementsAre(16, 32, 32));
}
} // namespace
