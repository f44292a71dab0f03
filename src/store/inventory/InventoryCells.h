#pragma once

#include "data/tables/ItemType.h"
#include "framework/scenes/Pan.h"

// One entry of the inventory.
struct InventoryItem
{
    std::string ItemId;
    ::ItemCategory ItemCategory = ::ItemCategory::Dummy;
    int Index = 0; // the mission slot of an award tile
};

// An item, how many of it the player has, and how to get more.
class InventoryItemCell final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/InventoryMenu/inventory_propts_cell";

    void Create(Vantrel::Scene& scene, const engine::NodeRef& parent, const InventoryItem& item);
    void RefreshData(const InventoryItem& item);
    void Refresh() const;

private:
    void ShowCount(int count) const;
    void ShowAwardTile() const;
    void OnBuyStoreWare() const;
    void OnAskFriend() const;

    InventoryItem m_item;
};

// The first cell, which leads to sending gifts.
class InventoryHelpFriendsCell final : public Vantrel::Pan
{
public:
    void Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
};
