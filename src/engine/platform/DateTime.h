/*
 * Represents moments and lengths of time as 64-bit counts of 100 ns ticks, so that comparing and
 * subtracting are plain integer operations. The double-based factories and Add methods all funnel
 * into TimeSpan::FromSeconds, and adding a span to a moment goes through AddTicks. A moment is cut
 * to its range whenever it is built from ticks, while a span keeps its sign and whatever ticks its
 * constructor is given.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// A length of time, in ticks of 100 ns.
class TimeSpan
{
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Keeps the ticks as given; only the From methods cut an amount to the calendar's length.
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    // Amounts beyond the length of the calendar are cut to it.
    static TimeSpan FromMilliseconds(std::int64_t milliseconds);
    // NaN gives an empty span. Fractions are rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }

    // The fields of "days, hh:mm:ss".
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    // Division and remainder both round towards zero, so a negative span has negative fields: -90
    // minutes gives Hours() -1 and Minutes() -30.
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

// A date and time of day without a zone, in ticks since 0001-01-01 00:00. It stays within the years 1 to 9999, so
// arithmetic on times from a save or a server cannot overflow.
class DateTime
{
public:
    // The last tick of 9999-12-31: 3,652,059 days of 864,000,000,000 ticks, less one.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks out of range become the first or the last moment instead of failing, so subtracting a
    // day from 0001-01-01 leaves it unchanged.
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // 719,162 days after 0001-01-01, in ticks.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    // Reads "2026-03-01 12:00:00" or "2026-03-01".
    static std::optional<DateTime> Parse(std::string_view text);
    // Parts of a second are dropped, so parsing the text again can give a slightly earlier moment.
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    // The ticks are never negative, so this lies from zero up to just under 24 hours, and Hour,
    // Minute and Second stay in their usual ranges.
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(std::int64_t amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    // A day is exactly 24 hours here, as the type knows no zone and no change of offset.
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    // Negative when the other moment is later. Both lie in the calendar's range, so the difference
    // cannot overflow.
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_ticks = 0;
};

} // namespace engine
