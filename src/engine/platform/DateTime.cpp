/*
 * Converts between tick counts and calendar fields or text, leaving the calendar arithmetic to
 * std::chrono. Amounts are clamped before they are scaled or added, and the DateTime constructor
 * then cuts the sum to the calendar.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine
{
namespace
{
namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    // The division drops the time of day. A DateTime's ticks are never negative, so it rounds
    // down.
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}
} // namespace

TimeSpan TimeSpan::FromMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t kLimit = DateTime::kMaxTicks / kTicksPerMillisecond;
    // Clamping before the multiplication keeps the product within 64 bits.
    return TimeSpan(std::clamp(milliseconds, -kLimit, kLimit) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
    // NaN is caught first, because clamp would hand it on to llround, which has no meaningful
    // result for it.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month runs on into the next month, and hours, minutes and seconds
    // past their range carry over likewise.
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    *this = AddDays(days.count()).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::string full(text);
    if (full.find(' ') == std::string::npos)
        full += " 00:00:00";
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(full.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        return std::nullopt;

    // A field out of range spills into the next, and then the text reads differently.
    const DateTime parsed(year, month, day, hour, minute, second);
    // "2026-02-30" becomes 2 March, prints as "2026-03-02 00:00:00" and is rejected. So is
    // "2026-3-1", because ToString pads with zeros.
    return parsed.ToString() == full ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Neither operand exceeds kMaxTicks in size, so the sum stays below 6.4e18 and fits in 64
    // bits.
    return DateTime(m_ticks + std::clamp(ticks, -kMaxTicks, kMaxTicks));
}

} // namespace engine
