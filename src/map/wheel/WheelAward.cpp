/*
 * Builds the picture of a wheel prize out of its type and amount.
 */
#include "map/wheel/WheelAward.h"

#include "data/records/PlayerBaseInfo.h"
#include "engine/ui/Label.h"
#include "framework/scenes/Scene.h"

bool WheelAward::IsReshuffle() const
{
    return type == PlayerBaseInfo::kReshuffleAward;
}

void WheelAward::ShowOn(Vantrel::Scene& scene, const engine::NodeRef& holder) const
{
    // Every type but the reshuffle gets the time icon; both moulds need a txt_amount label.
    const engine::NodeRef icon =
        scene.InstantiateMould(holder, IsReshuffle() ? "UI/MiniGame/reshuffle_icon" : "UI/MiniGame/time_icon");
    icon->Require<engine::Label>("txt_amount")->SetText(std::to_string(amount));
}
