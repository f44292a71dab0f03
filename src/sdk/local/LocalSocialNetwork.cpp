#include "sdk/local/LocalSocialNetwork.h"

#include "engine/formats/Strings.h"
#include "engine/platform/Http.h"
#include "sdk/local/LoginDialog.h"
#include "sdk/local/Stage.h"

#include <fmt/format.h>

using engine::Json;

namespace sdk::local
{
namespace
{

constexpr std::string_view kLoginKey = "StandIn.SocialLogin";
constexpr double kTimeoutSeconds = 15;
constexpr int kUnknownToken = 190;

std::optional<AccessToken> ReadToken(const Json& login)
{
    const auto userId = login.TryString("user_id");
    const auto token = login.TryString("access_token");
    return userId && token ? std::optional(AccessToken{*userId, *token}) : std::nullopt;
}

Json ErrorIn(const Json& reply)
{
    return reply.Has("error") ? reply["error"] : Json();
}

LoginResult FailedLogin(const Json& reply)
{
    return {.error = ErrorIn(reply).TryString("message").value_or("no connection")};
}

const char* WordFor(std::optional<ActionType> action)
{
    if (!action)
        return "";
    return action == ActionType::Send ? "send" : action == ActionType::AskFor ? "askfor" : "turn";
}

} // namespace

void LocalSocialNetwork::Init(std::function<void()> onDone)
{
    Stage::Instance().Later([this, onDone] {
        m_token = ReadToken(Stage::Instance().Recall(kLoginKey).value_or(Json()));
        m_isInitialized = true;
        onDone();
    });
}

void LocalSocialNetwork::ActivateApp()
{
    Stage::Instance().Report("activate");
}

void LocalSocialNetwork::LogAppEvent(const std::string& name)
{
    Stage::Instance().Report("event " + name);
}

void LocalSocialNetwork::LogPurchase(float amount, const std::string& currency, const EventParameters& parameters)
{
    std::string line = fmt::format("purchase {:.2f} {}", amount, currency);
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.first, value); }, parameter.second);
    Stage::Instance().Report(line);
}

// This network has no permissions: whoever is logged in may do everything.
void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, LoginHandler onResult)
{
    Post("people", {}, [this, onResult](const Json& reply) {
        const Json* people = reply.Find("data");
        if (!people || !people->IsArray())
            return onResult(FailedLogin(reply));

        ShowLoginDialog(people->Items(), [this, onResult](std::optional<std::string> name) {
            if (name)
                LogInAs(*name, onResult);
            else
                onResult({.cancelled = true});
        });
    });
}

void LocalSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginHandler onResult)
{
    LogInWithReadPermissions(permissions, std::move(onResult));
}

void LocalSocialNetwork::LogInAs(const std::string& name, LoginHandler onResult)
{
    Post("login", {{"name", name}}, [this, onResult](const Json& reply) {
        const auto token = ReadToken(reply);
        if (!token)
            return onResult(FailedLogin(reply));

        m_token = token;
        Stage::Instance().Remember(kLoginKey, reply);
        onResult({.accessToken = token});
    });
}

void LocalSocialNetwork::LogOut()
{
    m_token.reset();
    Stage::Forget(kLoginKey);
}

void LocalSocialNetwork::ShareLink(const SharedLink& link, ShareHandler onResult)
{
    Post("feed", {{"link", link.contentUrl}, {"title", link.title}},
         [onResult](const Json& reply) { onResult({.postId = reply.TryString("id").value_or("")}); });
}

void LocalSocialNetwork::SendAppRequest(const AppRequest& request, AppRequestHandler onResult)
{
    Post("apprequests",
         {{"action_type", WordFor(request.actionType)},
          {"object_id", request.objectId},
          {"to", engine::Join(request.recipients, ",")},
          {"data", request.data}},
         [onResult](const Json& reply) { onResult(reply.TryString("request").value_or("")); });
}

void LocalSocialNetwork::Query(const std::string& path, GraphMethod method, GraphHandler onResult)
{
    Post("graph", {{"method", method == GraphMethod::Get ? "GET" : "DELETE"}, {"path", path}},
         [onResult](const Json& reply) { onResult(reply.IsNull() ? "" : reply.Dump()); });
}

void LocalSocialNetwork::Post(std::string_view endpoint, engine::FormFields fields, ReplyHandler onReply)
{
    if (m_address.empty())
        return Stage::Instance().Later([onReply] { onReply(Json()); });

    const std::string token = m_token ? m_token->tokenString : "";
    fields.emplace_back("access_token", token);
    auto request = engine::HttpRequest::PostForm(m_address + std::string(endpoint), fields);
    request.timeoutSeconds = kTimeoutSeconds;

    engine::Http::Instance().Send(std::move(request), [this, token, onReply](const engine::HttpResponse& response) {
        const Json reply = response.Ok() ? Json::Parse(response.body).value_or(Json()) : Json();
        // A login that the network no longer knows would otherwise keep the player from logging in afresh.
        if (ErrorIn(reply).TryInt("code") == kUnknownToken && m_token && m_token->tokenString == token)
            LogOut();
        onReply(reply);
    });
}

} // namespace sdk::local
