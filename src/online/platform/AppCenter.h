#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "online/platform/HttpUtils.h"

#include <string>
#include <string_view>

namespace OstCommon
{

// What the app centre tells a starting game: whether it is up to date, where the other services are, and which game
// server to use. The JSON values are null, and the addresses empty, until the first successful AppStart.
class AppCenter : public engine::Service<AppCenter>
{
public:
    // The values of "updateState".
    static constexpr int AppNoUpdate = 0;
    static constexpr int AppHasUpdate = 1;
    static constexpr int AppHasForceUpdate = 2;

    static constexpr std::string_view kSaveFileName = "appc.save.json";

    static const std::string& Agent() { return Instance().m_agent; }
    static const std::string& Channel() { return Instance().m_channel; }

    void Init(std::string host, std::string agent, std::string channel);
    void AppStart(std::string_view localVersion, int serverId, HttpUtils::SuccessHandler onSuccess,
                  HttpUtils::FailHandler onFail);

    // Brings the remembered servers up to date with GameServers, then chooses the current one.
    void SetupLoginedServers();
    void SetCurrentServer(engine::Json server);
    void AddLoginedServer();

    void SaveUserLoginInfo(const std::string& userName, const std::string& ticket);
    const std::string& GetSavedUserName() const { return m_userName; }
    std::string GetSavedUserTicket() const;
    void ClearSavedUserTicket() { m_encipheredTicket.clear(); }

    bool GetAdsEnable(std::string_view name) const;
    void DownloadNewVersion() const;

    const engine::Json& AppUpdateInfo() const { return m_appUpdateInfo; }
    void SetAppUpdateInfo(engine::Json info) { m_appUpdateInfo = std::move(info); }
    const engine::Json& LoginedServers() const { return m_loginedServers; }
    void SetLoginedServers(engine::Json servers) { m_loginedServers = std::move(servers); }
    const engine::Json& GameServers() const { return m_gameServers; }
    void SetGameServers(engine::Json servers) { m_gameServers = std::move(servers); }
    const engine::Json& CurrentServer() const { return m_currentServer; }
    const std::string& UCUrl() const { return m_ucUrl; }
    void SetUCUrl(std::string url) { m_ucUrl = std::move(url); }
    const std::string& PayUrl() const { return m_payUrl; }
    void SetPayUrl(std::string url) { m_payUrl = std::move(url); }
    const std::string& CSUrl() const { return m_csUrl; }
    void SetCSUrl(std::string url) { m_csUrl = std::move(url); }
    const engine::Json& Ads() const { return m_ads; }
    void SetAds(engine::Json ads) { m_ads = std::move(ads); }
    const engine::Json& ResourceUpdate() const { return m_resourceUpdate; }
    void SetResourceUpdate(engine::Json entries) { m_resourceUpdate = std::move(entries); }
    const std::string& Environment() const { return m_environment; }
    void SetEnvironment(std::string environment) { m_environment = std::move(environment); }

private:
    void LoadSavedInfo();
    bool TakeAppStartReply(const engine::Json& data);

    std::string m_agent;
    std::string m_channel;
    std::string m_userName;
    std::string m_encipheredTicket;
    engine::Json m_appUpdateInfo;
    engine::Json m_loginedServers = engine::Json::Array(); // the most recent last
    engine::Json m_gameServers;
    engine::Json m_currentServer;
    std::string m_ucUrl;
    std::string m_payUrl;
    std::string m_csUrl;
    engine::Json m_ads;
    engine::Json m_resourceUpdate;
    std::string m_environment;
};

} // namespace OstCommon
