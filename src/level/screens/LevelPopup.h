#pragma once

#include "framework/scenes/Popup.h"

// A popup that interrupts a level. It stays cached as long as the in-level screen, and is freed with it.
class LevelPopup : public Vantrel::Popup
{
public:
    explicit LevelPopup(std::string mouldPath);

    void DidOut() override;

protected:
    // Plays the popup out while it still holds the level, then closes it and acts.
    void LeaveThen(engine::Action outcome);

private:
    engine::Action m_outcome;
};
