/*
 * Carries out purchases for coins, from the request to the changed player records. The public
 * methods reduce a ware to an id, version, pack and price, which pass through a guarded call to a
 * local balance check and on to the server. The reply either delivers the goods and saves the
 * account, or leads to a message that fits the error. The handlers travel with the purchase, so
 * they can run long after the caller has returned.
 */
#include "store/shop/ShopScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/save/PrefStoreManager.h"
#include "data/save/SaveTrouble.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/login/LoginGuard.h"
#include "online/server/HttpClient.h"
#include "store/CoinSpend.h"

using namespace Vantrel;
using engine::Action;

namespace
{

constexpr int kMoreLives = 3;

// Holds copies instead of a reference to the ware, since the server's callbacks capture it by
// value and may run later.
struct Purchase
{
    std::string id;
    int version;
    int idx;
    int price;
    Action successHandler;
    Action failHandler;
};

void Deliver(const Purchase& purchase, const engine::Json& reply)
{
    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // The ware is paid for even when the reply does not say what is left; the next login will.
    if (const auto balance = reply.TryLong("bucks"))
        player.SetCoins(*balance);
    // Pack index 0 gives 1 unit, 1 gives 3 and 2 gives 5.
    CurrentAccount().mPlayerItems().AddItemCount(purchase.id, 2 * purchase.idx + 1);
    // This ware also raises the limit on lives, from 5 to 8 for example, which is why the save
    // below covers both records.
    if (purchase.id == ItemType::LivesPlus3)
        player.SetMaxLives(player.MaxLives() + kMoreLives);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo | SaveMask::PlayerItems);
    UIUtils::ShowMessageBox(Text("buy_success"), {}, purchase.successHandler);
}

void ShowFailure(const Purchase& purchase, int errorCode)
{
    if (errorCode == HttpClient::ErrorCode::CoinsNotEnough)
        UIUtils::ShowCoinsNotEnough();
    else if (errorCode == HttpClient::ErrorCode::NotSaved)
        SaveTrouble::Tell(purchase.failHandler);
    else
        UIUtils::ShowMessageBox(Text("buy_failed"), {}, purchase.failHandler);
}

// A failed balance check stops before any request is sent. The server can still answer
// CoinsNotEnough, and ShowFailure handles that case.
void Pay(const Purchase& purchase)
{
    if (!CoinSpend::CheckBalance(purchase.price))
        return;
    HttpClient::BuyItem(
        purchase.id, purchase.idx, purchase.version, purchase.price,
        [purchase](const engine::Json& reply) { Deliver(purchase, reply); },
        [purchase](int errorCode) { ShowFailure(purchase, errorCode); }, true);
}

} // namespace

void ShopScene::BuyStoreItem(const StoreItem& item, int idx, Action successHandler, Action failHandler)
{
    // An index outside the price list makes at() throw before anything is bought.
    BuyStoreWare(item, idx, item.FinalPriceList.at(idx), std::move(successHandler), std::move(failHandler));
}

void ShopScene::BuyTileset(const StoreTileset& tileset, Action successHandler, Action failHandler)
{
    // Index 0 makes Deliver add 2 * 0 + 1 = 1 unit.
    BuyStoreWare(tileset, 0, tileset.Price, std::move(successHandler), std::move(failHandler));
}

void ShopScene::BuyBackground(const StoreBackground& background, Action successHandler, Action failHandler)
{
    BuyStoreWare(background, 0, background.Price, std::move(successHandler), std::move(failHandler));
}

void ShopScene::BuyStoreWare(const StoreWare& storeWare, int idx, int price, Action successHandler, Action failHandler)
{
    // The fail handler is copied here, not moved, because the next statement gives the original to
    // SyncCallProtocol. Both paths need one: the guard before payment, and the purchase after it.
    const Purchase purchase{storeWare.Id, storeWare.Version, idx, price, std::move(successHandler), failHandler};
    GameUtils::SyncCallProtocol([purchase] { Pay(purchase); }, std::move(failHandler));
}
