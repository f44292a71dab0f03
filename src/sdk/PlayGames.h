/*
 * Puts the play-games service behind an abstract class, so that callers depend on no particular
 * implementation. Signing in and reporting hand over a handler and return; success or failure is
 * known only once it runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdk
{

// The play-games service. Results arrive later, on the main thread.
class PlayGames
{
public:
    using ResultHandler = std::function<void(bool success)>;

    virtual ~PlayGames() = default;

    virtual void Activate(bool debugLogging) = 0;
    virtual void Authenticate(ResultHandler onResult) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, ResultHandler onResult) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultHandler onResult) = 0;
};

} // namespace sdk
