/*
 * Tells the time as a base plus an offset: the base is the system's UTC time or a fixed simulated
 * moment, and the offset is what Advance has added up. Local time is derived from that through the
 * zone rule, or through the system's zone while no rule is set.
 */
#include "engine/platform/Clock.h"

#include <cstdlib>
#include <ctime>

namespace engine
{
namespace
{
constexpr std::int64_t kNanosecondsPerTick = 100;

DateTime SystemUtcNow()
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return DateTime::UnixEpoch().AddTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick);
}

TimeSpan SystemUtcOffsetAt(DateTime utc)
{
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}
} // namespace

DateTime Clock::UtcNow() const
{
    return (m_simulatedUtc ? *m_simulatedUtc : SystemUtcNow()) + m_advance.load();
}

std::int64_t Clock::UtcMilliseconds() const
{
    return (UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) const
{
    return m_zone ? m_zone(utc) : SystemUtcOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) const
{
    // The first lookup has to treat the local time as if it were UTC; the second uses the
    // corrected moment. At a constant +2 h, 12:00 gives 10:00 both times, and only near a change
    // of offset can the two differ.
    const DateTime roughUtc = local - UtcOffsetAt(local);
    return local - UtcOffsetAt(roughUtc);
}

void Clock::Simulate(DateTime localTime)
{
    // Has to come before ToUtc, which reads the zone settled here.
    FixZone();
    m_simulatedUtc = ToUtc(localTime);
    m_advance = TimeSpan();
}

void Clock::FixZone()
{
    const char* named = std::getenv("TZ");
    if (!m_zone && (!named || *named == '\0'))
        SetZone(TimeSpan());
}

void Clock::Advance(double seconds)
{
    m_advance = m_advance.load() + TimeSpan::FromSeconds(seconds);
}

void Clock::SetZone(TimeSpan utcOffset)
{
    m_zone = [utcOffset](DateTime) { return utcOffset; };
}

} // namespace engine
