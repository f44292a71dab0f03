/*
 * Forwards lines to the engine's log behind two independent switches that sit together in one
 * service. Reading them copes with an absent service by taking both as off.
 */
#include "framework/Log.h"

#include "engine/core/Log.h"
#include "engine/formats/Strings.h"

namespace GameUtils
{
namespace
{
constexpr std::size_t kLongestLine = 81920;

struct LogSwitches
{
    bool log = false;
    bool logError = false;
};

// Destructors log too, when the switches may be gone.
LogSwitches CurrentSwitches()
{
    const LogSwitches* switches = engine::Services::Find<LogSwitches>();
    return switches ? *switches : LogSwitches();
}
} // namespace

bool EnableLog()
{
    return CurrentSwitches().log;
}

void SetEnableLog(bool enable)
{
    engine::Services::Get<LogSwitches>().log = enable;
}

bool EnableLogError()
{
    return CurrentSwitches().logError;
}

void SetEnableLogError(bool enable)
{
    engine::Services::Get<LogSwitches>().logError = enable;
}

void Log(std::string_view str)
{
    // The switch is tested first, so a disabled log skips the shortening. Error lines are passed
    // on at full length.
    if (EnableLog())
        engine::Log::Debug(engine::FirstUtf16Units(str, kLongestLine));
}

void LogError(std::string_view str)
{
    if (EnableLogError())
        engine::Log::Error(str);
}

} // namespace GameUtils
