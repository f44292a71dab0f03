#pragma once

#include "framework/scenes/Popup.h"

// A message with one button, which closes the box and then runs "confirmCallback".
class MessageBox final : public Vantrel::Popup
{
public:
    MessageBox();

    void Enter(const Vantrel::SceneData& data) override;
};

// A question. Cancelling closes the box; confirming leaves that to "confirmCallback".
class MessageBoxTwoButton final : public Vantrel::Popup
{
public:
    MessageBoxTwoButton();

    void Enter(const Vantrel::SceneData& data) override;
};
