#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

// The view onto the world map: the scroll view's position and scale, as a centre and a zoom. Map points count from the
// map's top left, with y growing downwards. The player drags the scroll view itself, and the camera just reads it.
class MainMapCamera : public engine::Service<MainMapCamera>
{
public:
    static constexpr float kZoomedOut = 1;
    static constexpr float kZoomedIn = 1.5f;
    static constexpr float kGlideSeconds = 0.5f;

    // Where a node that is anchored to the map's top left stands.
    static engine::Vec2 MapPointOf(const engine::Node& node);

    void Init(const engine::ScrollViewRef& scrollPane);

    // Of the view, in canvas units.
    float Width() const { return ViewSize().x; }
    float Height() const { return ViewSize().y; }

    // Changing the zoom leaves the position uncorrected: set the centre afterwards.
    float Scale() const;
    void SetScale(float scale);
    // The setters never show anything beyond the map's edges.
    float X() const;
    void SetX(float x);
    float Y() const;
    void SetY(float y);
    engine::Vec2 Position() const { return {X(), Y()}; }
    // What would be seen from that centre at the present zoom.
    engine::Rect ViewAt(engine::Vec2 centre) const { return engine::Rect::Around(centre, ViewSize() / Scale()); }

    // With a time of 0 it jumps and calls back at once. A timed move replaces a running one, whose callback is dropped.
    void ZoomAndMoveTo(float time, float targetX, float targetY, float targetScale, engine::Action callback = {});
    void Update();

private:
    engine::Vec2 ViewSize() const;
    void Look(engine::Vec2 centre, float scale);

    float m_targetTime = 0;
    engine::Vec2 m_target;
    float m_targetScale = 1;
    bool m_isUpdateCamera = false;
    engine::Action m_callback;
    float m_time = 0;
    engine::Vec2 m_speed;
    float m_speedScale = 0;
    engine::NodeRef m_canvas;
    engine::ScrollViewRef m_scrollPane;
    engine::NodeRef m_content;
};
