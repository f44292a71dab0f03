/*
 * Asks Facebook for the waiting requests and runs each parsed reply through the settlement, the
 * area check and the invite check before the caller sees it.
 */
#include "map/PendingRequests.h"

#include "engine/formats/Json.h"
#include "online/facebook/FacebookManager.h"
#include "social/inbox/Acceptances.h"
#include "social/inbox/RequestChecks.h"

using engine::Json;

void CollectPendingRequests(std::function<void(const Json&)> onCollected, engine::Action onFailed)
{
    // Settlement() is called while this callback is built, before the request goes out.
    const auto onReply = [onCollected = std::move(onCollected),
                          settle = Acceptances::Settlement()](const std::string& rawResult) {
        const Json requests = Json::Parse(rawResult).value();
        settle(requests);
        GameUtils::CheckAreaUnlock(requests);
        GameUtils::CheckInvite(requests);
        onCollected(requests);
    };
    FacebookManager::Instance().CheckAppRequest(onReply, std::move(onFailed));
}
