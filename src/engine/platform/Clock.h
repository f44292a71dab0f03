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
    // What a zone adds to UTC at a moment given in UTC. An empty rule is the device's zone, which TZ may name.
    using ZoneRule = std::function<TimeSpan(DateTime utc)>;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }
    DateTime UtcNow() const;
    // Since 1970-01-01 00:00 UTC. Other threads may ask for this too, also while the clock is being advanced.
    std::int64_t UtcMilliseconds() const;

    TimeSpan UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    TimeSpan UtcOffsetAt(DateTime utc) const;
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffsetAt(utc); }
    // The moment that shows that local time; near a change of the offset, where a local hour is skipped or comes
    // twice, one of the moments nearby.
    DateTime ToUtc(DateTime local) const;

    // Stops the clock at that local time; only Advance moves it then. The zone is the one FixZone leaves.
    void Simulate(DateTime localTime);
    // Keeps the zone that has been set, or else the device's when TZ names one; otherwise the zone becomes UTC, so
    // that a simulated run does not depend on the machine it runs on.
    void FixZone();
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
