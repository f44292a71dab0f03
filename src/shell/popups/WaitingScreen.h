#pragma once

#include "framework/scenes/Scene.h"

// Holds back taps while a request is under way. It shows only when the wait is long enough to notice.
class WaitingScreen final : public Vantrel::Scene
{
public:
    WaitingScreen() : Scene("global") {}

    void Create() override { CreateFromMould(Vantrel::Canvases::Popup, "UI/Common/waiting_screen"); }
};
