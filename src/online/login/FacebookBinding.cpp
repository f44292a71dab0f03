/*
 * Carries a binding attempt through a chain of asynchronous steps: log in or bind at the user
 * centre, download the player, fetch the profile, settle which local account goes on. Shared steps
 * are told by a member pointer what comes next, and pending handlers hold a shared pointer to the
 * attempt, so a shared_ptr must own it before Begin. The chain ends in onSuccess, told whether a
 * fresh account was started, or in onFail.
 */
#include "online/login/FacebookBinding.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/PlayerDownload.h"
#include "online/platform/UserCenter.h"
#include "online/server/HttpClient.h"

using engine::Json;
using namespace OstCommon;
using namespace Vantrel;

using AccountType = AccountBaseInfo::AccountType;

// Both handlers are later called without a check, so neither may be empty.
FacebookBinding::FacebookBinding(std::string facebookId, std::string tokenString, SuccessHandler onSuccess,
                                 FailHandler onFail)
    : m_facebookId(std::move(facebookId)), m_tokenString(std::move(tokenString)), m_onSuccess(std::move(onSuccess)),
      m_onFail(std::move(onFail))
{}

void FacebookBinding::Begin()
{
    const AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    if (identity.mAccountType() == AccountType::Guest)
        UserCenter::Instance().UserGuestLogin(identity.Uid(), Then(&FacebookBinding::BindToGuest), m_onFail);
    else
        ConnectLogin();
}

// Goes on after a login at the user centre.
HttpUtils::SuccessHandler FacebookBinding::Then(Step next)
{
    return [this, self = shared_from_this(), next](const Json&) {
        // Read again after each answer, because connecting may log in another player than the
        // guest login did.
        m_uid = UserCenter::Instance().LoginedUser()->UID();
        (this->*next)();
    };
}

void FacebookBinding::BindToGuest()
{
    // A social account that is already bound is no failure here: it belongs to a player, and the
    // attempt goes on by logging in as that player.
    const auto connectIfTaken = [this, self = shared_from_this()](int code, const std::string& message) {
        if (code == UserCenter::kAlreadyBound)
            ConnectLogin();
        else
            m_onFail(code, message);
    };
    UserCenter& userCenter = UserCenter::Instance();
    userCenter.UserBindConnect(m_facebookId, m_facebookId, m_tokenString, UserType::UCUser_Facebook, m_uid,
                               userCenter.LoginedUser()->SK(), Then(&FacebookBinding::OnBound), connectIfTaken);
}

void FacebookBinding::OnBound()
{
    // The user centre has tied the two, so the account must know of it even if the rest fails.
    AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    identity.SetFacebookId(m_facebookId);
    identity.SetTokenString(m_tokenString);
    CurrentAccount().Save(SaveMask::AccountBaseInfo);
    DownloadPlayer(&FacebookBinding::KeepAccount);
}

void FacebookBinding::ConnectLogin()
{
    UserCenter::Instance().UserConnectLogin(m_facebookId, m_facebookId, m_tokenString, UserType::UCUser_Facebook,
                                            Then(&FacebookBinding::OnConnected), m_onFail);
}

void FacebookBinding::OnConnected()
{
    DownloadPlayer(&FacebookBinding::ChooseAccount);
}

void FacebookBinding::DownloadPlayer(Step next)
{
    // The server state is taken at once, but the records wait in m_player until the account that
    // receives them is settled.
    const auto takePlayer = [this, self = shared_from_this(), next](const Json& player) {
        m_player = player;
        PlayerDownload::TakeServerState(player);
        FetchProfile(next);
    };
    HttpClient::GetPlayerInfo(
        CurrentAccount(), takePlayer, [onFail = m_onFail](int code) { onFail(code, ""); }, false);
}

void FacebookBinding::FetchProfile(Step next)
{
    FacebookManager::Instance().RequestMeNameAndPictureUrl(
        [this, self = shared_from_this(), next](const std::string& name, const std::string& firstName,
                                                const std::string& pictureUrl) {
            m_name = name;
            m_firstName = firstName;
            m_pictureUrl = pictureUrl;
            (this->*next)();
        });
}

void FacebookBinding::ChooseAccount()
{
    const bool isNewPlayer = m_player.Has("newPlayer");
    // A local account is looked for only when the server does not call the player new. If it
    // loads, it is the current one from here on, and no question is needed.
    if (!isNewPlayer && PrefStoreManager::Instance().LoadAccount(std::to_string(m_uid)))
    {
        // Replies still on their way were meant for the account that has just been put aside.
        HttpClient::AccoutRequestVersionIncrease();
        KeepAccount();
        return;
    }

    // The earlier account is still current here. One of type Facebook is replaced without a
    // question; an empty one, or a Local one when the player is new, is kept. A guest with
    // progress, whose social account belongs to a player with no account on this device, gets the
    // question.
    const AccountType type = CurrentAccount().mAccountBaseInfo().mAccountType();
    if (type == AccountType::Facebook)
        StartFreshAccount();
    else if (CurrentAccount().IsEmpty() || (isNewPlayer && type == AccountType::Local))
        KeepAccount();
    else
        AskToGiveUpProgress();
}

void FacebookBinding::AskToGiveUpProgress()
{
    // The game now waits for the player, and nothing that follows the answer takes time.
    UIUtils::HideWaiting();
    const auto giveUp = [attempt = shared_from_this()] {
        // The question's box may be the last owner of this attempt.
        const auto self = attempt;
        SceneManager::Instance().PopScene(false);
        self->StartFreshAccount();
    };
    // Declining ends the attempt as a failure with code 0 and no message, before the account's
    // identity has been changed.
    UIUtils::ShowConfirmBox(Text("facebook_login_loss_local_profile"), giveUp, [onFail = m_onFail] { onFail(0, ""); });
}

void FacebookBinding::KeepAccount()
{
    AdoptCurrentAccount();
    m_onSuccess(false);
}

void FacebookBinding::StartFreshAccount()
{
    // The new account comes first, because the adoption writes to whichever account is current.
    PrefStoreManager::Instance().CreateNewAccount();
    AdoptCurrentAccount();
    m_onSuccess(true);
}

void FacebookBinding::AdoptCurrentAccount()
{
    AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    identity.SetUid(m_uid);
    identity.SetFacebookId(m_facebookId);
    identity.SetTokenString(m_tokenString);
    identity.SetName(m_name);
    identity.SetFirstName(m_firstName);
    identity.SetPictureUrl(m_pictureUrl);
    PlayerDownload::TakeRecords(m_player);
    PlayerDownload::FinishOpenBusiness(m_player);
}
