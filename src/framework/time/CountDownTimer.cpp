/*
 * Counts milliseconds down and reports through two callbacks. Start fills the remaining time,
 * registers the timer with Watch and stores the callbacks; Update and ForwardTime then reduce that
 * time and both end in CheckTimeOver. The amounts live in m_data under string keys.
 */
#include "framework/time/CountDownTimer.h"

#include "framework/time/Watch.h"

namespace Vantrel::inline Core
{
namespace
{
constexpr std::string_view kTotal = "m_totoalMilliseconds";
constexpr std::string_view kRemaining = "m_remainingMilliseconds";
constexpr std::string_view kUsed = "m_totoalUsedTime";
constexpr std::string_view kAdded = "m_totoalAddTime";

// By value: the callback may destroy the timer, or give it other callbacks.
void Run(CountDownTimer::Callback callback)
{
    if (callback)
        callback();
}
} // namespace

CountDownTimer::CountDownTimer(std::int64_t millisecondTime)
{
    m_data.Set(kTotal, millisecondTime);
    m_data.Set(kUsed, 0);
    m_data.Set(kAdded, 0);
}

void CountDownTimer::Start(Callback updateCallback, Callback endCallback)
{
    m_data.RawSet(kRemaining, m_data.RawGet(kTotal));
    m_isRunning = true;
    Watch::Instance().AddCountDownTimer(this);
    m_updateCallback = std::move(updateCallback);
    m_endCallback = std::move(endCallback);
}

void CountDownTimer::ReStart()
{
    // Keeps the callbacks and does not register with Watch, so it relies on an earlier Start.
    m_data.RawSet(kRemaining, m_data.RawGet(kTotal));
    m_data.Set(kUsed, 0);
    m_data.Set(kAdded, 0);
    m_tick = 0;
    m_isRunning = true;
}

void CountDownTimer::Destroy()
{
    // Find is used because the Watch may be gone by now, and then there is nothing to leave.
    if (Watch* watch = engine::Services::Find<Watch>())
        watch->RemoveCountDownTimer(this);
}

void CountDownTimer::Update(float deltaTime)
{
    const std::int64_t elapsed = Watch::FrameMilliseconds(deltaTime);
    // The tick advances even while the timer is disabled or stopped.
    m_tick += elapsed;
    if (m_isDisabled || !m_isRunning || GetRemainingMilliseconds() <= 0)
        return;
    Add(kRemaining, -elapsed);
    Add(kUsed, elapsed);
    CheckTimeOver();
}

void CountDownTimer::ForwardTime(std::int64_t forwardTimeMS)
{
    if (GetRemainingMilliseconds() <= 0)
        return;
    // Skipped time does not count as used: 10000 less an update of 3000 and a skip of 2000 leaves
    // 5000, with 3000 used.
    Add(kRemaining, -forwardTimeMS);
    CheckTimeOver();
}

void CountDownTimer::BackwardTime(std::int64_t backwardTimeMS)
{
    // Does not set a finished timer running again.
    Add(kRemaining, backwardTimeMS);
    Add(kAdded, backwardTimeMS);
}

std::int64_t CountDownTimer::GetTotoalMilliseconds() const
{
    return m_data.Get(kTotal);
}

std::int64_t CountDownTimer::GetTotalAddTime() const
{
    return m_data.Get(kAdded);
}

std::int64_t CountDownTimer::GetRemainingMilliseconds() const
{
    return m_data.Get(kRemaining);
}

std::int64_t CountDownTimer::GetTotalUsedTime() const
{
    return m_data.Get(kUsed);
}

void CountDownTimer::Add(std::string_view key, std::int64_t milliseconds)
{
    m_data.Set(key, m_data.Get(key) + milliseconds);
}

void CountDownTimer::CheckTimeOver()
{
    const bool hasRunOut = GetRemainingMilliseconds() <= 0;
    if (hasRunOut)
    {
        // An overshoot is cut to zero: 500 left less 800 gives -300, stored as 0.
        m_data.Set(kRemaining, 0);
        m_isRunning = false;
    }

    // The state is settled before the callbacks run. The update callback may destroy the timer,
    // which empties this handle, and then m_endCallback must not be touched.
    const engine::Handle<CountDownTimer> self = this;
    Run(m_updateCallback);
    if (hasRunOut && self)
        Run(m_endCallback);
}

} // namespace Vantrel::inline Core
