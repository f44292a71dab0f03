#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sdk
{

struct AccessToken
{
    std::string userId;
    std::string tokenString;
};

struct LoginResult
{
    std::optional<AccessToken> accessToken;
    std::string error;
    bool cancelled = false;
};

struct SharedLink
{
    std::string contentUrl;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

struct ShareResult
{
    std::string postId; // empty when nothing was posted
    bool cancelled = false;
};

enum class ActionType
{
    Send,
    AskFor,
    Turn
};

// A message from one player to others. An invitation has no action type; a challenge has no object.
struct AppRequest
{
    std::string message;
    std::optional<ActionType> actionType;
    std::string objectId;
    std::vector<std::string> recipients;
    std::optional<int> maxRecipients;
    std::string data; // empty for none
    std::string title;
};

enum class GraphMethod
{
    Get,
    Delete
};

using EventParameters = std::map<std::string, std::variant<int, std::string>>;

// The social network's SDK. Every result arrives later, on the main thread; when the SDK has no result to give, it
// gives an empty one.
class SocialNetwork
{
public:
    using LoginHandler = std::function<void(const LoginResult&)>;
    using ShareHandler = std::function<void(const ShareResult&)>;
    using AppRequestHandler = std::function<void(const std::string& requestId)>;
    using GraphHandler = std::function<void(const std::string& rawResult)>;

    virtual ~SocialNetwork() = default;

    virtual void Init(std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;

    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onResult) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginHandler onResult) = 0;
    virtual void LogOut() = 0;

    virtual void ShareLink(const SharedLink& link, ShareHandler onResult) = 0;
    virtual void SendAppRequest(const AppRequest& request, AppRequestHandler onResult) = 0;
    virtual void Query(const std::string& path, GraphMethod method, GraphHandler onResult) = 0;
};

} // namespace sdk
