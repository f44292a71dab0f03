/*
 * Turns a reply of the social network into requests and decides what each can be accepted as.
 * Parse replaces missing parts with empty values, and the accept tests then turn down a request
 * that lacks what its answer needs. InboxContents uses those tests and the saved answers to choose
 * what the inbox holds.
 */
#include "social/inbox/AppRequest.h"

#include "data/tables/DataMgr.h"
#include "engine/formats/Strings.h"
#include "online/facebook/FacebookManager.h"
#include "social/gifts/Gift.h"
#include "social/inbox/Acceptances.h"

#include <utility>

using engine::Json;

namespace
{

// Reads a text one level down, such as "id" inside "from", and gives an empty one when either is
// missing.
std::string InnerText(const Json& item, std::string_view member, std::string_view key)
{
    return item.Has(member) ? item[member].TryString(key).value_or("") : "";
}

AppRequest Parse(const Json& item)
{
    // An object's type is the game's namespace, a colon and the kind.
    const std::string type = InnerText(item, "object", "type");
    // Cuts at the first colon: "game:ticket" gives "ticket", and a type without a colon gives an
    // empty kind.
    const std::size_t colon = type.find(':');
    return {.id = item.TryString("id").value_or(""),
            .senderId = InnerText(item, "from", "id"),
            .hasAction = item.Has("action_type"),
            .isChallenge = item.TryString("action_type") == "turn",
            .objectId = InnerText(item, "object", "id"),
            .objectKind = colon == std::string::npos ? "" : type.substr(colon + 1),
            .data = item.TryString("data")};
}

} // namespace

std::vector<AppRequest> AppRequest::ListOf(const Json& reply)
{
    std::vector<AppRequest> requests;
    // A reply without a "data" array counts as an empty list, not as an error.
    if (const Json* items = reply.Find("data"); items && items->IsArray())
        for (const Json& item : items->Items())
            requests.push_back(Parse(item));
    return requests;
}

std::optional<int> AppRequest::ChallengeLevel() const
{
    // The test below asks whether a level was parsed, not whether it differs from zero, so level 0
    // is a valid challenge.
    const std::optional<int> level = engine::ParseInt(data.value_or(""));
    return !id.empty() && isChallenge && level && DataMgr::Instance().HasLevel(*level) ? level : std::nullopt;
}

bool AppRequest::IsTicketAsk() const
{
    // The object id is required because the ticket sent in answer has to name the object that was
    // asked for.
    return !id.empty() && !isChallenge && objectKind == "ticket" && !objectId.empty();
}

const Gift* AppRequest::GiftHeld() const
{
    return !id.empty() && !isChallenge ? Gift::FindByKey(objectKind) : nullptr;
}

void AppRequest::Delete(std::function<void()> onDeleted) const
{
    // Without an id there is nothing to delete, and onDeleted never runs.
    if (!id.empty())
        FacebookManager::Instance().DeleteRequest(id, std::move(onDeleted));
}

InboxContents::InboxContents(const Json& reply)
{
    // A challenge that cannot be played must not push out one that can. One that has been answered is as good as gone.
    bool hasChallenge = false;
    for (AppRequest& request : AppRequest::ListOf(reply))
    {
        if (request.IsInvitation() || Acceptances::IsAccepted(request.id))
            continue;
        // The exchange runs only for a playable challenge. Of three such, the first finds false
        // and is held, and the other two find true and go to laterChallenges. A challenge with an
        // unknown level is held without using up the place.
        const bool isLater = request.ChallengeLevel() && std::exchange(hasChallenge, true);
        (isLater ? laterChallenges : held).push_back(std::move(request));
    }
}
