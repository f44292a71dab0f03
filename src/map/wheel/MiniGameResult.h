#pragma once

#include "framework/scenes/Popup.h"

// Names the prize that the wheel has given. Its button closes the wheel too.
class MiniGameResult final : public Vantrel::Popup
{
public:
    MiniGameResult();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    // The wheel frees the cache group that the two share.
    void DidOut() override { Hide(); }

    void OnClose();
};
