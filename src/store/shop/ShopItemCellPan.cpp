/*
 * Draws one ware of the shop and handles buying, choosing and previewing it, according to whether
 * it is a booster, a tile set or a background. RefreshData picks what is shown: an offer, a ware
 * that is sold out, or a look that is owned and perhaps chosen. The cells share a record of the
 * chosen cell for each kind of look, through which a new choice finds the former one and resets
 * it.
 */
#include "store/shop/ShopItemCellPan.h"

#include "data/records/PlayerItems.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "store/Wares.h"
#include "store/shop/ShopScene.h"

using namespace engine;
using namespace Vantrel;

namespace
{

// One handle for each kind of look, so that choosing a background leaves the mark on the tile set
// alone. A handle can be empty, which OnChoose tests.
struct ChosenCells
{
    Handle<ShopItemCellPan> currentChoosenTilsetPan;
    Handle<ShopItemCellPan> currentChoosenBgPan;
};

std::string ShortDescription(const StoreWare& ware)
{
    return Text("shortdesp_" + ware.Id);
}

void OpenPreview(const std::string& tileset, const std::string& background)
{
    SceneManager::Instance().PushScene("ShopPreview", {{"tileset", tileset}, {"background", background}});
}

} // namespace

void ShopItemCellPan::Create(Scene& scene, const NodeRef& parent, std::shared_ptr<StoreWare> storeWare)
{
    // Stored before anything else, since the handlers and RefreshData read it.
    m_storeWare = std::move(storeWare);
    const NodeRef& root = Instantiate(scene, parent, kMould);
    Scene::AddButtonAction(root, "btn_buy", [this] { OnBuyStoreWare(); });
    Scene::AddButtonAction(root, "btn_choose", [this] { OnChoose(); });
    Scene::AddButtonAction(root, "btn_preview", [this] { OnPreview(); });
    Scene::AddButtonAction(root, "btn_infor",
                           [this] { Wares::ShowInformation(m_storeWare->Id, Require("btn_infor")); });
    RefreshData();
}

void ShopItemCellPan::RefreshData()
{
    const StoreWare& ware = *m_storeWare;
    Require<Label>("txt_title")->SetText(Wares::Name(ware.Id));
    Require<Image>("img_picture")
        ->SetSprite(UIUtils::GetStoreCellBgSprite("storebg_" + ware.Id, OwnerScene().CacheGroupName()));
    Require("str_limited_edition")->SetActive(ware.Flag == StoreWare::kLimitedEdition);

    const PlayerItems& items = CurrentAccount().mPlayerItems();
    // The object's real type picks the branch. A ware of none of these types gets only its title,
    // picture and edition mark.
    if (const auto* item = dynamic_cast<const StoreItem*>(&ware))
        ShowStoreItem(*item);
    else if (const auto* tileset = dynamic_cast<const StoreTileset*>(&ware))
        ShowLook(Text("points_per_pair", tileset->Point), tileset->Price, items.CurrentTilesetId());
    else if (const auto* background = dynamic_cast<const StoreBackground*>(&ware))
        ShowLook(ShortDescription(ware), background->Price, items.CurrentBgId());
}

void ShopItemCellPan::ShowOffer(const std::string& description, int price) const
{
    Require<Label>("txt_description")->SetText(description);
    // A price of 0 changes two texts: the word for free replaces the number, and "get" replaces
    // "buy".
    Require<Label>("txt_coins_amount")->SetText(price == 0 ? Text("free") : std::to_string(price));
    Require<Label>("str_buy")->SetText(Text(price == 0 ? "get" : "buy"));
}

void ShopItemCellPan::ShowStoreItem(const StoreItem& item) const
{
    // LivesPlus3 is sold singly and shows its own description. Other boosters come in packs, so
    // the first price in the list appears with the "from" text.
    const bool isSoldOnce = item.Id == ItemType::LivesPlus3;
    ShowOffer(isSoldOnce ? ShortDescription(item) : Text("from"), item.FinalPriceList.at(0));
    if (isSoldOnce && IsOwned())
        ShowSoldOut();
}

// A look is a tile set or a background: bought once, then chosen.
void ShopItemCellPan::ShowLook(const std::string& description, int price, std::string_view chosenId)
{
    // Written for owned looks too; ShowOwnedLook then hides the coin panel and the buy button.
    ShowOffer(description, price);
    if (IsOwned())
        ShowOwnedLook(m_storeWare->Id == chosenId);
    else
        Require("btn_preview")->SetActive(true);
}

void ShopItemCellPan::ShowOwnedLook(bool choosen)
{
    for (const std::string_view name : {"str_limited_edition", "pan_coins", "btn_preview"})
        Require(name)->SetActive(false);
    UpdateChooseUI(choosen);
}

void ShopItemCellPan::ShowSoldOut() const
{
    SetBoard(ShopBoards::White);
    Require("btn_buy")->SetActive(false);
    Require("img_owned")->SetActive(true);
}

// Sets both choose buttons on every call, so it works in either direction. Only a cell that
// becomes chosen enters itself in the shared record; one that loses the choice leaves the record
// for its successor to overwrite.
void ShopItemCellPan::UpdateChooseUI(bool choosen)
{
    SetBoard(choosen ? ShopBoards::Orange : ShopBoards::White);
    Require("btn_buy")->SetActive(false);
    Require("btn_choose")->SetActive(!choosen);
    Require("btn_choosen")->SetActive(choosen);
    if (choosen)
        ChosenCell() = this;
}

void ShopItemCellPan::SetBoard(std::string_view name) const
{
    Require<Image>("pan_bg")->SetSprite(UIUtils::GetBoardSprite(name, OwnerScene().CacheGroupName()));
}

void ShopItemCellPan::OnBuyStoreWare()
{
    // The cast shares ownership with m_storeWare and gives the std::shared_ptr<StoreItem> that
    // ShopBuyList asks for. Boosters sold in packs go there, and the purchase is made in that
    // popup.
    const auto item = std::dynamic_pointer_cast<StoreItem>(m_storeWare);
    if (item && item->Id != ItemType::LivesPlus3)
    {
        SceneManager::Instance().PushScene("ShopBuyList", {{"storeItem", item}});
        return;
    }
    // What remains is LivesPlus3 and the looks, which are bought only once, so a press on an owned
    // one does nothing.
    if (IsOwned())
        return;

    // One callback serves all three kinds: RefreshData looks at the ownership again and redraws
    // the cell to match.
    const Action showOwned = Guard([this] { RefreshData(); });
    if (item)
        ShopScene::BuyStoreItem(*item, 0, showOwned);
    else if (const auto* tileset = dynamic_cast<const StoreTileset*>(m_storeWare.get()))
        ShopScene::BuyTileset(*tileset, showOwned);
    else if (const auto* background = dynamic_cast<const StoreBackground*>(m_storeWare.get()))
        ShopScene::BuyBackground(*background, showOwned);
}

void ShopItemCellPan::OnChoose()
{
    // The former cell has to be reset first, because UpdateChooseUI(true) overwrites the record
    // that leads to it. If this cell is the recorded one, it is switched off and on again and ends
    // up chosen.
    if (const Handle<ShopItemCellPan> previous = ChosenCell())
        previous->UpdateChooseUI(false);
    UpdateChooseUI(true);

    PlayerItems& items = CurrentAccount().mPlayerItems();
    const bool isTileset = m_storeWare->ItemCategory == ItemCategory::Tileset;
    if (isTileset)
        items.SetCurrentTilesetId(m_storeWare->Id);
    else
        items.SetCurrentBgId(m_storeWare->Id);
    // Triggered after the new id is set, so that a listener reading the player's items finds the
    // new look there.
    EventSystem::Instance().TriggerEvent(isTileset ? Events::ChangeTilesetInLevel : Events::ChangeBgInLevel);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerItems);
}

void ShopItemCellPan::OnPreview() const
{
    // Each look names its partner for the preview: a tile set brings a background, and a
    // background brings a tile set. A booster has neither, so nothing opens.
    if (const auto* tileset = dynamic_cast<const StoreTileset*>(m_storeWare.get()))
        OpenPreview(tileset->Id, tileset->PreviewBackgroundId);
    else if (const auto* background = dynamic_cast<const StoreBackground*>(m_storeWare.get()))
        OpenPreview(background->PreviewTilesetId, background->Id);
}

bool ShopItemCellPan::IsOwned() const
{
    // Looks are counted like items, so a count above 0 means owned for every kind of ware.
    return CurrentAccount().mPlayerItems().GetItemCount(m_storeWare->Id) > 0;
}

// Returns a reference into the shared record, so callers can both read the chosen cell and replace
// it. A category other than Tileset uses the background's place.
Handle<ShopItemCellPan>& ShopItemCellPan::ChosenCell() const
{
    auto& cells = Services::Get<ChosenCells>();
    return m_storeWare->ItemCategory == ItemCategory::Tileset ? cells.currentChoosenTilsetPan
                                                              : cells.currentChoosenBgPan;
}
