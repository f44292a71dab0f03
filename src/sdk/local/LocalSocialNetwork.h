#pragma once

#include "engine/formats/Json.h"
#include "engine/formats/Url.h"
#include "sdk/SocialNetwork.h"

namespace sdk::local
{

// The social network's SDK, talking to the network that the local services keep. A login outlasts the run.
class LocalSocialNetwork final : public SocialNetwork
{
public:
    // With an empty address every call fails.
    explicit LocalSocialNetwork(std::string address) : m_address(std::move(address)) {}

    void Init(std::function<void()> onDone) override;
    bool IsInitialized() const override { return m_isInitialized; }

    void ActivateApp() override;
    void LogAppEvent(const std::string& name) override;
    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override;

    std::optional<AccessToken> CurrentAccessToken() const override { return m_token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onResult) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginHandler onResult) override;
    void LogOut() override;

    void ShareLink(const SharedLink& link, ShareHandler onResult) override;
    void SendAppRequest(const AppRequest& request, AppRequestHandler onResult) override;
    void Query(const std::string& path, GraphMethod method, GraphHandler onResult) override;

private:
    // The reply is null when there was none to read.
    using ReplyHandler = std::function<void(const engine::Json& reply)>;

    void Post(std::string_view endpoint, engine::FormFields fields, ReplyHandler onReply);
    void LogInAs(const std::string& name, LoginHandler onResult);

    std::string m_address;
    bool m_isInitialized = false;
    std::optional<AccessToken> m_token;
};

} // namespace sdk::local
