#pragma once

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::inline Core
{

class CountDownTimer;

// The game clock. The game server sets it with every reply and the frames move it on in between, so changing the
// device's clock does not affect it. It also drives the countdown timers.
class Watch : public engine::Service<Watch>
{
public:
    Watch();

    engine::DateTime Now() const { return m_now; }
    // Milliseconds since 1970 UTC; it counts from 0 until the first server reply.
    std::int64_t TimeStamp() const { return m_timeStamp; }

    void Reinit(std::int64_t serverTime);
    void Update(float deltaTime);

    void AddCountDownTimer(CountDownTimer* timer);
    void RemoveCountDownTimer(CountDownTimer* timer);

    // Milliseconds until then, at least 0.
    std::int64_t GetRemainingTime(std::int64_t futureTime) const;

    // A frame's whole milliseconds. The fraction is dropped every frame; replays depend on that.
    static std::int64_t FrameMilliseconds(float deltaTime) { return static_cast<std::int64_t>(deltaTime * 1000.0f); }

    // From milliseconds since 1970 UTC to the local time of that moment, with the offset in force then.
    static engine::DateTime LongToDateTime(std::int64_t time);
    // The way back, in ticks of 100 ns since 1970 UTC rather than milliseconds.
    static std::int64_t DateTimeToLong(engine::DateTime datetime);
    // Whether a local time at today's offset from UTC, as the records keep them, lies on an earlier local day than now
    // by the device's clock (not by Now).
    static bool IsDayBeforeThisDay(engine::DateTime dateTime);

    // Milliseconds as "hh:mm:ss" and as "mm:ss"; the first field takes all that is left over.
    static std::string GetFormattedTime(std::int64_t time);
    static std::string GetFormattedMinutesSeconds(std::int64_t time);

private:
    engine::DateTime m_now;
    std::int64_t m_timeStamp = 0;
    // A timer that goes leaves an empty handle until the next frame, so that the others keep their places.
    std::vector<engine::Handle<CountDownTimer>> m_countDownTimers;
};

} // namespace Vantrel::inline Core
