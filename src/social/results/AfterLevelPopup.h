#pragma once

#include "framework/scenes/Popup.h"

// One of the popups that are queued after a won level. When it closes, the next one follows.
class AfterLevelPopup : public Vantrel::Popup
{
public:
    using Popup::Popup;

    void Enter(const Vantrel::SceneData& data) override;

protected:
    // Does nothing the second time, so that a late reply cannot skip the next popup.
    void CloseAndGoOn();
};
