/*
 * Runs the app start and the login as two small state machines and chains them through callbacks.
 * A login sends one of three user centre requests, chosen by the account type, then downloads the
 * player, and counts as succeeded once that download has been applied. Binding a social account
 * shares m_loginState with the login, so neither begins while the other is under way. The connect
 * methods first store the social id and token in the common information, and the binding reads
 * them back from there.
 */
#include "online/login/StartAndLoginManager.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "map/MainScenePopupStateMachine.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/FacebookBinding.h"
#include "online/login/PlayerDownload.h"
#include "online/net/Callbacks.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PayCenter.h"
#include "online/server/HttpClient.h"
#include "shell/Config.h"

#include <fmt/core.h>

using engine::Json;
using namespace OstCommon;
using namespace Vantrel;

namespace
{

// The same flag must go to HideWaitingIf when the request ends, so that a silent request does not
// close a display that another one opened.
void ShowWaitingIf(bool showWaiting)
{
    if (showWaiting)
        UIUtils::ShowWaiting();
}

void HideWaitingIf(bool showWaiting)
{
    if (showWaiting)
        UIUtils::HideWaiting();
}

const CommonInformation& RememberedLogin()
{
    return PrefStoreManager::Instance().mCommonInformation();
}

// Saved at once, so that a binding cut short by a stop of the game can be taken up again. Two
// empty strings forget the login.
void RememberLogin(const std::string& facebookId, const std::string& tokenString)
{
    PrefStoreManager& store = PrefStoreManager::Instance();
    store.mCommonInformation().SetFacebookId(facebookId);
    store.mCommonInformation().SetFacebookToken(tokenString);
    store.SaveCommonInformation();
}

} // namespace

bool StartAndLoginManager::IsOnline() const
{
    return IsLogin() && HttpClient::IsReachable();
}

// --- Start and login

void StartAndLoginManager::CheckStartAndLogin(Action onSuccessed, ReasonHandler onFailed, bool showWaiting)
{
    // The handlers hold copies of the callbacks, since the reply may come long after this call has
    // returned. A failed start with code 500 and message "busy" gives the reason
    // "app_start_failed:500&busy".
    AfterStart([=, this] { Login(onSuccessed, onFailed, showWaiting); },
               [onFailed](int code, const std::string& message) {
                   CallIfSet(onFailed, fmt::format("app_start_failed:{}&{}", code, message));
               },
               showWaiting);
}

void StartAndLoginManager::AfterStart(const Action& next, HttpUtils::FailHandler onFail, bool showWaiting)
{
    // Start ignores a call after a success without calling back, so that case is handled here;
    // otherwise next would be lost.
    if (m_startState == StartState::Successed)
        next();
    else
        Start([next](const Json&) { next(); }, std::move(onFail), showWaiting);
}

void StartAndLoginManager::Start(HttpUtils::SuccessHandler onSuccess, HttpUtils::FailHandler onFail, bool showWaiting)
{
    // Failed is also the state before the first attempt, so a first start and a retry both pass.
    if (m_startState != StartState::Failed)
        return;
    m_startState = StartState::InProgress;
    ShowWaitingIf(showWaiting);

    const auto succeed = [this, onSuccess, showWaiting](const Json& data) {
        HideWaitingIf(showWaiting);
        m_startState = StartState::Successed;
        // Both centres get their addresses from the start's reply. They are set up before
        // onSuccess, which may go straight on to a login through the user centre.
        UserCenter::Instance().Init(AppCenter::Instance().UCUrl(), Json::Object());
        PayCenter::Instance().Init(AppCenter::Instance().PayUrl());
        CallIfSet(onSuccess, data);
    };
    const auto fail = [this, onFail, showWaiting](int code, const std::string& message) {
        HideWaitingIf(showWaiting);
        // Reset before onFail runs, so that the handler may call Start again; while InProgress
        // stood, that call would be dropped.
        m_startState = StartState::Failed;
        CallIfSet(onFail, code, message);
    };
    AppCenter::Instance().AppStart(Config::APP_VERSION, Config::APP_SERVER_ID, succeed, fail);
}

void StartAndLoginManager::Login(Action onSuccessed, ReasonHandler onFailed, bool showWaiting)
{
    if (m_loginState == LoginState::Successed)
        CallIfSet(onSuccessed);
    else if (m_loginState == LoginState::Failed)
        BeginLogin({std::move(onSuccessed), std::move(onFailed), showWaiting});
}

void StartAndLoginManager::BeginLogin(const LoginAttempt& attempt)
{
    // Set before the request goes out, so that a second Login in the meantime is dropped and does
    // not send another.
    m_loginState = LoginState::InProgress;
    ShowWaitingIf(attempt.showWaiting);
    // A Local account is registered and receives a uid, a Guest presents the uid that it has, and
    // a Facebook account presents its social id and token.
    switch (CurrentAccount().mAccountBaseInfo().mAccountType())
    {
    case AccountBaseInfo::AccountType::Facebook:
        return LoginWithFacebook(attempt);
    case AccountBaseInfo::AccountType::Guest:
        return LoginAsGuest(attempt);
    case AccountBaseInfo::AccountType::Local:
        return RegisterGuest(attempt);
    }
}

void StartAndLoginManager::LoginWithFacebook(const LoginAttempt& attempt)
{
    // Still logged in at the user centre after a download that failed: the player is still to be downloaded.
    if (UserCenter::Instance().LoginedUser())
    {
        // No user centre request runs on this path, so the display that BeginLogin opened is
        // closed here, as ThenDownloadPlayer would do.
        HideWaitingIf(attempt.showWaiting);
        DownloadPlayer(attempt);
        return;
    }

    const AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    UserCenter::Instance().UserConnectLogin(identity.FacebookId(), identity.FacebookId(), identity.TokenString(),
                                            UserType::UCUser_Facebook, ThenDownloadPlayer(attempt),
                                            ElseFail(attempt, "user_connect_login_failed"));
}

void StartAndLoginManager::LoginAsGuest(const LoginAttempt& attempt)
{
    UserCenter::Instance().UserGuestLogin(CurrentAccount().mAccountBaseInfo().Uid(), ThenDownloadPlayer(attempt),
                                          ElseFail(attempt, "user_guest_login_failed"));
}

void StartAndLoginManager::RegisterGuest(const LoginAttempt& attempt)
{
    const auto takeUid = [next = ThenDownloadPlayer(attempt)](const Json& data) {
        // The uid comes first, because SaveAsDeviceDefault uses it as the key of the default
        // account. Both happen before the download, so the uid is kept on the device even if the
        // download fails.
        CurrentAccount().mAccountBaseInfo().SetUid(UserCenter::Instance().LoginedUser()->UID());
        PlayerDownload::SaveAsDeviceDefault();
        next(data);
    };
    UserCenter::Instance().UserRegisterGuest(takeUid, ElseFail(attempt, "user_register_guest_failed"));
}

HttpUtils::SuccessHandler StartAndLoginManager::ThenDownloadPlayer(const LoginAttempt& attempt)
{
    return [this, attempt](const Json&) {
        // GetPlayerInfo receives the waiting flag for its own request, so the display of the user
        // centre request ends here.
        HideWaitingIf(attempt.showWaiting);
        DownloadPlayer(attempt);
    };
}

// Builds the failure handler for one user centre request; step tells in the reason which one it
// was. Code 403 with "denied" in a guest login gives "user_guest_login_failed:403&denied".
HttpUtils::FailHandler StartAndLoginManager::ElseFail(const LoginAttempt& attempt, std::string step)
{
    return [this, attempt, step](int code, const std::string& message) {
        HideWaitingIf(attempt.showWaiting);
        Fail(attempt, fmt::format("{}:{}&{}", step, code, message));
    };
}

void StartAndLoginManager::DownloadPlayer(const LoginAttempt& attempt)
{
    const auto takePlayer = [this, attempt](const Json& player) {
        // The order matters: TakeRecords merges and saves the account and tells the pay centre its
        // level, and FinishOpenBusiness then continues purchases and uploads from that account.
        // The login stays InProgress until all three are done.
        PlayerDownload::TakeRecords(player);
        PlayerDownload::TakeServerState(player);
        PlayerDownload::FinishOpenBusiness(player);
        Succeed(attempt);
    };
    const auto fail = [this, attempt](int code) { Fail(attempt, fmt::format("get_player_info_failed:{}", code)); };
    HttpClient::GetPlayerInfo(CurrentAccount(), takePlayer, fail, attempt.showWaiting);
}

void StartAndLoginManager::Succeed(const LoginAttempt& attempt)
{
    // Set before the callback, so that IsLogin() is already true inside it and a nested
    // CheckStartAndLogin runs its action at once.
    m_loginState = LoginState::Successed;
    CallIfSet(attempt.onSuccessed);
}

void StartAndLoginManager::Fail(const LoginAttempt& attempt, const std::string& reason)
{
    m_loginState = LoginState::Failed;
    CallIfSet(attempt.onFailed, reason);
}

void StartAndLoginManager::Logout(bool force)
{
    if (!force)
    {
        // Both steps keep their state, so the player is still logged in on the start screen.
        SceneManager::Instance().BackToScene("StartScene");
        return;
    }

    MainScenePopupStateMachine::Instance().SetIsLogout(false);
    // Every request that was in flight reports the end of the login; one start-up is enough.
    if (SceneManager::Instance().CurrentSceneName() == "SplashScene")
        return;

    // With both steps back at Failed, the next CheckStartAndLogin repeats the app start as well as
    // the login.
    m_startState = StartState::Failed;
    m_loginState = LoginState::Failed;
    UserCenter::Instance().Logout();
    // Whoever was waiting for the reply that ended the login never hears of it.
    UIUtils::HideWaiting();
    // Comes last, so that the start-up which follows finds both steps open and the user centre
    // logged out.
    SceneManager::Instance().BackToScene("SplashScene");
}

// --- The social account

void StartAndLoginManager::FacebookLogin(SocialLoginHandler onSuccessed)
{
    // The waiting display stays up until both friend lists have been answered, and only then does
    // onSuccessed get the login.
    const auto fetchFriends = [onSuccessed](const std::string& facebookId, const std::string& tokenString) {
        RequestFriendLists([=] {
            UIUtils::HideWaiting();
            CallIfSet(onSuccessed, facebookId, tokenString);
        });
    };
    const auto showFailure = [](const std::string& error, bool cancelled) {
        UIUtils::HideWaiting();
        UIUtils::ShowMessageBox(cancelled ? Text("facebook_login_cancelled") : Text("facebook_login_failed", error));
    };
    UIUtils::ShowWaiting();
    FacebookManager::Instance().Login(fetchFriends, showFailure);
}

void StartAndLoginManager::RequestFriendLists(Action onDone)
{
    // The second request goes out when the first is answered, and onDone follows the second
    // answer. The lists passed in are not looked at, so the chain goes on whatever they hold.
    FacebookManager::Instance().RequestGameFriendList([onDone](const FacebookFriendList*) {
        FacebookManager::Instance().RequestInvitableFriendList(
            [onDone](const FacebookFriendList*) { CallIfSet(onDone); });
    });
}

// The stored id and token are cleared too, because BindRememberedLogin would otherwise go on using
// them.
void StartAndLoginManager::FacebookLogout()
{
    FacebookManager::Instance().Logout();
    RememberLogin("", "");
}

void StartAndLoginManager::CheckStartAndBindFacebookAccount(const std::string& facebookId,
                                                            const std::string& tokenString, BindHandler onSuccessed,
                                                            Action onFailed, bool showWaiting)
{
    // The id and token are copied into the handler, so a RememberLogin during the start does not
    // change this binding. A failed start reaches onFailed without a message box, whereas
    // BindFacebookAccount shows one for a failed binding.
    AfterStart([=, this] { BindFacebookAccount(facebookId, tokenString, onSuccessed, onFailed, showWaiting); },
               [onFailed](int, const std::string&) { CallIfSet(onFailed); }, showWaiting);
}

void StartAndLoginManager::BindFacebookAccount(const std::string& facebookId, const std::string& tokenString,
                                               BindHandler onSuccessedOut, Action onFailedOut, bool showWaiting)
{
    // Unlike Login, this goes ahead after a successful login too, so a guest who is already
    // playing can connect.
    if (m_loginState == LoginState::InProgress)
        return;
    m_loginState = LoginState::InProgress;
    ShowWaitingIf(showWaiting);

    const auto succeed = [this, onSuccessedOut, showWaiting](bool isReplace) {
        m_loginState = LoginState::Successed;
        HideWaitingIf(showWaiting);
        CallIfSet(onSuccessedOut, isReplace);
    };
    const auto fail = [this, onFailedOut, showWaiting](int code, const std::string& message) {
        // A failed binding also ends the login that was there before: IsLogin() turns false and
        // the next Login sends its request again. The user centre is logged out as well, since
        // LoginWithFacebook skips its connect request while a user is still there.
        m_loginState = LoginState::Failed;
        UserCenter::Instance().Logout();
        // An empty message is taken as a cancel, whatever the code; a message such as "denied" is
        // shown together with its code.
        const char* key = message.empty() ? "facebook_login_cancelled" : "facebook_login_failed_with_message";
        UIUtils::ShowMessageBox(Text(key, code, message));
        HideWaitingIf(showWaiting);
        CallIfSet(onFailedOut);
    };
    // No pointer is kept here, so the binding lives on only while something that it started still
    // holds a reference to it.
    std::make_shared<FacebookBinding>(facebookId, tokenString, succeed, fail)->Begin();
}

void StartAndLoginManager::LoginAndBindInGame(Action successCallback, Action replaceCallback, Action failedCallback)
{
    // The failure action is a parameter because the two paths below differ: a login made just now
    // is undone, one that was already there is kept. Each path must call RememberLogin first,
    // since the id compared here is the stored one.
    const auto bindUnlessBound = [=, this](const Action& onFailed) {
        if (IsLoggedInAs(RememberedLogin().FacebookId()))
            CallIfSet(successCallback);
        else
            BindRememberedLogin(successCallback, replaceCallback, onFailed);
    };
    if (const auto login = FacebookManager::Instance().CurrentLogin())
    {
        // A login that outlasted a stop may not have been remembered.
        RememberLogin(login->userId, login->tokenString);
        bindUnlessBound(failedCallback);
        return;
    }

    // If the player cancels or the social login fails, FacebookLogin shows the message itself and
    // none of the three callbacks runs.
    FacebookLogin([=, this](const std::string& facebookId, const std::string& tokenString) {
        RememberLogin(facebookId, tokenString);
        bindUnlessBound([this, failedCallback] {
            FacebookLogout();
            CallIfSet(failedCallback);
        });
    });
}

void StartAndLoginManager::LoginAndBind(Action onSuccessed)
{
    FacebookLogin([this, onSuccessed](const std::string& facebookId, const std::string& tokenString) {
        RememberLogin(facebookId, tokenString);
        // The caller is not told whether the account was kept or replaced, and a failed binding
        // does not call it at all.
        BindRememberedLogin(onSuccessed, onSuccessed, [this] { FacebookLogout(); });
    });
}

bool StartAndLoginManager::IsHalfConnected() const
{
    const auto login = FacebookManager::Instance().CurrentLogin();
    // With "34" logged in at the social network, an account bound to "12" gives true and one bound
    // to "34" gives false.
    return login && CurrentAccount().mAccountBaseInfo().FacebookId() != login->userId;
}

void StartAndLoginManager::FinishSocialBinding(Action onDone)
{
    // The stop may have come before the login was remembered.
    if (const auto login = FacebookManager::Instance().CurrentLogin())
        RememberLogin(login->userId, login->tokenString);
    // Without a current social login, the binding uses the id and token that were stored last.
    // After a failure the logout comes before onDone, which therefore finds the stored login
    // cleared.
    BindRememberedLogin(onDone, onDone, [this, onDone] {
        FacebookLogout();
        CallIfSet(onDone);
    });
}

void StartAndLoginManager::BindRememberedLogin(Action onKept, Action onReplaced, Action onFailed)
{
    const auto succeed = [onKept, onReplaced](bool isReplace) {
        // The increase comes before onReplaced, so that requests sent from that callback follow
        // it.
        if (isReplace)
            HttpClient::AccoutRequestVersionIncrease();
        CallIfSet(isReplace ? onReplaced : onKept);
    };
    CheckStartAndBindFacebookAccount(RememberedLogin().FacebookId(), RememberedLogin().FacebookToken(), succeed,
                                     std::move(onFailed), true);
}

bool StartAndLoginManager::IsLoggedInAs(const std::string& facebookId) const
{
    // The account can hold a social id without being logged in, so the id alone does not prove a
    // login.
    return IsLogin() && CurrentAccount().mAccountBaseInfo().FacebookId() == facebookId;
}
