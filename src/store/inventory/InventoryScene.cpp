/*
 * Builds the inventory as pages of cells: help for friends first, then opened boosters, friends'
 * gifts and award tiles. ListEntries decides the order, and FillItemList turns each entry into a
 * cell. Item cells are remembered in m_cells, so that they can be refreshed in place when the
 * popup is on top again.
 */
#include "store/inventory/InventoryScene.h"

#include "store/Wares.h"
#include "store/inventory/InventoryCells.h"

using namespace engine;
using namespace Vantrel;

namespace
{

std::vector<InventoryItem> ListEntries()
{
    // This entry has no id and only holds the first place for the cell that leads to sending
    // gifts.
    std::vector<InventoryItem> entries{{{}, ItemCategory::Dummy}};
    for (const auto& item : Wares::OpenedStoreItems())
        if (item->ItemCategory == ItemCategory::Item && item->Id != ItemType::LivesPlus3)
            entries.push_back({item->Id, ItemCategory::Item});
    for (const std::string_view id :
         {ItemType::MagicWand, ItemType::UndoRemove, ItemType::Surprise, ItemType::Add20Seconds})
        entries.push_back({std::string(id), ItemCategory::FriendsItem});
    // The order of the ids sets the mission slots: TileMagnet 0, TileStar 1, TileClock 2.
    // Reordering them would tie a tile to another mission.
    int slot = 0;
    for (const std::string_view id : {ItemType::TileMagnet, ItemType::TileStar, ItemType::TileClock})
        entries.push_back({std::string(id), ItemCategory::AwardTile, slot++});
    return entries;
}

} // namespace

InventoryScene::InventoryScene() : Popup(kCacheGroup, "UI/InventoryMenu/inventory_menu") {}

void InventoryScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    m_contentList = MakeOwned<ArrowedList>(*this);
}

void InventoryScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    // Done on entry, before a cell can open ShopBuyList, which shows the final prices as it finds
    // them.
    ItemData::Instance().UpdateStoreItemsFinalPrice();
    FillItemList();
}

void InventoryScene::OnBecomeTop(bool needRefresh)
{
    Popup::OnBecomeTop(needRefresh);
    if (needRefresh)
        for (const Handle<InventoryItemCell>& cell : m_cells)
            cell->Refresh();
}

void InventoryScene::DidOut()
{
    m_contentList->Unload();
    m_cells.clear();
    Popup::DidOut();
}

void InventoryScene::FillItemList()
{
    m_cells.clear();
    const std::vector<InventoryItem> entries = ListEntries();
    m_contentList->FillPages(
        InventoryItemCell::kMould, static_cast<int>(entries.size()),
        [this, entries](const NodeRef& content, int index) {
            // This cell is not added to m_cells, so positions there do not match the indexes of
            // the entries.
            if (entries[index].ItemCategory == ItemCategory::Dummy)
                return CreatePan<InventoryHelpFriendsCell>(*this, content)->ObjectInstance();
            return m_cells.emplace_back(CreatePan<InventoryItemCell>(*this, content, entries[index]))->ObjectInstance();
        });
}
