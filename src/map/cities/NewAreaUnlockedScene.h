#pragma once

#include "framework/scenes/Popup.h"

// Welcomes the player to a city that has just opened. When it closes, the map reveals the city's first level.
//
// Data: "city" (int).
class NewAreaUnlockedScene final : public Vantrel::Popup
{
public:
    NewAreaUnlockedScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void Share();
    void OnClose();

    int m_city = 0;
};
