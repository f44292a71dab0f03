/*
 * Puts the play-games service behind calls that do nothing, or answer false, where the platform
 * has none. The service is looked up anew at each call, and reports are sent only while it says
 * that the player is signed in, so one made earlier is dropped, not queued.
 */
#include "online/device/SocialManager.h"

#include "framework/Log.h"
#include "online/net/Callbacks.h"
#include "sdk/PlayGames.h"

#include <fmt/format.h>

namespace
{

// Null on a platform without the service.
sdk::PlayGames* PlayGames()
{
    return engine::Services::Find<sdk::PlayGames>();
}

bool IsSignedIn()
{
    return PlayGames() && PlayGames()->IsAuthenticated();
}

// The handler keeps a view, not a copy, so the subject must outlive the reply; string literals do.
sdk::PlayGames::ResultHandler LogReport(std::string_view subject)
{
    return
        [subject](bool success) { GameUtils::Log(fmt::format("google play report {} success: {}", subject, success)); };
}

} // namespace

SocialManager::SocialManager()
{
    if (auto* playGames = PlayGames())
        playGames->Activate(true);
}

void SocialManager::SignIn(std::function<void(bool)> callback)
{
    const auto onResult = [callback](bool success) {
        GameUtils::Log(fmt::format("social sign in success: {}", success));
        CallIfSet(callback, success);
    };
    if (auto* playGames = PlayGames())
        playGames->Authenticate(onResult);
    else
        onResult(false);
}

void SocialManager::ReportProgress(const std::string& achievementId, int count)
{
    if (IsSignedIn())
        PlayGames()->ReportProgress(achievementId, count, LogReport("progress"));
}

void SocialManager::ReportScore(const std::string& leaderboardId, std::int64_t score)
{
    if (IsSignedIn())
        PlayGames()->ReportScore(leaderboardId, score, LogReport("score"));
}
