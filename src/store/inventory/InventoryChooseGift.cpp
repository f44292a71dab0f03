/*
 * Offers four gifts, each of whose buttons hands an item id to PickFriendsFor. That function is
 * static, so the inventory's cells can reach the friend picker without opening this popup.
 */
#include "store/inventory/InventoryChooseGift.h"

#include "data/tables/ItemType.h"
#include "framework/scenes/SceneManager.h"
#include "social/connect/FacebookConnect.h"
#include "store/inventory/InventoryScene.h"

using namespace Vantrel;

void InventoryChooseGift::PickFriendsFor(std::string_view itemId)
{
    // The id is copied into a string of its own, because a view could outlive its text if the
    // action runs later.
    UIUtils::PushFacebookConnectScene([type = std::string(itemId)] {
        SceneManager::Instance().PushScene("SendGiftScene", {{"type", type}});
    });
}

InventoryChooseGift::InventoryChooseGift()
    : Popup(InventoryScene::kCacheGroup, "UI/InventoryMenu/inventory_choose_gift")
{}

void InventoryChooseGift::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_choose_magic_wand", [] { PickFriendsFor(ItemType::MagicWand); });
    AddButtonAction("btn_choose_surprise", [] { PickFriendsFor(ItemType::Surprise); });
    AddButtonAction("btn_choose_20_sec", [] { PickFriendsFor(ItemType::Add20Seconds); });
    AddButtonAction("btn_choose_undo", [] { PickFriendsFor(ItemType::UndoRemove); });
}
