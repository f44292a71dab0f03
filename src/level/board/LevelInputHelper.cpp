/*
 * Polls the pointer and the touches once a frame and hands presses, drags and pinches to
 * LevelManager. A press stores the start of a drag in pixels and in world units, and later moves
 * are measured from there. The pinch is tracked apart from the drag, by the last distance between
 * two fingers.
 */
#include "level/board/LevelInputHelper.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "level/LevelManager.h"
#include "level/replay/LevelReplayer.h"

#include <utility>

using namespace engine;

namespace
{

constexpr float kZoomPerPixel = 0.01f;

} // namespace

void LevelInputHelper::OnFrame()
{
    // A replayed touch comes at the same point of the frame as a real one, so it finds a moving board in the same pose.
    LevelReplayer::Instance().Update();

    const Input& input = Input::Instance();
    if (input.PointerWentDown())
        Press(input.PointerPosition());
    // A press and release within one frame still count as a tap, since Press has already run.
    if (input.PointerWentUp())
        m_isDrag = false;
    else if (m_isDrag && input.Touches().size() == 1)
        Drag(input.PointerPosition());
    Pinch();
}

void LevelInputHelper::OnZoomUpdated(float zoom)
{
    LevelManager::Instance().OnAutoZoom(zoom);
}

void LevelInputHelper::Press(Vec2 screenPos)
{
    m_lastMousePos = Camera::ScreenToWorld(screenPos);
    m_lastMouseScreenPos = screenPos;
    m_isDrag = true;
    LevelManager::Instance().OnMouseDown(m_lastMousePos);
}

void LevelInputHelper::Drag(Vec2 screenPos)
{
    // The exchange stores the new position and yields the old one, so a resting finger sends no
    // drag.
    if (std::exchange(m_lastMouseScreenPos, screenPos) == screenPos)
        return;
    const Vec2 world = Camera::ScreenToWorld(screenPos);
    LevelManager::Instance().OnMouseDrag(world - std::exchange(m_lastMousePos, world));
}

void LevelInputHelper::Pinch()
{
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (!touches.empty() && touches[0].IsOver())
        m_lastDis = 0;
    if (touches.size() < 2 || (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved))
        return;

    const float distance = (touches[0].position - touches[1].position).Length();
    // A product above 0 on an axis means that both fingers went the same way there, which is no
    // pinch: deltas (3,0) and (-2,0) give (-6,0) and pass.
    const Vec2 agreement = touches[0].delta * touches[1].delta;
    // The first frame of a pinch has no distance to compare with and just stores one. Later, going
    // from 200 to 230 pixels adds 0.3 to the zoom.
    if (m_lastDis > 0 && agreement.x <= 0 && agreement.y <= 0)
        LevelManager::Instance().OnMouseZoom((distance - m_lastDis) * kZoomPerPixel);
    m_lastDis = distance;
}
