/*
 * Runs the game's services for the length of one test. The constructor calls Start and the
 * destructor calls Stop, while Restart does both in the opposite order. The preferences folder
 * belongs to the fixture and not to the services, so saved entries pass from one run to the next.
 */
#include "support/AccountTest.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/tables/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"

#include <gmock/gmock.h>

using namespace engine;

AccountTest::AccountTest()
{
    Start(DateTime(2026, 3, 1, 12));
}

AccountTest::~AccountTest()
{
    Stop();
}

void AccountTest::Restart()
{
    // The same moment, also where the zone has changed meanwhile or the local hour comes twice.
    const DateTime now = Now();
    const DateTime utcNow = Clock::Instance().UtcNow();
    Stop();
    Start(now);
    // If the zone went from UTC+1 to UTC+3, noon was 11:00 UTC and is now 9:00, so this waits 7200
    // seconds.
    Wait((utcNow - Clock::Instance().UtcNow()).TotalSeconds());
}

void AccountTest::Wait(double seconds)
{
    Clock::Instance().Advance(seconds);
}

DateTime AccountTest::Now()
{
    return Clock::Instance().Now();
}

void AccountTest::ReachLevel(int level)
{
    CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(level);
    CurrentAccount().mCityUnlockInfo().SetCityUnlocked(DataMgr::Instance().Level(level).city);
}

Json AccountTest::Parse(std::string_view text)
{
    return Json::Parse(text).value();
}

std::string AccountTest::OnDisk(std::string_view key) const
{
    return Prefs(m_prefsFolder.Path()).GetString(key);
}

void AccountTest::Start(DateTime now)
{
    m_services.emplace();
    Log::Instance();
    Clock::Instance().Simulate(now);
    Random::Instance().Seed(1);
    Services::Install(std::make_unique<Prefs>(m_prefsFolder.Path()));
    EXPECT_TRUE(DataMgr::Instance().LoadAll()) << DataMgr::Instance().LoadError();
}

void AccountTest::Stop()
{
    // Retired objects go first so that faults logged on their release are still counted, and the
    // log is read before the services end.
    ReleaseRetiredObjects();
    EXPECT_THAT(Log::Instance().TakeFaults(), testing::IsEmpty());
    m_services.reset();
}
