#pragma once

#include "engine/core/Services.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The engine's log, on standard error. It also keeps the faults of this run: mistakes in the program or its content
// (a missing node, a broken mould) that the game survives, and that fail any test which meets them.
class Log : public Service<Log>
{
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Debug(std::string_view line);
    static void Error(std::string_view line);
    static void Fault(std::string_view description);

    void SetSink(Sink sink) { m_sink = std::move(sink); }
    std::vector<std::string> TakeFaults();

private:
    static void Write(std::string_view line);

    Sink m_sink;
    std::vector<std::string> m_faults;
};

// Runs one callback of the game. An exception that escapes it is a fault, and the frame goes on.
template <class Callback>
void RunProtected(Callback&& callback)
{
    try
    {
        callback();
    }
    catch (const std::exception& error)
    {
        Log::Fault(error.what());
    }
}

} // namespace engine
