#pragma once

#include "engine/formats/Url.h"

#include <functional>
#include <string>

// How an HTTP transfer ended.
struct TransferResult
{
    enum class Outcome
    {
        Received,
        Failed, // no connection, or an error status
        TimedOut
    };

    Outcome outcome = Outcome::TimedOut;
    std::string body;
    std::string error; // empty exactly when the body was received
};

// HTTP transfers that are polled once per frame, on the frame driver. The handler runs exactly once, on a later
// frame. Time limits count frame time, so they stand still while the game is in the background.
namespace Transfer
{

using Handler = std::function<void(const TransferResult& result)>;

inline constexpr float kTimeLimitSeconds = 15;

void Post(const std::string& url, std::string body, Handler handler);
void PostForm(const std::string& url, const engine::FormFields& form, Handler handler);
// A download may take as long as it needs: its time limit starts again whenever more of it arrives.
void Download(const std::string& url, Handler handler);

} // namespace Transfer
