/*
 * Holds item counts by type name in masked storage, next to the ids of the chosen tile set and
 * background. The counts and the choices are independent: choosing an id does not look at whether
 * the item is owned, so a caller has to check that first.
 */
#pragma once

#include "data/masking/SecretData.h"
#include "data/records/AccountRecord.h"
#include "data/tables/ItemType.h"

#include <array>

// How many of each item the player owns, and the chosen tile set and background.
class PlayerItems final : public AccountRecord
{
public:
    // Load checks the saved counts of just these types, so a new consumable item belongs in this
    // list.
    static constexpr std::array AllPropertyItems = {
        ItemType::Shuffle,    ItemType::ShowBlockedTiles, ItemType::AutoHint3S,
        ItemType::LivesPlus3, ItemType::Add60Seconds,     ItemType::MagicWand,
        ItemType::Surprise,   ItemType::Add20Seconds,     ItemType::UndoRemove};

    PlayerItems();

    int GetItemCount(std::string_view type) const { return static_cast<int>(m_itemData.Get(type)); }
    void SetItemCount(std::string_view type, int count) { m_itemData.Set(type, count); }
    // A negative count takes items away; nothing here stops the sum at 0, so check GetItemCount
    // before spending.
    void AddItemCount(std::string_view type, int count) { m_itemData.Set(type, m_itemData.Get(type) + count); }

    const std::string& CurrentTilesetId() const { return m_currentTilesetId; }
    void SetCurrentTilesetId(std::string_view id) { m_currentTilesetId = id; }
    const std::string& CurrentBgId() const { return m_currentBgId; }
    void SetCurrentBgId(std::string_view id) { m_currentBgId = id; }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    SecretData m_itemData;
    std::string m_currentTilesetId{ItemType::DefaultTileset};
    std::string m_currentBgId{ItemType::DefalutBg};
};
