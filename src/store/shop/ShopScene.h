#pragma once

#include "data/tables/StoreWare.h"
#include "framework/scenes/Popup.h"
#include "framework/ui/ArrowedList.h"

// The item shop: boosters, tile sets and backgrounds for coins, and the choice among those owned. The data "type", a
// ShopTab, picks the first tab.
class ShopScene final : public Vantrel::Popup
{
public:
    enum class ShopTab
    {
        Uinit,
        Items,
        Tiles,
        Bgs
    };

    // Buying needs no open shop and does not look at what is owned already. Each outcome opens a box. The success
    // handler runs when the player has confirmed the purchase, the fail handler when they have confirmed that they are
    // offline or that it failed; too few coins and a failed login run neither. Pack idx holds 1, 3 or 5 units.
    static void BuyStoreItem(const StoreItem& item, int idx, engine::Action successHandler = {},
                             engine::Action failHandler = {});
    static void BuyTileset(const StoreTileset& tileset, engine::Action successHandler = {},
                           engine::Action failHandler = {});
    static void BuyBackground(const StoreBackground& background, engine::Action successHandler = {},
                              engine::Action failHandler = {});
    static void BuyStoreWare(const StoreWare& storeWare, int idx, int price, engine::Action successHandler,
                             engine::Action failHandler);

    ShopScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() override;
    void DidOut() override;

private:
    struct TabControls
    {
        engine::ButtonRef button;
        engine::LabelRef label;
    };

    TabControls GetButtonAndTxtByTab(ShopTab tab) const;
    void ChangeTab(ShopTab tab);
    void StyleTab(ShopTab tab, bool isSelected) const;
    void FillItemList();
    void RefreshCoins();

    engine::Owned<Vantrel::ArrowedList> m_contentList;
    ShopTab m_currentTab = ShopTab::Items;
};
