#pragma once

#include "framework/scenes/Popup.h"

// Says that there are too few coins, and leads to the coin store.
class CoinsNotEnoughBox final : public Vantrel::Popup
{
public:
    CoinsNotEnoughBox();

    void Create() override;
};
