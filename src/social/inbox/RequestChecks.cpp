/*
 * Works through a fetched list of app requests in two passes that act on it and one that counts
 * it. The ticket pass records senders for the next city, deletes the ticket gifts it has seen and
 * saves the account. The invitation pass leaves a request standing until the game server has
 * answered.
 */
#include "social/inbox/RequestChecks.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "online/server/FriendReporting.h"
#include "online/server/HttpClient.h"
#include "social/inbox/AppRequest.h"

using engine::Json;

void GameUtils::CheckAreaUnlock(const Json& rawResultData)
{
    const DataMgr& tables = DataMgr::Instance();
    CityUnlockInfo& cities = CurrentAccount().mCityUnlockInfo();
    const int level = CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
    if (!tables.HasLevel(level) || cities.CityUnlocked() >= tables.Level(level).city)
        return;

    // With cities up to 4 open, only tickets for city 5 are credited. A ticket gift for another
    // city, or one without a sender, is deleted uncredited.
    const int nextCity = cities.CityUnlocked() + 1;
    bool isCredited = false;
    for (const AppRequest& request : AppRequest::ListOf(rawResultData))
    {
        if (!request.IsTicketGift())
            continue;
        if (!request.senderId.empty() && request.data == tables.TicketObjectId(nextCity))
        {
            cities.AddCityUnlockFriend(nextCity, request.senderId);
            isCredited = true;
        }
        request.Delete();
    }

    CurrentAccount().Save(SaveMask::CityUnlockInfo);
    if (isCredited)
        GameUtils::ReportTicketsReceived(nextCity);
}

void GameUtils::CheckInvite(const Json& rawResultData)
{
    for (const AppRequest& request : AppRequest::ListOf(rawResultData))
    {
        if (request.IsInvitation() && request.data)
            HttpClient::InviteSuccess(
                CurrentAccount().mAccountBaseInfo().FacebookId(), *request.data,
                [request](const Json&) { request.Delete(); }, {}, false);
    }
}

int GameUtils::GetMessageCount(const Json& jsonData)
{
    return static_cast<int>(InboxContents(jsonData).held.size());
}
