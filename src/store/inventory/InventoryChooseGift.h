#pragma once

#include "framework/scenes/Popup.h"

// The choice of which gift to send to friends.
class InventoryChooseGift final : public Vantrel::Popup
{
public:
    // Opens the friend picker for that gift, once the player is connected.
    static void PickFriendsFor(std::string_view itemId);

    InventoryChooseGift();

    void Create() override;
    // Its cache group is the inventory's to free.
    void DidOut() override { Hide(); }
};
