#include "social/connect/FacebookConnect.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"

void UIUtils::PushFacebookConnectScene(engine::Action connectCallback)
{
    const AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    StartAndLoginManager& login = StartAndLoginManager::Instance();
    const bool isConnected = FacebookManager::Instance().IsLoggedIn() && login.IsLogin() &&
                             identity.FacebookId() == PrefStoreManager::Instance().mCommonInformation().FacebookId();

    if (isConnected)
        connectCallback();
    else if (identity.mAccountType() != AccountBaseInfo::AccountType::Facebook)
        Vantrel::SceneManager::Instance().PushScene("FacebookConnectScene", {{"connectCallback", connectCallback}});
    else
        login.LoginAndBindInGame(std::move(connectCallback), [&login] { login.Logout(false); }, {});
}
