#pragma once

#include "engine/scene/Component.h"

class MainMap;

// Sits on the root of the main screen and does its work of every frame: the lives, the prize wheel's button, the
// camera and the map. It also owns the zoom and the cover that keeps taps off while something moves.
class MainSceneUpdate final : public engine::Component
{
public:
    bool IsNew() const { return m_isNew; }
    void SetIsNew(bool isNew) { m_isNew = isNew; }

    // Fills the map around the player's next target and starts zooming in on it.
    void Init(MainMap& map);
    void StartZoom();
    // Flips the zoom on the way to that point of the map.
    void ZoomAndMoveTo(float time, float x, float y);

    // Jumps there, zoomed in.
    void LookAt(engine::Vec2 point);

    void OnFrame() override;

private:
    void RefreshLives();
    void RefreshZoomButton();
    void OnShowImgCover(bool isShown);
    void OnResetCamera(int level);

    bool m_isNew = false;
    bool m_isZoomIn = false;
    engine::Handle<MainMap> m_mainMap;
    engine::LabelRef m_txtHealth;
    engine::LabelRef m_txtHealthFullTime;
    engine::ImageRef m_imgZoom;
    engine::NodeRef m_imgCover;
    engine::NodeRef m_btnRoulette;
};
