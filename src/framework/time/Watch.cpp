#include "framework/time/Watch.h"

#include "engine/platform/Clock.h"
#include "framework/text/FormatText.h"
#include "framework/time/CountDownTimer.h"

#include <algorithm>

using engine::Clock;
using engine::DateTime;

namespace Vantrel::inline Core
{
namespace
{
// No server time lies beyond the calendar; the bound keeps a wild one from overflowing.
constexpr std::int64_t kLatestTimeStamp = DateTime::kMaxTicks / engine::TimeSpan::kTicksPerMillisecond;
} // namespace

Watch::Watch() : m_now(Clock::Instance().Now()) {}

void Watch::Reinit(std::int64_t serverTime)
{
    m_timeStamp = std::clamp(serverTime, std::int64_t{0}, kLatestTimeStamp);
    m_now = LongToDateTime(m_timeStamp);
}

void Watch::Update(float deltaTime)
{
    m_timeStamp += FrameMilliseconds(deltaTime);
    m_now = m_now.AddSeconds(deltaTime);

    std::erase_if(m_countDownTimers, [](const auto& timer) { return !timer; });
    // By position: a timer started by a callback is advanced in this same pass.
    for (std::size_t i = 0; i < m_countDownTimers.size(); ++i)
        if (CountDownTimer* timer = m_countDownTimers[i].Get())
            timer->Update(deltaTime);
}

void Watch::AddCountDownTimer(CountDownTimer* timer)
{
    if (std::ranges::find(m_countDownTimers, timer, &engine::Handle<CountDownTimer>::Get) == m_countDownTimers.end())
        m_countDownTimers.emplace_back(timer);
}

void Watch::RemoveCountDownTimer(CountDownTimer* timer)
{
    for (engine::Handle<CountDownTimer>& registered : m_countDownTimers)
        if (registered.Get() == timer)
            registered = nullptr;
}

std::int64_t Watch::GetRemainingTime(std::int64_t futureTime) const
{
    return futureTime > m_timeStamp ? futureTime - m_timeStamp : 0;
}

DateTime Watch::LongToDateTime(std::int64_t time)
{
    return Clock::Instance().ToLocal(DateTime::UnixEpoch().AddMilliseconds(time));
}

std::int64_t Watch::DateTimeToLong(DateTime datetime)
{
    return (Clock::Instance().ToUtc(datetime) - DateTime::UnixEpoch()).Ticks();
}

bool Watch::IsDayBeforeThisDay(DateTime dateTime)
{
    // The day is that of the moment, with the offset in force then: across a change of summer time, today's offset
    // would put a time near midnight into the day beside it.
    const Clock& clock = Clock::Instance();
    return clock.ToLocal(dateTime - clock.UtcOffset()) < clock.Today();
}

std::string Watch::GetFormattedTime(std::int64_t time)
{
    const std::int64_t seconds = time / 1000;
    return FormatText("{0:d2}:{1:d2}:{2:d2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string Watch::GetFormattedMinutesSeconds(std::int64_t time)
{
    const std::int64_t seconds = time / 1000;
    return FormatText("{0:d2}:{1:d2}", seconds / 60, seconds % 60);
}

} // namespace Vantrel::inline Core
