/*
 * Gives a new player the default tile set and background, and saves the item counts and the two
 * chosen ids as three separate entries, each read back on its own.
 */
#include "data/records/PlayerItems.h"

#include "data/save/PrefStoreExtend.h"

namespace
{

constexpr std::string_view kItemsEntry = "ItemsData";
constexpr std::string_view kTilesetEntry = "CurrentTilesetId";
constexpr std::string_view kBackgroundEntry = "CurrentBgId";

} // namespace

PlayerItems::PlayerItems()
{
    // The defaults count as owned, matching the ids that are chosen at first.
    SetItemCount(ItemType::DefaultTileset, 1);
    SetItemCount(ItemType::DefalutBg, 1);
}

void PlayerItems::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kItemsEntry, m_itemData.ToJsonString());
    PrefStoreExtend::SaveToKey(uidString, kTilesetEntry, m_currentTilesetId);
    PrefStoreExtend::SaveToKey(uidString, kBackgroundEntry, m_currentBgId);
}

void PlayerItems::Load(const std::string& uidString)
{
    using PrefStoreExtend::ReadEntry;
    // The text is read into a copy, and the counts of AllPropertyItems are checked there, so an
    // exception on the way leaves the present counts untouched.
    ReadEntry(uidString, kItemsEntry, [this](const std::string& text) {
        SecretData counts = m_itemData;
        counts.FromJsonString(text);
        for (const auto& item : AllPropertyItems)
            JsonReaders::RequirePlausible({counts.Get(item)});
        m_itemData = std::move(counts);
    });
    ReadEntry(uidString, kTilesetEntry, [this](const std::string& id) { m_currentTilesetId = id; });
    ReadEntry(uidString, kBackgroundEntry, [this](const std::string& id) { m_currentBgId = id; });
}
