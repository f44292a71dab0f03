#pragma once

#include "data/tables/StoreWare.h"
#include "framework/scenes/Pan.h"

#include <memory>

// The boards of the shop's cells and tabs.
namespace ShopBoards
{
inline constexpr std::string_view Yellow = "board_store_yellow"; // for sale
inline constexpr std::string_view White = "board_store_white";   // owned
inline constexpr std::string_view Orange = "board_store_orange"; // chosen
} // namespace ShopBoards

// One ware of the shop, to be read about, previewed, bought and chosen.
class ShopItemCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/ShopMenu/shop_cell";

    void Create(Vantrel::Scene& scene, const engine::NodeRef& parent, std::shared_ptr<StoreWare> storeWare);

private:
    void RefreshData();
    void ShowOffer(const std::string& description, int price) const;
    void ShowStoreItem(const StoreItem& item) const;
    void ShowLook(const std::string& description, int price, std::string_view chosenId);
    void ShowOwnedLook(bool choosen);
    void ShowSoldOut() const;
    void UpdateChooseUI(bool choosen);
    void SetBoard(std::string_view name) const;

    void OnBuyStoreWare();
    void OnChoose();
    void OnPreview() const;

    bool IsOwned() const;
    // The cell that shows the chosen ware of this one's category, if it is on screen.
    engine::Handle<ShopItemCellPan>& ChosenCell() const;

    std::shared_ptr<StoreWare> m_storeWare;
};
