/*
 * Shows the prize stored in the player's record as an icon, a name and an amount, and lets its
 * owner start or stop the badge's animation.
 */
#include "map/wheel/MiniGamePrize.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"

using namespace engine;

NodeRef MiniGamePrize::Create(Vantrel::Scene& scene, const NodeRef& parent)
{
    return Instantiate(scene, parent, "UI/MiniGame/prize");
}

void MiniGamePrize::RefreshData()
{
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // There are just two looks: a type other than kSecondsAward is shown as a reshuffle.
    const bool isSeconds = player.MiniGameAwardType() == PlayerBaseInfo::kSecondsAward;
    Require("img_prize_clock_icon")->SetActive(isSeconds);
    Require("img_prize_reshuffle_icon")->SetActive(!isSeconds);
    Require<Label>("txt_prize_name")->SetText(Vantrel::Text(isSeconds ? "seconds" : "reshuffle"));
    Require<Label>("txt_amount")->SetText(std::to_string(player.MiniGameAwardAmount()));
}

void MiniGamePrize::PlayInAnimation()
{
    ObjectInstance()->GetComponent<Animator>()->Play("prize_in");
}

void MiniGamePrize::DisableAnimator()
{
    // Nothing in this class switches the Animator back on, so PlayInAnimation belongs before this
    // call.
    ObjectInstance()->GetComponent<Animator>()->SetEnabled(false);
}
