#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

// Reads the fingers every frame, on the board's root: a press is a tap, one finger moves the board, two pinch it.
// The level controller decides whether any of it counts.
class LevelInputHelper final : public engine::Component
{
public:
    void OnFrame() override;

    // A step of the zoom button's way back.
    void OnZoomUpdated(float zoom);

private:
    void Press(engine::Vec2 screenPos);
    void Drag(engine::Vec2 screenPos);
    void Pinch();

    bool m_isDrag = false;
    engine::Vec2 m_lastMousePos;       // world
    engine::Vec2 m_lastMouseScreenPos; // pixels
    float m_lastDis = 0;               // pixels between two fingers; 0 without a pinch
};
