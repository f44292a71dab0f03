#pragma once

#include "framework/scenes/Popup.h"

// Asks a guest to connect to their friends, and names the coins that the server gives for it. "connectCallback", when
// given, is what they wanted to do.
class FacebookConnectScene final : public Vantrel::Popup
{
public:
    FacebookConnectScene();

    void Enter(const Vantrel::SceneData& data) override;

private:
    void OnConnect(const engine::Action& connectCallback);
};
