#pragma once

#include "data/masking/SecretData.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Vantrel::inline Core
{

// A countdown in milliseconds, which the Watch advances from Start until Destroy or the timer's own end of life. Its
// owner may drop it at any time, even inside one of its callbacks.
class CountDownTimer final : public engine::Object
{
public:
    using Callback = std::function<void()>;

    explicit CountDownTimer(std::int64_t millisecondTime);

    // The update callback runs whenever time was taken off; the end callback follows it once none is left.
    void Start(Callback updateCallback, Callback endCallback);
    // Winds a started timer back, with its tick and its used and added totals.
    void ReStart();
    void Destroy();
    void Update(float deltaTime);

    void Pause() { m_isRunning = false; }
    void Resume() { m_isRunning = true; }
    // Frozen, whatever Pause and Resume say.
    bool IsDisabled() const { return m_isDisabled; }
    void SetIsDisabled(bool isDisabled) { m_isDisabled = isDisabled; }

    // Takes time off, also while paused or frozen.
    void ForwardTime(std::int64_t forwardTimeMS);
    // Gives time back. A timer that had run out stays stopped until Resume.
    void BackwardTime(std::int64_t backwardTimeMS);

    bool IsOver() const { return GetRemainingMilliseconds() == 0; }
    std::int64_t GetTotoalMilliseconds() const;
    std::int64_t GetTotalAddTime() const;
    std::int64_t GetRemainingMilliseconds() const;
    std::int64_t GetTotalUsedTime() const;
    // All the clock time the timer has seen, running or not: the time base of replays.
    std::int64_t GetTick() const { return m_tick; }

private:
    void Add(std::string_view key, std::int64_t milliseconds);
    void CheckTimeOver();

    SecretData m_data;
    bool m_isRunning = false;
    bool m_isDisabled = false;
    Callback m_updateCallback;
    Callback m_endCallback;
    std::int64_t m_tick = 0;
};

} // namespace Vantrel::inline Core
