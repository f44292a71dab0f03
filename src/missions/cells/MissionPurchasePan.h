#pragma once

#include "missions/cells/MissionSlotPan.h"

// A cell that also sells: behind the progress lies a view that finishes the mission for coins, and behind the cooldown
// one that ends it. Both give way at the slot's next change.
class MissionPurchasePan : public MissionSlotPan
{
public:
    void OnStateMission() override;
    void OnStateMissionDetail() { ShowOnly("pan_mission_detail"); }
    virtual void OnStateCooldownDetail() { ShowOnly("pan_mission_cooldown_detail"); }

protected:
    // Everything but the plus button, which each cell binds itself.
    void BindPurchaseViews();
    void SetPrice(std::string_view labelName, std::string_view consumeId) const;
};
