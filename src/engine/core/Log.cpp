#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace engine
{
namespace
{
constexpr std::size_t kMaxFaultsKept = 100;
}

void Log::Debug(std::string_view line)
{
    Write(line);
}

void Log::Error(std::string_view line)
{
    Write(fmt::format("error: {}", line));
}

void Log::Fault(std::string_view description)
{
    if (Services::Exist())
    {
        std::vector<std::string>& faults = Instance().m_faults;
        if (faults.size() == kMaxFaultsKept)
            return;
        faults.emplace_back(description);
    }
    Write(fmt::format("fault: {}", description));
}

std::vector<std::string> Log::TakeFaults()
{
    return std::exchange(m_faults, {});
}

void Log::Write(std::string_view line)
{
    if (const Log* log = Services::Find<Log>(); log && log->m_sink)
        log->m_sink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
