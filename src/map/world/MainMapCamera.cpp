/*
 * Turns a centre and zoom in map points into the scroll content's position and scale, and back.
 * The getters read the content itself, so a drag shows up at once. ZoomAndMoveTo sets a speed for
 * a timed move; Update advances it each frame and, when the time is up, jumps to the exact target.
 * Init must come before the setters and moves, which use the content without a check.
 */
#include "map/world/MainMapCamera.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "framework/scenes/Scene.h"

#include <utility>

using engine::Vec2;

namespace
{

// Unlike std::clamp, it allows for a map smaller than the view.
float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}

} // namespace

Vec2 MainMapCamera::MapPointOf(const engine::Node& node)
{
    const Vec2 position = node.AnchoredPosition();
    // Anchored y grows upwards: a node at (300, -200) stands at the map point (300, 200).
    return {position.x, -position.y};
}

void MainMapCamera::Init(const engine::ScrollViewRef& scrollPane)
{
    m_canvas = engine::Node::Find(Vantrel::Canvases::FullScreen);
    m_scrollPane = scrollPane;
    m_content = scrollPane->Content();
    m_isUpdateCamera = false;
}

// Measured from the canvas, since the main screen is not yet on it while it is being built.
Vec2 MainMapCamera::ViewSize() const
{
    return m_canvas && m_scrollPane ? m_canvas->Size() + m_scrollPane->GetNode().SizeDelta() : Vec2{};
}

float MainMapCamera::Scale() const
{
    return m_content ? m_content->LocalScale().x : 1;
}

void MainMapCamera::SetScale(float scale)
{
    m_content->SetUniformScale(scale);
}

float MainMapCamera::X() const
{
    return m_content ? (Width() / 2 - m_content->AnchoredPosition().x) / Scale() : 0;
}

void MainMapCamera::SetX(float x)
{
    const float travel = m_content->Size().x * Scale() - Width();
    // With a view 800 wide and a map of 2560 at scale 1, travel is 1760. An x of 100 asks for
    // position 300, which is held to 0, so X() then reads 400.
    m_content->SetAnchoredPosition({Clamp(Width() / 2 - Scale() * x, -travel, 0), m_content->AnchoredPosition().y});
}

float MainMapCamera::Y() const
{
    return m_content ? (m_content->AnchoredPosition().y + Height() / 2) / Scale() : 0;
}

void MainMapCamera::SetY(float y)
{
    const float travel = m_content->Size().y * Scale() - Height();
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, Clamp(Scale() * y - Height() / 2, 0, travel)});
}

void MainMapCamera::Look(Vec2 centre, float scale)
{
    // The scale goes first, as both setters work out position and travel from it.
    SetScale(scale);
    SetX(centre.x);
    SetY(centre.y);
}

void MainMapCamera::ZoomAndMoveTo(float time, float targetX, float targetY, float targetScale, engine::Action callback)
{
    if (time <= 0)
    {
        Look({targetX, targetY}, targetScale);
        if (callback)
            callback();
        return;
    }

    m_target = {targetX, targetY};
    m_targetScale = targetScale;
    m_targetTime = time;
    m_callback = std::move(callback);
    m_isUpdateCamera = true;
    m_time = 0;
    m_speed = (m_target - Position()) / time;
    m_speedScale = (targetScale - Scale()) / time;
    m_scrollPane->StopMovement();
}

void MainMapCamera::Update()
{
    if (!m_isUpdateCamera)
        return;

    const float delta = engine::Time::Delta();
    m_time += delta;
    if (m_time < m_targetTime)
    {
        Look(Position() + m_speed * delta, Scale() + m_speedScale * delta);
        return;
    }

    // Cleared before the callback runs, and the callback is taken out of its member, so that it
    // may itself start a new timed move.
    m_isUpdateCamera = false;
    ZoomAndMoveTo(0, m_target.x, m_target.y, m_targetScale, std::exchange(m_callback, {}));
}
