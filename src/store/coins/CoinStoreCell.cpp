/*
 * Fills one row of the coin store from its own copy of a pack, and starts the purchase when the
 * row's button is pressed. Create stores that copy first, since both RefreshData and the button's
 * handler read it. What depends on the limited offer goes through ShowValue, so the bonus can be
 * hidden without rebuilding the row.
 */
#include "store/coins/CoinStoreCell.h"

#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "level/LevelManager.h"
#include "online/platform/pay/PayCenter.h"
#include "shell/Game.h"

using namespace engine;
using namespace OstCommon;
using namespace Vantrel;

namespace
{

// Whether a player who has never paid is stuck in their newest level, with the snapshot that was taken of that.
bool IsStuckAtSnapshot(const PlayerAnalyticsInfo& analytics)
{
    if (SceneManager::Instance().CurrentSceneName() != "LevelScene" || CurrentAccount().mPlayerBaseInfo().IsPaidUser())
        return false;

    const int level = LevelManager::Instance().LevelIndex();
    // The level being played must be the newest unlocked one and also the first entry of the
    // snapshot: with level 12 unlocked and 12 in front, replaying level 9 does not count. The test
    // for an empty snapshot has to come before front().
    return level == CurrentAccount().mPlayerLevelInfo().LevelUnlocked() && !analytics.PaidStateSnap().empty() &&
           level == analytics.PaidStateSnap().front() &&
           analytics.PaidStateSnapCount() == PlayerAnalyticsInfo::kSnapshotTaken;
}

} // namespace

void CoinStoreCell::Create(Scene& scene, const NodeRef& parent, const PayItem& payItem)
{
    m_payItem = payItem;
    Scene::AddButtonAction(Instantiate(scene, parent, kMould), "btn_buy", [this] { OnBuyCoins(); });
    RefreshData();
}

void CoinStoreCell::RefreshData() const
{
    Require<Label>("txt_bucks")->SetText(std::to_string(m_payItem.Bucks));
    Require<Label>("txt_price")->SetText(m_payItem.PriceTitle);
    Require<Label>("txt_infor")->SetText(Text("coin_store_free_coins", m_payItem.BucksGift));
    Require("img_most_popular")
        ->SetActive(m_payItem.ProductId == DataMgr::Instance().GameConfig().mostSelectedProductId);
    ShowValue(CurrentAccount().mRechargeActivityInfo().IsActivityOpening());
}

void CoinStoreCell::ShowValue(bool isOfferOpen) const
{
    // There may be no best pack, and then no row gets the badge. Ids are compared because the row
    // holds a copy, not the store's own object.
    const PayItem* best = PayCenter::Instance().CurrentStore().GetMostValuePayItem(isOfferOpen);
    Require("img_best_value")->SetActive(best && best->ProductId == m_payItem.ProductId);
    Require("txt_infor")->SetActive(isOfferOpen && m_payItem.BucksGift > 0);
}

void CoinStoreCell::OnBuyCoins() const
{
    PlayerAnalyticsInfo& analytics = CurrentAccount().mPlayerAnalyticsInfo();
    // The mark is saved before the payment starts, so that Game::PayCenterDelegate finds it when
    // the outcome arrives.
    if (IsStuckAtSnapshot(analytics))
    {
        analytics.SetPaidStateSnapCount(PlayerAnalyticsInfo::kSnapshotInPurchase);
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAnalyticsInfo);
    }
    Game::Purchase(m_payItem);
}
