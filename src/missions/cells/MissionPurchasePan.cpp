/*
 * Adds the coin views to a mission cell: their prices, their buttons and the way back from them.
 * The buttons hand the slot's index to the purchase functions and do not touch the slot
 * themselves.
 */
#include "missions/cells/MissionPurchasePan.h"

#include "engine/ui/Widgets.h"
#include "missions/MissionInfo.h"
#include "missions/MissionPurchases.h"
#include "missions/MissionTexts.h"

void MissionPurchasePan::OnStateMission()
{
    MissionSlotPan::OnStateMission();
    Require<engine::Slider>("slider_mission_percent")->SetValue(Mission().ProgressShare());
}

// Needs CreateCell to have run, since it uses the slot's index and the nodes of the mould.
void MissionPurchasePan::BindPurchaseViews()
{
    SetText("txt_reward_name", MissionTexts::RewardName(Index()));
    SetText("txt_reward_name_finish", MissionTexts::RewardName(Index()));

    SetPrice("txt_finish_coins", ConsumeConst::MissionFinishCoinsId);
    SetAction("btn_finish", [this] { MissionPurchases::FinishMission(Index()); });
    // Closing runs the full state handler of the actual cell, so progress made behind the detail
    // view shows at once.
    SetAction("btn_close_mission_detail", [this] { OnStateMission(); });

    SetPrice("txt_cooldown_finish", ConsumeConst::MissionFinishCoolDownCoinsId);
    SetAction("btn_cooldown_detail", [this] { OnStateCooldownDetail(); });
    SetAction("btn_cooldown_finish", [this] { MissionPurchases::EndCooldown(Index()); });
    SetAction("btn_close_cooldown_detail", [this] { OnStateCooldown(); });
}

void MissionPurchasePan::SetPrice(std::string_view labelName, std::string_view consumeId) const
{
    const std::optional<int> price = MissionPurchases::Price(consumeId, Index());
    // Without a price the label stays empty, and a tap on its button spends nothing, as the
    // payment looks up the same row.
    SetText(labelName, price ? std::to_string(*price) : "");
}
