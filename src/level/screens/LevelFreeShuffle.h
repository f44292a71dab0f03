#pragma once

#include "level/screens/LevelPopup.h"

// Gives the level's one free reshuffle when no pair is free.
class LevelFreeShuffle final : public LevelPopup
{
public:
    LevelFreeShuffle();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

    // The reshuffle tutorial points at the button and presses it.
    engine::NodeRef GetBtnReshuffle() const { return Require("btn_reshuffle"); }
    void OnReshuffle();

private:
    engine::NodeRef m_pelmuk;
};
