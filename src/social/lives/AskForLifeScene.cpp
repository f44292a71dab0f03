/*
 * Fills the popup from the scene data, then sends the player on by whichever button is pressed.
 * The coin route checks the network, the login and the price before it hands over to CoinSpend,
 * and the stored callback runs at its end. The shop and video routes close this popup before they
 * push the next scene, while asking friends goes through the Facebook connect scene without
 * closing it here.
 */
#include "social/lives/AskForLifeScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ConsumeConst.h"
#include "data/tables/DataMgr.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "level/LevelNavigation.h"
#include "online/ads/ADManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/net/Callbacks.h"
#include "online/server/HttpClient.h"
#include "social/connect/FacebookConnect.h"
#include "store/CoinSpend.h"

using namespace Vantrel;

namespace
{

const ConsumeRow* Price()
{
    return DataMgr::Instance().Consume(ConsumeConst::AddLifeId);
}

void AskFriends()
{
    UIUtils::PushFacebookConnectScene([] { SceneManager::Instance().PushScene("AskForLifeFriendScene", {}, true); });
}

} // namespace

AskForLifeScene::AskForLifeScene() : Popup("ask_for_life", "UI/AskForLifeMenu/ask_for_life_menu") {}

void AskForLifeScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    m_callback = data.GetOr<engine::Action>("callback");
    AddButtonAction("btn_close", [this] { OnClose(); });
    AddButtonAction("btn_ask_friends", AskFriends);
    AddButtonAction("btn_use_coins", [this] { OnUseCoins(); });
    AddButtonAction("btn_store", [this] { GoTo("ShopScene"); });
    ShowOffer(data.Get<int>("type"));
}

void AskForLifeScene::ShowOffer(int type) const
{
    // Without a price a life cannot be bought, but friends can still be asked.
    const ConsumeRow* price = Price();
    Require<engine::Label>("txt_price")->SetText(price ? std::to_string(price->bucks) : "");
    Require("btn_use_coins")->SetActive(price != nullptr);
    // Any other type leaves both panels as the layout has them.
    if (type != kOfferRefill && type != kOfferMoreCapacity)
        return;
    Require("pan_buy_now_and_play_again")->SetActive(type == kOfferRefill);
    Require("pan_increase_lives_permanently")->SetActive(type == kOfferMoreCapacity);
}

void AskForLifeScene::OnClose()
{
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // With a video ready, a player with 3 of 5 lives is offered it, while one with 5 of 5 goes
    // straight back.
    if (ADManager::Instance().HasInterstitial(ADManager::AdLocation::Video) && player.Lives() < player.MaxLives())
        GoTo("WatchVideoScene");
    else
        UIUtils::PopupOrBackToMainScene();
}

void AskForLifeScene::OnUseCoins()
{
    if (!HttpClient::IsReachable() || !Price())
        return;

    // The popup closes before the caller's callback runs, so whatever that callback opens does not
    // meet this popup still in front.
    const engine::Action onBought = Guard([this] {
        Close(false);
        CallIfSet(m_callback);
    });
    StartAndLoginManager::Instance().CheckStartAndLogin(
        [onBought] {
            // The price is looked up again because this runs after the login step, and the earlier
            // check kept no row.
            if (const ConsumeRow* price = Price())
                CoinSpend::Consume(*price, onBought);
        },
        {}, true);
}

void AskForLifeScene::GoTo(std::string_view sceneClassName)
{
    Close(false);
    SceneManager::Instance().PushScene(sceneClassName);
}
