#pragma once

#include "engine/core/Services.h"

#include <cstdint>
#include <functional>
#include <string>

// Reports achievements and scores to the play-games service, while the player is signed in to it.
class SocialManager : public engine::Service<SocialManager>
{
public:
    SocialManager();

    void SignIn(std::function<void(bool success)> callback = {});
    void ReportProgress(const std::string& achievementId, int count);
    void ReportScore(const std::string& leaderboardId, std::int64_t score);
};
