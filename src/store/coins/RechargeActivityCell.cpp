/*
 * Shows one pack of the limited offer in a layout that its owner picks, and sells it while the
 * offer runs. Create passes a null pack, which hides the cell until RefreshData is given a real
 * one.
 */
#include "store/coins/RechargeActivityCell.h"

#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Label.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "shell/Game.h"

using namespace engine;
using namespace Vantrel;
using OstCommon::PayItem;

namespace
{

std::int64_t BonusPercent(const PayItem& pack)
{
    // Whole percent, rounded down: 300 coins with a gift of 100 give 33. The gift is widened to 64
    // bits before the multiplication to avoid an overflow, and a pack without coins gives 0
    // instead of a division by zero.
    return pack.Bucks > 0 ? std::int64_t{pack.BucksGift} * 100 / pack.Bucks : 0;
}

} // namespace

void RechargeActivityCell::Create(Scene& scene, const NodeRef& holder, std::string_view mouldPath)
{
    Scene::AddButtonAction(Instantiate(scene, holder, mouldPath), "btn_buy_now", [this] { OnBuyCoins(); });
    RefreshData(nullptr);
}

void RechargeActivityCell::RefreshData(const PayItem* payItem)
{
    m_payItem = payItem ? std::optional(*payItem) : std::nullopt;
    ObjectInstance()->SetActive(payItem != nullptr);
    if (!payItem)
        return;

    Require<Label>("txt_coins_amount")->SetText(std::to_string(payItem->Bucks));
    Require<Label>("txt_free_coins")->SetText(Text("limited_offer_free_coins", payItem->BucksGift));
    Require<Label>("txt_more_percent")->SetText(Text("limited_offer_free_coins_more", BonusPercent(*payItem)));
    Require<Label>("txt_price")->SetText(payItem->PriceTitle);
}

void RechargeActivityCell::OnBuyCoins() const
{
    if (!m_payItem)
        return;
    // Asked again at the press, since the cell can still be on screen when the offer has run out.
    if (CurrentAccount().mRechargeActivityInfo().IsActivityOpening())
        Game::Purchase(*m_payItem);
    else
        UIUtils::ShowMessageBox(Text("activity_is_over"));
}
