/*
 * Lists the current store's packs in a column of cells and takes their bonuses away when the
 * limited offer ends. Entering tries the countdown at once, and again after the catalogue has
 * filled the list. The first tick that finds the offer over stops the countdown and updates the
 * cells kept in m_cells.
 */
#include "store/coins/CoinStoreScene.h"

#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "online/platform/pay/PayCenter.h"
#include "store/coins/CoinStoreCell.h"

using namespace engine;
using namespace OstCommon;
using namespace Vantrel;

CoinStoreScene::CoinStoreScene() : CoinSalePopup("global", "UI/ShopMenu/coin_store") {}

void CoinStoreScene::Create()
{
    CoinSalePopup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    m_contentList = MakeOwned<ArrowedList>(*this);
}

void CoinStoreScene::Enter(const SceneData& data)
{
    CoinSalePopup::Enter(data);
    // A store opened before the login hears of the offer only with the catalogue that the login brings.
    WithCatalogue([this] {
        FillItemList();
        WatchTheOffer();
    });
    WatchTheOffer();
}

void CoinStoreScene::DidOut()
{
    CoinSalePopup::DidOut();
    m_cells.clear();
    m_contentList->Unload();
}

void CoinStoreScene::FillItemList()
{
    m_cells.clear();
    const std::vector<PayItem>& packs = PayCenter::Instance().CurrentStore().PayItems();
    // Although packs is a reference, capturing it by name copies the vector, so the indexes stay
    // valid even if the store's list changes.
    m_contentList->FillColumn(
        CoinStoreCell::kMould, static_cast<int>(packs.size()), [this, packs](const NodeRef& content, int index) {
            return m_cells.emplace_back(CreatePan<CoinStoreCell>(*this, content, packs[index]))->ObjectInstance();
        });
}

void CoinStoreScene::WatchTheOffer()
{
    // The first test lets this be called twice without restarting a countdown that already runs.
    if (!IsCountingDown() && CurrentAccount().mRechargeActivityInfo().IsActivityOpening())
        StartOfferCountdown([this] { OnTimerUpdate(); });
}

void CoinStoreScene::OnTimerUpdate()
{
    if (CurrentAccount().mRechargeActivityInfo().IsActivityOpening())
        return;

    StopOfferCountdown();
    // Comes before the loop, because each cell asks the store for its best pack again and the
    // badge may move.
    PayCenter::Instance().CurrentStore().RefreshMostValuePayItem(false);
    for (const Handle<CoinStoreCell>& cell : m_cells)
        cell->HideFreeCoins();
}
