#pragma once

#include "engine/core/Services.h"
#include "online/facebook/FacebookFriendData.h"
#include "sdk/SocialNetwork.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's only way to the social network: login, sharing, app requests, graph queries and the friend lists.
// Every callback may be empty. A call that needs a logged-in user fails at once without one.
class FacebookManager : public engine::Service<FacebookManager>
{
public:
    enum class LoginState
    {
        Logout,
        Wating,
        Login
    };

    using Action = std::function<void()>;
    using LoginSuccess = std::function<void(const std::string& userId, const std::string& token)>;
    using LoginFailure = std::function<void(const std::string& error, bool cancelled)>;
    using ProfileHandler =
        std::function<void(const std::string& name, const std::string& firstName, const std::string& pictureUrl)>;
    // Gets null when nothing was fetched: no user, or the list is already there or on its way.
    using FriendListHandler = std::function<void(const FacebookFriendList* list)>;
    using Recipients = std::vector<std::string>;

    // What became of a deletion: without an answer the request may or may not have gone.
    enum class DeleteOutcome
    {
        Deleted,
        Refused,
        Unanswered
    };

    static constexpr std::size_t MaxSendSize = 50;
    // Most requests in one list; a full list may leave some out.
    static constexpr std::size_t RequestPageSize = 100;

    void Init(Action onDone);
    void ActivateApp();
    void LogPurchase(float amount, const std::string& currency, const sdk::EventParameters& parameters);

    LoginState mLoginState() const;
    bool IsLoggedIn() const { return mLoginState() == LoginState::Login; }
    // Whom the social network has logged in, which may outlast a run; empty without a user.
    std::optional<sdk::AccessToken> CurrentLogin() const;
    void Login(LoginSuccess onSuccess, LoginFailure onFailure);
    void LoginWithPublishPermissions(LoginSuccess onSuccess, LoginFailure onFailure);
    void Logout();

    void Share(const std::string& contentUrl, const std::string& title, const std::string& description,
               const std::string& pictureUrl, Action onSuccess = {},
               std::function<void(bool cancelled)> onFailure = {});

    // App requests. Empty data means that the request carries none.
    void SendGift(const std::string& message, const std::string& objectId, const Recipients& friends,
                  const std::string& data, const std::string& title, Action onSuccess = {}, Action onFailure = {});
    void AskFor(const std::string& message, const std::string& objectId, const Recipients& friends,
                const std::string& data, const std::string& title, Action onSuccess = {}, Action onFailure = {});
    void InviteFirends(const std::string& message, const Recipients& friends, const std::string& data,
                       const std::string& title, Action onSuccess = {}, Action onFailure = {});
    void Challenge(const std::string& message, const Recipients& friends, const std::string& data,
                   const std::string& title, Action onSuccess = {}, Action onFailure = {});

    // On success the text is a JSON object whose "data" is an array.
    void CheckAppRequest(std::function<void(const std::string& rawResult)> onSuccess, Action onFailure = {});
    void DeleteRequest(const std::string& requestId, Action onSuccess = {}, Action onFailure = {});
    // The same, telling a refusal from a reply that never came.
    void DeleteAcceptedRequest(const std::string& requestId, std::function<void(DeleteOutcome)> onOutcome);

    // Whatever could not be had is empty.
    void RequestMeNameAndPictureUrl(ProfileHandler callback);

    void RequestGameFriendList(FriendListHandler callback = {});
    void RequestInvitableFriendList(FriendListHandler callback = {});
    const FacebookFriendList& GetGameFriendList() const { return m_gameFriends.list; }
    const FacebookFriendList& GetInvitableFriendList() const { return m_invitableFriends.list; }
    const FacebookFriendList& GetAllFriendList() const { return m_allFriendList; }
    FacebookFriendPtr GetFriendById(std::string_view id) const;
    // Whether both lists have come, so that whom they lack is no friend.
    bool HasFriendLists() const;

private:
    enum class GetFriendState
    {
        None,
        Getting,
        Success
    };

    struct FetchedFriends
    {
        FacebookFriendList list;
        GetFriendState state = GetFriendState::None;
    };

    sdk::SocialNetwork::LoginHandler HandleLogin(LoginSuccess onSuccess, LoginFailure onFailure);
    void KeepFriendsOf(const std::string& userId);
    void RequestFriendList(FetchedFriends& friends, const std::string& path, FriendListHandler callback);
    void AddFriends(FetchedFriends& friends, const std::string& rawResult);

    FetchedFriends m_gameFriends;
    FetchedFriends m_invitableFriends;
    FacebookFriendList m_allFriendList;
    std::string m_friendsOwnerId;
    int m_friendsGeneration = 0; // tells replies meant for an earlier user's lists
};

namespace GameUtils
{

// Tells the social network's analytics, once its SDK is initialised.
void LogFacebookEvent(const std::string& facebookEvent);

} // namespace GameUtils
