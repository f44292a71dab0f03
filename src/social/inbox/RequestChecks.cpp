#include "social/inbox/RequestChecks.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"

#include <span>

using engine::Json;

namespace
{

std::span<const Json> RequestsOf(const Json& reply)
{
    const Json* data = reply.Find("data");
    return data && data->IsArray() ? data->Items() : std::span<const Json>();
}

std::string InnerText(const Json& request, std::string_view member, std::string_view key)
{
    return request.Has(member) ? request[member].TryString(key).value_or("") : "";
}

void Delete(const Json& request)
{
    if (const std::optional<std::string> id = request.TryString("id"))
        FacebookManager::Instance().DeleteRequest(*id);
}

} // namespace

void GameUtils::CheckAreaUnlock(const Json& rawResultData)
{
    const DataMgr& tables = DataMgr::Instance();
    CityUnlockInfo& cities = CurrentAccount().mCityUnlockInfo();
    const int level = CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
    if (!tables.HasLevel(level) || cities.CityUnlocked() >= tables.Level(level).city)
        return;

    const int nextCity = cities.CityUnlocked() + 1;
    bool isCredited = false;
    for (const Json& request : RequestsOf(rawResultData))
    {
        if (!InnerText(request, "object", "type").ends_with(":area_unlock"))
            continue;
        const std::string sender = InnerText(request, "from", "id");
        if (!sender.empty() && request.TryString("data") == tables.TicketObjectId(nextCity))
        {
            cities.AddCityUnlockFriend(nextCity, sender);
            isCredited = true;
        }
        Delete(request);
    }

    CurrentAccount().Save(SaveMask::CityUnlockInfo);
    if (isCredited)
        HttpClient::SaveRecievedCityFriendTickets(nextCity, cities.UnlockFriendMapToString(nextCity), {}, {}, false);
}

void GameUtils::CheckInvite(const Json& rawResultData)
{
    for (const Json& request : RequestsOf(rawResultData))
    {
        const std::optional<std::string> inviterUid = request.TryString("data");
        if (request.Has("action_type") || !inviterUid)
            continue;
        HttpClient::InviteSuccess(
            CurrentAccount().mAccountBaseInfo().FacebookId(), *inviterUid, [request](const Json&) { Delete(request); },
            {}, false);
    }
}

int GameUtils::GetMessageCount(const Json& jsonData)
{
    int giftsAndAsks = 0;
    bool hasChallenge = false;
    for (const Json& request : RequestsOf(jsonData))
    {
        if (request.TryString("action_type") == "turn")
            hasChallenge = true;
        else if (request.Has("action_type"))
            ++giftsAndAsks;
    }
    return giftsAndAsks + (hasChallenge ? 1 : 0);
}
