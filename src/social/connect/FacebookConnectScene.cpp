/*
 * A popup that shows the award and, on a tap, starts ConnectToFriends; once connected, it closes
 * itself and goes on with the action it was opened for.
 */
#include "social/connect/FacebookConnectScene.h"

#include "engine/ui/Label.h"
#include "framework/text/TextData.h"
#include "online/net/Callbacks.h"
#include "online/server/ServerConfig.h"
#include "social/connect/FacebookConnect.h"

using namespace Vantrel;

FacebookConnectScene::FacebookConnectScene() : Popup("facebook_connect", "UI/FacebookConnect/facebook_connect") {}

void FacebookConnectScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    Require<engine::Label>("txt_10")->SetText(ServerConfig::Instance().Item("bindFacebookAward").value_or(""));
    Require<engine::Label>("txt_coins")->SetText(Text("reward_coins"));
    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_connect",
                    [this, callback = data.GetOr<engine::Action>("connectCallback")] { OnConnect(callback); });
}

void FacebookConnectScene::OnConnect(const engine::Action& connectCallback)
{
    // The answer may come after the popup was closed, and then the action is dropped as well.
    // Otherwise the popup closes first, so that it is not in the way of what the action opens.
    ConnectToFriends(Guard([this, connectCallback] {
        if (!IsOpen())
            return;
        Close(!connectCallback);
        CallIfSet(connectCallback);
    }));
}
