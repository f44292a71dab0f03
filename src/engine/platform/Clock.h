#pragma once

#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"

#include <atomic>
#include <functional>
#include <optional>

namespace engine
{

// The device's clock and time zone. They are the real ones until a test or the driver sets them.
class Clock : public Service<Clock>
{
public:
    // What a zone adds to UTC at a moment given in UTC.
    using ZoneRule = std::function<TimeSpan(DateTime utc)>;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }
    DateTime UtcNow() const;
    // Since 1970-01-01 00:00 UTC. Other threads may ask for this too, also while the clock is being advanced.
    std::int64_t UtcMilliseconds() const;

    TimeSpan UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    TimeSpan UtcOffsetAt(DateTime utc) const;
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffsetAt(utc); }

    // Stops the clock at that local time; only Advance moves it then. The zone is UTC unless one has been set.
    void Simulate(DateTime localTime);
    bool IsSimulated() const { return m_simulatedUtc.has_value(); }
    // Moves the clock, simulated or not; a negative amount sets it back.
    void Advance(double seconds);
    void SetZone(TimeSpan utcOffset);
    void SetZone(ZoneRule zone) { m_zone = std::move(zone); }

private:
    std::optional<DateTime> m_simulatedUtc;
    std::atomic<TimeSpan> m_advance;
    ZoneRule m_zone;
};

} // namespace engine
