#pragma once

#include "framework/scenes/Popup.h"

// A friend ("firstName", and "url" for the picture) has beaten the player on "level"; this leads there.
class ChallengeReceivedScene final : public Vantrel::Popup
{
public:
    ChallengeReceivedScene();

    void Enter(const Vantrel::SceneData& data) override;
};
