/*
 * Decides how a player gets from wanting something with friends to being connected. A connected
 * player goes straight on, an account already of the Facebook type logs in again without the
 * popup, and others see the connect popup, which ends in the same ConnectToFriends. The invitation
 * route passes this gate first and then asks the server.
 */
#include "social/connect/FacebookConnect.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "framework/scenes/SceneManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "online/net/Callbacks.h"
#include "online/server/HttpClient.h"

using namespace Vantrel;

namespace
{

bool IsConnected()
{
    // The remembered id must not be empty, or two blank ids would pass as a match.
    const std::string& rememberedId = PrefStoreManager::Instance().mCommonInformation().FacebookId();
    return FacebookManager::Instance().IsLoggedIn() && StartAndLoginManager::Instance().IsLogin() &&
           !rememberedId.empty() && CurrentAccount().mAccountBaseInfo().FacebookId() == rememberedId;
}

// Another request's end can take the waiting screen away early, and the player may then go on to something else.
engine::Action WhileAskerIsOpen(engine::Action action)
{
    // The asker is noted now, when the action is wrapped, and looked for when it runs; if that
    // scene is then neither the current one nor an open popup, the action is dropped.
    return [asker = SceneManager::Instance().GetTopScene(), action = std::move(action)] {
        const SceneManager& scenes = SceneManager::Instance();
        if (asker && (asker == scenes.CurrentScene() || scenes.IsPopupOpen(*asker)))
            CallIfSet(action);
    };
}

void OpenInvitePicker(const engine::Json& inviteInfo)
{
    PlayerData::Instance().UpdateAll(inviteInfo);
    SceneManager::Instance().PushScene("InviteYourFriendsScene");
}

} // namespace

void UIUtils::PushFacebookConnectScene(engine::Action connectCallback)
{
    // A login that is still under way also lets the callback run at once.
    if (FacebookManager::Instance().mLoginState() == FacebookManager::LoginState::Wating || IsConnected())
        CallIfSet(connectCallback);
    else if (CurrentAccount().mAccountBaseInfo().mAccountType() == AccountBaseInfo::AccountType::Facebook)
        ConnectToFriends(WhileAskerIsOpen(std::move(connectCallback)));
    else
        SceneManager::Instance().PushScene("FacebookConnectScene", {{"connectCallback", std::move(connectCallback)}});
}

void UIUtils::PushInviteYourFriendsScene()
{
    PushFacebookConnectScene([] { HttpClient::GetInviteInfo(OpenInvitePicker, {}, false); });
}

void ConnectToFriends(engine::Action onConnected)
{
    StartAndLoginManager::Instance().LoginAndBindInGame(std::move(onConnected),
                                                        [] { StartAndLoginManager::Instance().Logout(false); }, {});
}
