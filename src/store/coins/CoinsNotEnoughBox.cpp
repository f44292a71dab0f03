/*
 * Leads from a lack of coins to the coin store; the box closes itself before it pushes that scene.
 */
#include "store/coins/CoinsNotEnoughBox.h"

#include "framework/scenes/SceneManager.h"

using namespace Vantrel;

CoinsNotEnoughBox::CoinsNotEnoughBox() : Popup("global", "UI/ShopMenu/shop_information") {}

void CoinsNotEnoughBox::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", CloseIfOpen(false));
    AddButtonAction("btn_add_coins", [this] {
        Close(false);
        SceneManager::Instance().PushScene("CoinStoreScene");
    });
}
