/*
 * Takes in the reply to the app start and keeps its update details, centre addresses, servers, ads
 * and resources for later use. Init has to come first, since it sets the request host and loads
 * the saved user and servers. Each accepted reply refreshes those saved servers and chooses the
 * current one from them or from the new list. SaveUserLoginInfo then moves the current server to
 * the end of the saved list and writes the list with the user's name and enciphered ticket.
 */
#include "online/platform/AppCenter.h"

#include "data/save/SimpleAES.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Device.h"
#include "framework/Log.h"
#include "framework/assets/SaveFile.h"
#include "online/platform/ACHttpClient.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Json;
using namespace Vantrel;

namespace OstCommon
{
namespace
{

bool IsServerRecord(const Json& server)
{
    return server.TryLong("subServerId") && server.TryString("url");
}

// A saved record without an id matches no listed server, because IsAppStartReply has made sure
// that listed ones have an id.
bool IsSameServer(const Json& a, const Json& b)
{
    return a.TryLong("subServerId") == b.TryLong("subServerId");
}

std::int64_t IdOf(const Json& server)
{
    return server.TryLong("subServerId").value_or(0);
}

std::string NameOf(const Json& server)
{
    return server.TryString("name").value_or("");
}

// The version may come as a number or as its text.
std::optional<float> ReadVersion(const Json& data)
{
    std::optional<double> version = data.TryDouble("newVersion");
    if (!version)
        version = engine::ParseDouble(data.TryString("newVersion").value_or(""));
    // A double beyond the range of float has no defined conversion to it, so such a version counts
    // as unreadable.
    if (!version || std::abs(*version) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*version);
}

// Checks the whole reply before any of it is stored. The addresses must be present as text but may
// be empty, and an empty server list passes too.
bool IsAppStartReply(const Json& data)
{
    for (const char* address : {"marketUrl", "downloadUrl", "evaluateUrl", "ucUrl", "payUrl", "csUrl"})
    {
        if (!data.TryString(address))
            return false;
    }
    const Json* servers = data.Find("servers");
    return data.TryInt("updateState") && ReadVersion(data) && data.Has("ads") && servers && servers->IsArray() &&
           std::all_of(servers->Items().begin(), servers->Items().end(), IsServerRecord);
}

// A server that is no longer listed loses its address. An empty list says nothing about any server.
void Refresh(Json& remembered, const Json& listed)
{
    if (listed.Size() == 0)
        return;

    for (const Json& server : listed.Items())
    {
        if (!IsSameServer(server, remembered))
            continue;
        for (const char* key : {"name", "url", "serverId", "maintenance"})
        {
            // A key that the listing leaves out keeps its remembered value.
            if (const Json* value = server.Find(key))
                remembered.Set(key, *value);
        }
        return;
    }
    // The empty address is the mark by which SetupLoginedServers drops the server.
    remembered.Set("url", "");
}

} // namespace

void AppCenter::Init(std::string host, std::string agent, std::string channel)
{
    ACHttpClient::SetHost(std::move(host));
    m_agent = std::move(agent);
    m_channel = std::move(channel);
    LoadSavedInfo();
    m_environment.clear();
}

void AppCenter::LoadSavedInfo()
{
    const Json saved = SaveFile::Load(kSaveFileName);
    m_userName = saved.TryString("userName").value_or("");
    m_encipheredTicket = saved.TryString("userTicket").value_or("");
    // Emptied before the early return below, so that a second Init does not keep servers from the
    // first.
    m_loginedServers = Json::Array();

    const Json* servers = saved.Find("loginedServers");
    if (!servers || !servers->IsArray())
        return;
    for (const Json& server : servers->Items())
    {
        if (server.IsObject())
            m_loginedServers.Add(server);
    }
}

void AppCenter::AppStart(std::string_view localVersion, int serverId, HttpUtils::SuccessHandler onSuccess,
                         HttpUtils::FailHandler onFail)
{
    const auto takeReply = [this](const Json& data) { return TakeAppStartReply(data); };
    ACHttpClient::AppStart(localVersion, serverId,
                           HttpUtils::Dispatch(takeReply, std::move(onSuccess), std::move(onFail)));
}

bool AppCenter::TakeAppStartReply(const Json& data)
{
    // A refused reply leaves the values of an earlier one untouched.
    if (!IsAppStartReply(data))
        return false;

    // The version is stored as a number even if it came as text, so "1.5" becomes 1.5. ReadVersion
    // has a value here because the check above requires one.
    m_appUpdateInfo = Json::Object({{"updateState", data["updateState"]},
                                    {"newVersion", static_cast<double>(*ReadVersion(data))},
                                    {"marketUrl", data["marketUrl"]},
                                    {"downloadUrl", data["downloadUrl"]},
                                    {"evaluateUrl", data["evaluateUrl"]}});
    m_ucUrl = data["ucUrl"].AsString();
    m_payUrl = data["payUrl"].AsString();
    m_csUrl = data["csUrl"].AsString();
    m_gameServers = data["servers"];
    m_ads = data["ads"];
    // Without "resources", the entry of an earlier reply is cleared to null.
    m_resourceUpdate = data.Has("resources") ? data["resources"] : Json();
    // Without a number here, the environment of an earlier reply stays.
    if (const std::optional<int> environment = data.TryInt("environment"))
        m_environment = std::to_string(*environment);
    // Needs m_gameServers from this reply, since the saved servers are compared with it.
    SetupLoginedServers();
    return true;
}

void AppCenter::SetupLoginedServers()
{
    Json stillThere = Json::Array();
    // Works on a copy of each record; the saved list is replaced only once the new one is
    // complete.
    for (Json server : m_loginedServers.Items())
    {
        Refresh(server, m_gameServers);
        if (!server.TryString("url").value_or("").empty())
            stillThere.Add(std::move(server));
    }
    m_loginedServers = std::move(stillThere);

    // A server used before is preferred to the new listing, and the last entry is the one logged
    // in to most recently, because AddLoginedServer appends. If both lists are empty, the current
    // server stays as it was.
    const Json& candidates = m_loginedServers.Size() > 0 ? m_loginedServers : m_gameServers;
    if (candidates.Size() > 0)
        SetCurrentServer(candidates.Items().back());
}

void AppCenter::SetCurrentServer(Json server)
{
    m_currentServer = std::move(server);
    GameUtils::Log(fmt::format("set current server:{}", IdOf(m_currentServer)));
}

void AppCenter::AddLoginedServer()
{
    if (m_currentServer.IsNull())
    {
        GameUtils::Log("current server is null");
        return;
    }

    // Rebuilt without the current server, which is then added at the end: with 3 and 5 saved and 3
    // current, the list becomes 5, 3.
    Json servers = Json::Array();
    for (const Json& server : m_loginedServers.Items())
    {
        if (IsSameServer(server, m_currentServer))
            GameUtils::Log(fmt::format("server {} has already added, remove and re-add", NameOf(m_currentServer)));
        else
            servers.Add(server);
    }
    m_loginedServers = std::move(servers.Add(m_currentServer));
    GameUtils::Log(fmt::format("Add logined server:{},{}", IdOf(m_currentServer), NameOf(m_currentServer)));
}

void AppCenter::SaveUserLoginInfo(const std::string& userName, const std::string& ticket)
{
    m_userName = userName;
    m_encipheredTicket = SimpleAES::Instance().Encrypt(ticket);
    // Comes before the save, so that the file already holds this server as the latest.
    AddLoginedServer();
    SaveFile::Save(kSaveFileName, Json::Object({{"userName", m_userName},
                                                {"userTicket", m_encipheredTicket},
                                                {"loginedServers", m_loginedServers}}));
}

std::string AppCenter::GetSavedUserTicket() const
{
    // A ticket that cannot be deciphered reads as empty, just like one that was never saved.
    return m_encipheredTicket.empty() ? "" : SimpleAES::Instance().Decrypt(m_encipheredTicket).value_or("");
}

bool AppCenter::GetAdsEnable(std::string_view name) const
{
    // An ad that the reply does not name, or gives without a number, counts as 0 and is off.
    return m_ads.TryInt(name).value_or(0) > 0;
}

void AppCenter::DownloadNewVersion() const
{
    // The market page comes first; the direct download is used only when that address is empty.
    std::string address = m_appUpdateInfo.TryString("marketUrl").value_or("");
    if (address.empty())
        address = m_appUpdateInfo.TryString("downloadUrl").value_or("");

    // The device opens web addresses only, a store's page among them.
    engine::Device::Instance().OpenUrl(address);
}

} // namespace OstCommon
