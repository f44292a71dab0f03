#pragma once

#include "engine/scene/Component.h"

// Moves a leaderboard row to its new place, at an even speed.
class RankingCellUpdate final : public engine::Component
{
public:
    void MoveTo(engine::Vec2 targetPosition, float time);

    void OnFrame() override;

private:
    engine::Vec2 m_targetPosition;
    engine::Vec2 m_speed;
    float m_time = 0;
};
