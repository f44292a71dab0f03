#pragma once

#include "engine/core/Services.h"
#include "online/platform/HttpUtils.h"

#include <functional>
#include <string>

// The two steps that every online feature needs: the app start, which finds the servers, and the login, which
// identifies the player and downloads their data. It also connects the player's social account.
//
// Every callback may be empty. A call made while the same step is already running is dropped: it never calls back.
class StartAndLoginManager : public engine::Service<StartAndLoginManager>
{
public:
    using Action = std::function<void()>;
    using ReasonHandler = std::function<void(const std::string& reason)>;
    using SocialLoginHandler = std::function<void(const std::string& facebookId, const std::string& tokenString)>;
    // isReplace: a fresh local account has taken the place of the previous one.
    using BindHandler = std::function<void(bool isReplace)>;

    bool IsLogin() const { return m_loginState == LoginState::Successed; }
    // Logged in, with the network reachable.
    bool IsOnline() const;

    // Runs whichever step has not succeeded yet; when both have, onSuccessed runs at once.
    void CheckStartAndLogin(Action onSuccessed, ReasonHandler onFailed, bool showWaiting);
    void Start(OstCommon::HttpUtils::SuccessHandler onSuccess, OstCommon::HttpUtils::FailHandler onFail,
               bool showWaiting);
    void Login(Action onSuccessed, ReasonHandler onFailed, bool showWaiting);
    // Forced, the whole start-up runs again; otherwise the player only returns to the start screen.
    void Logout(bool force);

    // A failure shows its message and calls nothing.
    void FacebookLogin(SocialLoginHandler onSuccessed);
    void FacebookLogout();
    // The friends who play, then those who can be invited. FacebookManager keeps both lists.
    static void RequestFriendLists(Action onDone = {});
    void CheckStartAndBindFacebookAccount(const std::string& facebookId, const std::string& tokenString,
                                          BindHandler onSuccessed, Action onFailed, bool showWaiting);
    void BindFacebookAccount(const std::string& facebookId, const std::string& tokenString, BindHandler onSuccessedOut,
                             Action onFailedOut, bool showWaiting);
    void LoginAndBindInGame(Action successCallback, Action replaceCallback, Action failedCallback);
    // The start screen's way to connect. A failed binding logs out of the social network again.
    void LoginAndBind(Action onSuccessed);
    // The social network has a user to whom the account is not bound: a connect was stopped before its end.
    bool IsHalfConnected() const;
    // Binds the account to that user as a connect in the game would, or, where that fails, logs out of the social
    // network, so that the game offers to connect again. onDone runs either way, unless a binding is under way.
    void FinishSocialBinding(Action onDone);

private:
    enum class StepState
    {
        Failed,
        InProgress,
        Successed
    };
    using StartState = StepState;
    using LoginState = StepState;

    struct LoginAttempt
    {
        Action onSuccessed;
        ReasonHandler onFailed;
        bool showWaiting;
    };

    void AfterStart(const Action& next, OstCommon::HttpUtils::FailHandler onFail, bool showWaiting);
    void BeginLogin(const LoginAttempt& attempt);
    void LoginWithFacebook(const LoginAttempt& attempt);
    void LoginAsGuest(const LoginAttempt& attempt);
    void RegisterGuest(const LoginAttempt& attempt);
    OstCommon::HttpUtils::SuccessHandler ThenDownloadPlayer(const LoginAttempt& attempt);
    OstCommon::HttpUtils::FailHandler ElseFail(const LoginAttempt& attempt, std::string step);
    void DownloadPlayer(const LoginAttempt& attempt);
    void Succeed(const LoginAttempt& attempt);
    void Fail(const LoginAttempt& attempt, const std::string& reason);
    void BindRememberedLogin(Action onKept, Action onReplaced, Action onFailed);
    bool IsLoggedInAs(const std::string& facebookId) const;

    StartState m_startState = StartState::Failed;
    LoginState m_loginState = LoginState::Failed;
};
