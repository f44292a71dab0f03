#pragma once

#include "data/tables/AchievementData.h"
#include "framework/scenes/Pan.h"

// One place in the trophy room: the trophy, which tells what it was won for, or its silhouette beside the goal.
class TrophyItemCell final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/TrophyMenu/trophy_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const Achievement& achievement);
    void OnShowInfo();

private:
    bool IsDone() const;
    std::string Describe(std::string_view keyPrefix) const;

    Achievement m_achievement;
};
