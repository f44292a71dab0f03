#pragma once

#include "framework/scenes/Popup.h"

// The settings: the switches of music and sound, the help page, and the id by which support knows the player.
class SettingScene final : public Vantrel::Popup
{
public:
    SettingScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    static void OnHelp();
    void OnClose() { Close(); }
};
