/*
 * Builds the shop's three lists from their tables and looks entries up by id. Each load goes
 * through ReadWares, which reads every row into a new ware, keeps one per id and sorts the result;
 * the overload of ReadOwnColumns for the ware's type fills in what only that kind has. A list is
 * replaced only once its whole table has been read. The boosters' final prices are a separate
 * step, which has to follow each load of the items.
 */
#include "data/tables/ItemData.h"

#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/Table.h"

#include <algorithm>

namespace
{

template <class Ware>
using List = ItemData::List<Ware>;

void ReadOwnColumns(const TableRow& row, StoreItem& item)
{
    item.ItemCategory = ItemCategory::Item;
    item.LevelGrowth = row.Int("level_growth");
    item.PriceBaseList = row.IntList("price");
    // Without level growth PriceAtLevel does not look at the growth list, so one number will do;
    // otherwise it needs one for each pack.
    item.PriceGrowthList = row.IntList("price_growth", item.LevelGrowth == 0 ? 1 : item.PriceBaseList.size());
    item.FinalPriceList.resize(item.PriceBaseList.size());
}

void ReadOwnColumns(const TableRow& row, StoreTileset& tileset)
{
    tileset.ItemCategory = ItemCategory::Tileset;
    tileset.Point = row.Int("points");
    tileset.Price = row.Int("price");
    tileset.PreviewBackgroundId = row.Text("background");
}

void ReadOwnColumns(const TableRow& row, StoreBackground& background)
{
    background.ItemCategory = ItemCategory::Background;
    background.Price = row.Int("price");
    background.PreviewTilesetId = row.Text("tileset");
}

template <class Ware>
std::shared_ptr<Ware> ReadWare(const TableRow& row)
{
    auto ware = std::make_shared<Ware>();
    ware->Version = row.Int("version");
    ware->Id = row.Text("id");
    ware->Name = row.Text("name");
    ware->StoreOrder = row.Int("store_order");
    ware->Flag = row.Int("flag");
    ReadOwnColumns(row, *ware);
    return ware;
}

template <class Ware>
std::shared_ptr<Ware> FindIn(const List<Ware>& wares, std::string_view id)
{
    const auto ware = std::ranges::find(wares, id, &Ware::Id);
    return ware == wares.end() ? nullptr : *ware;
}

// Of the rows with one id, the first of the highest version holds.
template <class Ware>
List<Ware> ReadWares(std::string_view table)
{
    List<Ware> wares;
    for (const TableRow& row : Table::Rows(table))
    {
        const std::shared_ptr<Ware> ware = ReadWare<Ware>(row);
        const std::shared_ptr<Ware> earlier = FindIn(wares, ware->Id);
        // With versions 1, 3, 3 and 2 under one id, the second row replaces the first and the
        // other two are skipped.
        if (earlier && earlier->Version >= ware->Version)
            continue;
        // For a new id this is null, which matches no entry, so nothing is erased.
        std::erase(wares, earlier);
        wares.push_back(ware);
    }
    std::ranges::sort(wares, [](const auto& a, const auto& b) { return StoreWare::SortFunc(*a, *b) < 0; });
    return wares;
}

} // namespace

void ItemData::LoadAll()
{
    // If a later table throws, the lists loaded before it stay replaced.
    LoadStoreItems();
    LoadTilesets();
    LoadBackgrounds();
}

void ItemData::LoadStoreItems()
{
    m_storeItems = ReadWares<StoreItem>("item_data");
}

void ItemData::LoadTilesets()
{
    m_tilesets = ReadWares<StoreTileset>("tileset_data");
}

void ItemData::LoadBackgrounds()
{
    m_backgrounds = ReadWares<StoreBackground>("background_data");
}

std::shared_ptr<StoreItem> ItemData::GetStoreItem(std::string_view id) const
{
    return FindIn(m_storeItems, id);
}

std::shared_ptr<StoreTileset> ItemData::GetTileset(std::string_view id) const
{
    return FindIn(m_tilesets, id);
}

std::shared_ptr<StoreBackground> ItemData::GetBackground(std::string_view id) const
{
    return FindIn(m_backgrounds, id);
}

void ItemData::UpdateStoreItemsFinalPrice()
{
    const int level = CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
    for (const auto& item : m_storeItems)
    {
        // At level 25, a base of 100 that grows by 20 every 10 levels comes to 100 + 2 x 20 = 140.
        for (std::size_t pack = 0; pack < item->FinalPriceList.size(); ++pack)
            item->FinalPriceList[pack] = static_cast<int>(item->PriceAtLevel(pack, level));
    }
}
