#pragma once

#include "framework/scenes/Popup.h"

// Offers a player who is short of lives one life for watching a video.
class WatchVideoScene final : public Vantrel::Popup
{
public:
    WatchVideoScene();

    void Create() override;

private:
    void OnClose();
    void OnWatch();
};
