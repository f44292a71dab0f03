/*
 * Moves its node a step each frame until the time set by MoveTo has run out.
 */
#include "social/ranking/RankingCellUpdate.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

void RankingCellUpdate::MoveTo(engine::Vec2 targetPosition, float time)
{
    m_targetPosition = targetPosition;
    m_time = time;
    if (time > 0)
        m_speed = (targetPosition - GetNode().LocalPosition()) / time;
}

void RankingCellUpdate::OnFrame()
{
    if (m_time <= 0)
        return;

    engine::Node& row = GetNode();
    m_time -= engine::Time::Delta();
    // The last step lands on the target itself, so uneven frames leave no error.
    row.SetLocalPosition(m_time > 0 ? row.LocalPosition() + m_speed * engine::Time::Delta() : m_targetPosition);
}
