/*
 * Wraps the social network's SDK, sending graph calls through Query and app requests through Send
 * or SendInBatches, and turning replies into success, failure or friend records. The friend lists
 * are the shared state: they belong to one user id, and a login or list request under another id
 * empties them and raises a generation number, by which late replies are recognised. The login and
 * friend-list handlers keep a pointer to the manager, which must outlive them.
 */
#include "online/facebook/FacebookManager.h"

#include "engine/formats/Json.h"
#include "online/net/Callbacks.h"

#include <algorithm>

using engine::Json;
using sdk::ActionType;
using sdk::GraphMethod;

namespace
{

// Its limit is RequestPageSize.
constexpr const char* kAppRequestsPath = "me/apprequests?fields=object,from,action_type,data&limit=100";
constexpr const char* kProfilePath = "me?fields=name,first_name,picture";
constexpr const char* kGameFriendsPath = "me/friends?limit=1000&fields=id,name,first_name,picture";
constexpr const char* kInvitableFriendsPath = "me/invitable_friends?limit=1000&fields=id,name,first_name,picture";

using Action = FacebookManager::Action;

// Null on a platform without the SDK.
sdk::SocialNetwork* Network()
{
    return engine::Services::Find<sdk::SocialNetwork>();
}

sdk::SocialNetwork* InitializedNetwork()
{
    return Network() && Network()->IsInitialized() ? Network() : nullptr;
}

sdk::SocialNetwork* LoggedInNetwork()
{
    return Network() && Network()->IsLoggedIn() ? Network() : nullptr;
}

// Without a user the answer is the empty text, at once.
void Query(const std::string& path, GraphMethod method, sdk::SocialNetwork::GraphHandler onResult)
{
    if (auto* network = LoggedInNetwork())
        network->Query(path, method, std::move(onResult));
    else
        onResult("");
}

Json ParseReply(const std::string& rawResult)
{
    return Json::Parse(rawResult).value_or(Json());
}

// The result points into the reply, which must stay alive as long as the list is used.
const Json* FindList(const Json& reply)
{
    const Json* data = reply.Find("data");
    return data && data->IsArray() ? data : nullptr;
}

// Success is read from the request id, so an empty one counts as not sent.
void Send(const sdk::AppRequest& request, std::function<void(bool sent)> onResult)
{
    if (auto* network = LoggedInNetwork())
        network->SendAppRequest(request, [onResult](const std::string& requestId) { onResult(!requestId.empty()); });
    else
        onResult(false);
}

// One batch is in flight at a time. A failed one does not hold up the rest, but it makes the whole a failure.
void SendInBatches(sdk::AppRequest request, Action onSuccess, Action onFailure)
{
    // The first 50 recipients at most stay in this request and the others move to the rest: 120
    // make batches of 50, 50 and 20. An empty list still makes one request, since the check for
    // more comes after sending.
    sdk::AppRequest rest = request;
    const std::size_t batchSize = std::min(request.recipients.size(), FacebookManager::MaxSendSize);
    request.recipients.resize(batchSize);
    rest.recipients.erase(rest.recipients.begin(), rest.recipients.begin() + static_cast<std::ptrdiff_t>(batchSize));

    Send(request, [rest, onSuccess, onFailure](bool sent) {
        // After a failure the failure action takes the place of the success action for the
        // remaining batches. If the second of three fails, the third is started with onFailure in
        // both places, so even its success ends in onFailure. Only the last batch runs an action.
        const Action& outcome = sent ? onSuccess : onFailure;
        if (rest.recipients.empty())
            CallIfSet(outcome);
        else
            SendInBatches(rest, outcome, onFailure);
    });
}

} // namespace

void FacebookManager::Init(Action onDone)
{
    if (auto* network = Network())
        network->Init([onDone] { CallIfSet(onDone); });
    else
        CallIfSet(onDone);
}

void FacebookManager::ActivateApp()
{
    if (auto* network = InitializedNetwork())
        network->ActivateApp();
}

void FacebookManager::LogPurchase(float amount, const std::string& currency, const sdk::EventParameters& parameters)
{
    if (auto* network = InitializedNetwork())
        network->LogPurchase(amount, currency, parameters);
}

FacebookManager::LoginState FacebookManager::mLoginState() const
{
    return LoggedInNetwork() ? LoginState::Login : LoginState::Logout;
}

std::optional<sdk::AccessToken> FacebookManager::CurrentLogin() const
{
    auto* network = LoggedInNetwork();
    return network ? network->CurrentAccessToken() : std::nullopt;
}

void FacebookManager::Login(LoginSuccess onSuccess, LoginFailure onFailure)
{
    const auto onResult = HandleLogin(std::move(onSuccess), std::move(onFailure));
    // Without an SDK an empty result is passed on; it has no access token, so it takes the failure
    // path of HandleLogin.
    if (auto* network = Network())
        network->LogInWithReadPermissions({"public_profile", "email", "user_friends"}, onResult);
    else
        onResult({});
}

void FacebookManager::LoginWithPublishPermissions(LoginSuccess onSuccess, LoginFailure onFailure)
{
    const auto onResult = HandleLogin(std::move(onSuccess), std::move(onFailure));
    if (auto* network = Network())
        network->LogInWithPublishPermissions({"publish_actions"}, onResult);
    else
        onResult({});
}

sdk::SocialNetwork::LoginHandler FacebookManager::HandleLogin(LoginSuccess onSuccess, LoginFailure onFailure)
{
    return [this, onSuccess, onFailure](const sdk::LoginResult& result) {
        if (!result.accessToken)
            return CallIfSet(onFailure, result.error, result.cancelled);

        // Comes before the callback, so that onSuccess cannot see the friends of an earlier user.
        KeepFriendsOf(result.accessToken->userId);
        CallIfSet(onSuccess, result.accessToken->userId, result.accessToken->tokenString);
    };
}

void FacebookManager::Logout()
{
    if (auto* network = LoggedInNetwork())
        network->LogOut();
}

void FacebookManager::Share(const std::string& contentUrl, const std::string& title, const std::string& description,
                            const std::string& pictureUrl, Action onSuccess, std::function<void(bool)> onFailure)
{
    auto* network = LoggedInNetwork();
    if (!network)
        return CallIfSet(onFailure, false);

    network->ShareLink({contentUrl, title, description, pictureUrl},
                       [onSuccess, onFailure](const sdk::ShareResult& result) {
                           // A share without a post id has failed; the flag then tells whether it
                           // was cancelled.
                           if (result.postId.empty())
                               CallIfSet(onFailure, result.cancelled);
                           else
                               CallIfSet(onSuccess);
                       });
}

void FacebookManager::SendGift(const std::string& message, const std::string& objectId, const Recipients& friends,
                               const std::string& data, const std::string& title, Action onSuccess, Action onFailure)
{
    SendInBatches({message, ActionType::Send, objectId, friends, {}, data, title}, onSuccess, onFailure);
}

void FacebookManager::AskFor(const std::string& message, const std::string& objectId, const Recipients& friends,
                             const std::string& data, const std::string& title, Action onSuccess, Action onFailure)
{
    SendInBatches({message, ActionType::AskFor, objectId, friends, {}, data, title}, onSuccess, onFailure);
}

void FacebookManager::InviteFirends(const std::string& message, const Recipients& friends, const std::string& data,
                                    const std::string& title, Action onSuccess, Action onFailure)
{
    SendInBatches({message, {}, {}, friends, static_cast<int>(MaxSendSize), data, title}, onSuccess, onFailure);
}

void FacebookManager::Challenge(const std::string& message, const Recipients& friends, const std::string& data,
                                const std::string& title, Action onSuccess, Action onFailure)
{
    // Sent as a single request, without batching, so its one reply decides the outcome.
    Send({message, ActionType::Turn, {}, friends, {}, data, title},
         [onSuccess, onFailure](bool sent) { CallIfSet(sent ? onSuccess : onFailure); });
}

void FacebookManager::CheckAppRequest(std::function<void(const std::string&)> onSuccess, Action onFailure)
{
    // Only the shape is tested: an empty array is a success too, and the caller gets the raw text
    // to parse itself.
    Query(kAppRequestsPath, GraphMethod::Get, [onSuccess, onFailure](const std::string& rawResult) {
        if (FindList(ParseReply(rawResult)))
            CallIfSet(onSuccess, rawResult);
        else
            CallIfSet(onFailure);
    });
}

void FacebookManager::DeleteRequest(const std::string& requestId, Action onSuccess, Action onFailure)
{
    // Gifts are credited on success, so only a request that has really gone may count.
    Query(requestId, GraphMethod::Delete, [onSuccess, onFailure](const std::string& rawResult) {
        // An unreadable reply, a missing flag and a false one all count as failure.
        CallIfSet(ParseReply(rawResult).TryBool("success").value_or(false) ? onSuccess : onFailure);
    });
}

void FacebookManager::DeleteAcceptedRequest(const std::string& requestId, std::function<void(DeleteOutcome)> onOutcome)
{
    // Without a login nothing is sent, so the request is still there.
    if (!LoggedInNetwork())
        return CallIfSet(onOutcome, DeleteOutcome::Refused);

    Query(requestId, GraphMethod::Delete, [onOutcome](const std::string& rawResult) {
        // A reply that is no JSON object tells nothing about the deletion, which may have been
        // carried out all the same. An object counts as an answer, and without a true success flag
        // that answer is a refusal.
        const Json reply = ParseReply(rawResult);
        if (!reply.IsObject())
            CallIfSet(onOutcome, DeleteOutcome::Unanswered);
        else
            CallIfSet(onOutcome,
                      reply.TryBool("success").value_or(false) ? DeleteOutcome::Deleted : DeleteOutcome::Refused);
    });
}

void FacebookManager::RequestMeNameAndPictureUrl(ProfileHandler callback)
{
    // There is no failure path: an unusable reply gives a record of empty texts, which the
    // callback receives like a real one.
    Query(kProfilePath, GraphMethod::Get, [callback](const std::string& rawResult) {
        FacebookFriendData me;
        me.Parse(ParseReply(rawResult));
        CallIfSet(callback, me.Name, me.FirstName, me.Url);
    });
}

void FacebookManager::RequestGameFriendList(FriendListHandler callback)
{
    RequestFriendList(m_gameFriends, kGameFriendsPath, std::move(callback));
}

void FacebookManager::RequestInvitableFriendList(FriendListHandler callback)
{
    RequestFriendList(m_invitableFriends, kInvitableFriendsPath, std::move(callback));
}

FacebookFriendPtr FacebookManager::GetFriendById(std::string_view id) const
{
    // The combined list may hold an id twice, once from each fetch; the record added first is
    // returned.
    const auto found = std::find_if(m_allFriendList.begin(), m_allFriendList.end(),
                                    [id](const FacebookFriendPtr& candidate) { return candidate->Id == id; });
    return found == m_allFriendList.end() ? nullptr : *found;
}

bool FacebookManager::HasFriendLists() const
{
    return m_gameFriends.state == GetFriendState::Success && m_invitableFriends.state == GetFriendState::Success;
}

// Does nothing for the same user, so a repeated login keeps the lists and a fetch under way. For
// another user the states go back to None, which allows a new fetch, and the raised generation
// disowns replies still to come. Records held elsewhere survive, as they are shared.
void FacebookManager::KeepFriendsOf(const std::string& userId)
{
    if (userId == m_friendsOwnerId)
        return;

    m_friendsOwnerId = userId;
    ++m_friendsGeneration;
    m_gameFriends = {};
    m_invitableFriends = {};
    m_allFriendList.clear();
}

void FacebookManager::RequestFriendList(FetchedFriends& friends, const std::string& path, FriendListHandler callback)
{
    auto* network = LoggedInNetwork();
    // The network may have another user than the one last seen here, so the owner is settled
    // before the state is looked at.
    if (network)
        KeepFriendsOf(network->CurrentAccessToken()->userId);
    if (!network || friends.state != GetFriendState::None)
        return CallIfSet(callback, nullptr);

    // Set before the query, so that it cannot overwrite the state left by a reply given at once,
    // and so that a second request meanwhile gets null.
    friends.state = GetFriendState::Getting;
    network->Query(path, GraphMethod::Get,
                   [this, &friends, callback, generation = m_friendsGeneration](const std::string& rawResult) {
                       // A request made at generation 1 finds 2 here once another user has taken
                       // over, and its friends are not added. The captured reference still holds,
                       // because the lists are members that are emptied in place.
                       if (generation == m_friendsGeneration)
                           AddFriends(friends, rawResult);
                       // Runs after a failed or outdated reply too, with the list as it now
                       // stands, which may be empty.
                       CallIfSet(callback, &friends.list);
                   });
}

void FacebookManager::AddFriends(FetchedFriends& friends, const std::string& rawResult)
{
    const Json reply = ParseReply(rawResult);
    const Json* items = FindList(reply);
    // A failure goes back to None, so the list can be requested again.
    friends.state = items ? GetFriendState::Success : GetFriendState::None;
    if (!items)
        return;

    for (const Json& item : items->Items())
    {
        auto record = std::make_shared<FacebookFriendData>();
        record->Parse(item);
        // Lookups go by id, so a friend without one is left out of both lists.
        if (record->Id.empty())
            continue;
        friends.list.push_back(record);
        m_allFriendList.push_back(record);
    }
}

void GameUtils::LogFacebookEvent(const std::string& facebookEvent)
{
    if (auto* network = InitializedNetwork())
        network->LogAppEvent(facebookEvent);
}
