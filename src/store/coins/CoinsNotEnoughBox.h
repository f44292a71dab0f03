#pragma once

#include "framework/scenes/Popup.h"

// Says that the coins do not reach, and leads to the coin store.
class CoinsNotEnoughBox final : public Vantrel::Popup
{
public:
    CoinsNotEnoughBox();

    void Create() override;
};
