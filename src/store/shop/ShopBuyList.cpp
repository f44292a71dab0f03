/*
 * Sells one booster in three pack sizes, which kPacks ties to their buttons, price labels and
 * places in the price list. Enter must have received the booster before a button is pressed, since
 * OnBuy reads it. Closing the popup sets a waiting level playing again.
 */
#include "store/shop/ShopBuyList.h"

#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "level/LevelManager.h"
#include "level/LevelSprites.h"
#include "store/Wares.h"
#include "store/shop/ShopScene.h"

#include <array>

using namespace engine;
using namespace Vantrel;

namespace
{

struct Pack
{
    // A position in FinalPriceList and not an amount: 0, 1 and 2 stand for the packs of 1, 3 and
    // 5.
    int idx;
    std::string_view button;
    std::string_view priceLabel;
};

constexpr std::array kPacks{Pack{0, "btn_buy1", "txt_buy1_coins"}, Pack{1, "btn_buy3", "txt_buy3_coins"},
                            Pack{2, "btn_buy5", "txt_buy5_coins"}};

} // namespace

ShopBuyList::ShopBuyList() : Popup("global", "UI/ShopMenu/shop_buy_list") {}

void ShopBuyList::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    for (const Pack& pack : kPacks)
        AddButtonAction(pack.button, [this, idx = pack.idx] { OnBuy(idx); });
}

void ShopBuyList::Enter(const SceneData& data)
{
    Popup::Enter(data);
    // Sharing ownership keeps the booster alive for as long as this popup refers to it.
    m_storeItem = data.Get<std::shared_ptr<StoreItem>>("storeItem");
    m_isInLevel = data.GetOr("isInLevel", false);

    Require<Label>("txt_name")->SetText(Wares::Name(m_storeItem->Id));
    Require<Label>("txt_desp")->SetText(Wares::Description(m_storeItem->Id));
    Require<Image>("img_props")->SetSprite(UIUtils::GetItemSprite(m_storeItem->Id, CacheGroupName()));
    // The booster needs a price for each of the three packs, as at() checks the index.
    for (const Pack& pack : kPacks)
        Require<Label>(pack.priceLabel)->SetText(std::to_string(m_storeItem->FinalPriceList.at(pack.idx)));
}

void ShopBuyList::DidOut()
{
    Popup::DidOut();
    // The flag is false unless the opener passes it, so opening the popup from the shop or the
    // inventory leaves the level's state alone.
    if (m_isInLevel)
        LevelManager::Instance().ChangeState(LevelManager::LevelState::Level_Playing);
}

void ShopBuyList::OnBuy(int idx) const
{
    ShopScene::BuyStoreItem(*m_storeItem, idx,
                            [] { EventSystem::Instance().TriggerEvent(Events::RefreshItemsInLevel); });
}
