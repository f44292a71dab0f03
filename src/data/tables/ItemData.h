#pragma once

#include "data/tables/StoreWare.h"
#include "engine/core/Services.h"

#include <memory>
#include <string_view>
#include <vector>

// The catalogue of the shop, each list in store order. An entry that was handed out survives a reload.
class ItemData : public engine::Service<ItemData>
{
public:
    template <class Ware>
    using List = std::vector<std::shared_ptr<Ware>>;

    // A bad table throws TableError and leaves its list as it was.
    void LoadAll();
    void LoadStoreItems();
    void LoadTilesets();
    void LoadBackgrounds();

    const List<StoreItem>& StoreItems() const { return m_storeItems; }
    const List<StoreTileset>& Tilesets() const { return m_tilesets; }
    const List<StoreBackground>& Backgrounds() const { return m_backgrounds; }

    // Null for an id that the catalogue lacks.
    std::shared_ptr<StoreItem> GetStoreItem(std::string_view id) const;
    std::shared_ptr<StoreTileset> GetTileset(std::string_view id) const;
    std::shared_ptr<StoreBackground> GetBackground(std::string_view id) const;

    // Prices the boosters for the current player's level.
    void UpdateStoreItemsFinalPrice();

private:
    List<StoreItem> m_storeItems;
    List<StoreTileset> m_tilesets;
    List<StoreBackground> m_backgrounds;
};
