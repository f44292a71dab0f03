/*
 * Runs the shop popup: a row of tabs above a paged list of ware cells, with the player's coins on
 * show. Entering refreshes the coins and the final prices, then selects a tab, which restyles the
 * buttons and refills the list. The current tab is the shared state that the list is built from.
 * The coin label follows an event for as long as the scene is entered.
 */
#include "store/shop/ShopScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Sprites.h"
#include "store/Wares.h"
#include "store/shop/ShopItemCellPan.h"

using namespace engine;
using namespace Vantrel;

namespace
{

using ShopTab = ShopScene::ShopTab;

constexpr Color kColorTxtNormal{115 / 255.f, 60 / 255.f, 25 / 255.f, 1};
constexpr Color kColorTxtOutlineNormal{1, 1, 1, 1};
constexpr Color kColorTxtSelected{1, 1, 1, 1};
constexpr Color kColorTxtOutlineSelected{214 / 255.f, 102 / 255.f, 0, 1};

// Copies the differently typed lists into one vector of base pointers, so that a single cell type
// can show them. A tab other than Items or Tiles gets the backgrounds.
std::vector<std::shared_ptr<StoreWare>> WaresOf(ShopTab tab)
{
    const auto asWares = [](const auto& list) {
        return std::vector<std::shared_ptr<StoreWare>>(list.begin(), list.end());
    };
    if (tab == ShopTab::Items)
        return asWares(Wares::OpenedStoreItems());
    if (tab == ShopTab::Tiles)
        return asWares(ItemData::Instance().Tilesets());
    return asWares(ItemData::Instance().Backgrounds());
}

} // namespace

ShopScene::ShopScene() : Popup("shop", "UI/ShopMenu/shop_menu") {}

void ShopScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_coins", [] { SceneManager::Instance().PushScene("CoinStoreScene"); });
    for (const ShopTab tab : {ShopTab::Items, ShopTab::Tiles, ShopTab::Bgs})
        AddButtonAction(GetButtonAndTxtByTab(tab).button, [this, tab] { ChangeTab(tab); });
    m_contentList = MakeOwned<ArrowedList>(*this);
}

void ShopScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    RefreshCoins();
    // Final prices must be up to date before ChangeTab, which builds the cells. With no "type" in
    // the data, the tab selected last stays selected, which is Items at first.
    ItemData::Instance().UpdateStoreItemsFinalPrice();
    ChangeTab(data.GetOr("type", m_currentTab));
    EventSystem::Instance().AddEventListener(Events::RefreshCoins, this, &ShopScene::RefreshCoins);
}

void ShopScene::Exit()
{
    // Takes off the listener that Enter added; without this pair, entering again would register it
    // twice.
    EventSystem::Instance().RemoveEventListener(Events::RefreshCoins, this, &ShopScene::RefreshCoins);
    Popup::Exit();
}

void ShopScene::DidOut()
{
    m_contentList->Unload();
    Popup::DidOut();
}

// Uinit has no controls and yields empty references, which StyleTab checks before it touches them.
ShopScene::TabControls ShopScene::GetButtonAndTxtByTab(ShopTab tab) const
{
    switch (tab)
    {
    case ShopTab::Items:
        return {Require<Button>("btn_lives_boosters"), Require<Label>("str_lives_boosters")};
    case ShopTab::Tiles:
        return {Require<Button>("btn_tiles"), Require<Label>("str_tiles")};
    case ShopTab::Bgs:
        return {Require<Button>("btn_bg"), Require<Label>("str_backgrounds")};
    default:
        return {};
    }
}

void ShopScene::ChangeTab(ShopTab tab)
{
    // The exchange stores the new tab and hands back the old one to be unstyled. Unstyling comes
    // first so that choosing the current tab again still leaves it highlighted. FillItemList reads
    // m_currentTab, so it has to come after the exchange.
    StyleTab(std::exchange(m_currentTab, tab), false);
    StyleTab(tab, true);
    FillItemList();
}

void ShopScene::StyleTab(ShopTab tab, bool isSelected) const
{
    const auto [button, label] = GetButtonAndTxtByTab(tab);
    if (!button)
        return;

    button->GetNode().GetComponent<Image>()->SetSprite(
        UIUtils::GetBoardSprite(isSelected ? ShopBoards::Orange : ShopBoards::Yellow, CacheGroupName()));
    label->SetColor(isSelected ? kColorTxtSelected : kColorTxtNormal);
    // The style is copied, changed and set back, so that just the outline colour differs and the
    // label's other settings survive.
    TextStyle style = label->Style();
    style.outlineColor = isSelected ? kColorTxtOutlineSelected : kColorTxtOutlineNormal;
    label->SetStyle(style);
}

void ShopScene::FillItemList()
{
    const auto wares = WaresOf(m_currentTab);
    // The callback holds its own copy of the ware list, so the indices and the shared pointers
    // stay valid for cells that are built after this method returns.
    m_contentList->FillPages(ShopItemCellPan::kMould, static_cast<int>(wares.size()),
                             [this, wares](const NodeRef& content, int index) {
                                 return CreatePan<ShopItemCellPan>(*this, content, wares[index])->ObjectInstance();
                             });
}

void ShopScene::RefreshCoins()
{
    Require<Label>("txt_coins")->SetText(std::to_string(CurrentAccount().mPlayerBaseInfo().Coins()));
}
