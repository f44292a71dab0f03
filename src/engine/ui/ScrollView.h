#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace engine
{

// A window onto its first child, the content, which a finger drags and flings and the wheel turns. The content
// never leaves the window; along an axis where it is the smaller, it stays at the left or the top.
class ScrollView final : public Widget
{
public:
    // Fires once in every frame in which the content has moved, with the normalized position.
    Signal<Vec2> ValueChanged;

    ScrollView(bool horizontal, bool vertical) : m_isHorizontal(horizontal), m_isVertical(vertical) {}

    bool IsHorizontal() const { return m_isHorizontal; }
    bool IsVertical() const { return m_isVertical; }
    NodeRef Content() const { return m_content; }

    // From 0 at the content's left and bottom to 1 at its right and top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement() { m_velocity = {}; }

    void OnCreate() override;
    void OnFrame() override;
    void OnActiveChange(bool) override { StopMovement(); }
    bool TakesTaps() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { m_lastDragPoint.reset(); }
    void OnWheel(float notches) override;

private:
    Rect ContentRect() const;
    Vec2 Travel() const;
    void Move(Vec2 offset);

    bool m_isHorizontal;
    bool m_isVertical;
    NodeRef m_content;
    Vec2 m_velocity;
    std::optional<Vec2> m_lastDragPoint;
    std::optional<Rect> m_reportedRect;
};

} // namespace engine
