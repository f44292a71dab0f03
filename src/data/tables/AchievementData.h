#pragma once

#include "engine/core/Services.h"

#include <string>
#include <string_view>
#include <vector>

enum class AchievementType
{
    CompleteLayout,
    TopRankAmongFriends,
    MatchTilesInTime,
    TopRankInLayouts,
    WinPoints,
    CollectStars,
    SendLives,
    SendGifts
};

struct Achievement
{
    std::string Id;
    AchievementType Type = AchievementType::CompleteLayout;
    std::vector<int> Params; // the target, and for MatchTilesInTime the seconds allowed
    std::string GooglePlayId;

    int Target() const { return Params.front(); }
};

// The definitions of the achievements, in table order.
class AchievementData : public engine::Service<AchievementData>
{
public:
    // A bad table throws TableError and leaves the definitions as they were.
    void LoadAll();

    const std::vector<Achievement>& Achievements() const { return m_achievements; }
    // Null for an id without a definition.
    const Achievement* GetAchievement(std::string_view id) const;
    std::vector<Achievement> GetAchievementByType(AchievementType type) const;

private:
    std::vector<Achievement> m_achievements;
};
