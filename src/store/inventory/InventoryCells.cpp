/*
 * Draws the inventory's cells and binds their buttons. An item cell keeps a copy of its entry,
 * whose category decides whether it offers buying, asking friends or a text about missions.
 * Refresh reads the player's records anew, so it can be repeated whenever counts or missions have
 * changed.
 */
#include "store/inventory/InventoryCells.h"

#include "data/records/PlayerItems.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "level/LevelSprites.h"
#include "missions/PlayerMissionInfo.h"
#include "store/Wares.h"
#include "store/inventory/InventoryChooseGift.h"

using namespace engine;
using namespace Vantrel;

void InventoryItemCell::Create(Scene& scene, const NodeRef& parent, const InventoryItem& item)
{
    const NodeRef& root = Instantiate(scene, parent, kMould);
    // The handlers read m_item when pressed, so a later RefreshData with another entry needs no
    // new binding.
    Scene::AddButtonAction(root, "btn_buy", [this] { OnBuyStoreWare(); });
    Scene::AddButtonAction(root, "btn_ask", [this] { OnAskFriend(); });
    Scene::AddButtonAction(root, "btn_infor", [this] { Wares::ShowInformation(m_item.ItemId, Require("btn_infor")); });
    RefreshData(item);
}

void InventoryItemCell::RefreshData(const InventoryItem& item)
{
    m_item = item;
    Refresh();
}

void InventoryItemCell::Refresh() const
{
    Require<Label>("txt_name")->SetText(Wares::Name(m_item.ItemId));
    Require<Image>("img_item")->SetSprite(UIUtils::GetItemSprite(m_item.ItemId, OwnerScene().CacheGroupName()));
    Require("btn_buy")->SetActive(m_item.ItemCategory == ItemCategory::Item);
    Require("btn_ask")->SetActive(m_item.ItemCategory == ItemCategory::FriendsItem);
    Require("txt_award_tile")->SetActive(m_item.ItemCategory == ItemCategory::AwardTile);

    // An award tile's state comes from the missions and not from the item counts.
    if (m_item.ItemCategory == ItemCategory::AwardTile)
        ShowAwardTile();
    else
        ShowCount(CurrentAccount().mPlayerItems().GetItemCount(m_item.ItemId));
}

void InventoryItemCell::ShowCount(int count) const
{
    Require<Label>("txt_amount")->SetText(std::to_string(count));
    // Both materials are set explicitly, because a cell that was grey at 0 must regain its colour
    // when it is refreshed with a count of 1.
    Require<Image>("img_item")->SetMaterial(count > 0 ? Material::Default : Material::Gray);
}

void InventoryItemCell::ShowAwardTile() const
{
    const PlayerMissionInfo& missions = CurrentAccount().mPlayerMissionInfo();
    // While missions are locked, the tile counts as not earned and the text is the one about
    // unlocking. Once they are unlocked, an unfinished mission shows how to get the tile, and a
    // finished one shows no text and an amount of 1.
    const bool isEarned = missions.IsUnlocked() && missions.IsMissionFinish(m_item.Index);
    const std::string_view howToGet = missions.IsUnlocked() ? "get_more_award_tile" : "unlock_award_tile";
    Require<Label>("txt_award_tile")->SetText(isEarned ? std::string() : Text(howToGet));
    ShowCount(isEarned ? 1 : 0);
}

void InventoryItemCell::OnBuyStoreWare() const
{
    // An id without a store item opens nothing. ShopBuyList reads the booster under this same key.
    if (const auto booster = ItemData::Instance().GetStoreItem(m_item.ItemId))
        SceneManager::Instance().PushScene("ShopBuyList", {{"storeItem", booster}});
}

void InventoryItemCell::OnAskFriend() const
{
    // The item is already known here, so the popup for choosing a gift is skipped.
    InventoryChooseGift::PickFriendsFor(m_item.ItemId);
}

void InventoryHelpFriendsCell::Create(Scene& scene, const NodeRef& parent)
{
    Scene::AddButtonAction(Instantiate(scene, parent, "UI/InventoryMenu/inventory_help_friends_cell"),
                           "btn_send_friends", [] { SceneManager::Instance().PushScene("InventoryChooseGift"); });
}
