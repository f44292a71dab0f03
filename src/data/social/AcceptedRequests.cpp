/*
 * Keeps acceptances in a vector searched by id, beside a separate set of ids whose deletion is
 * under way. Only the vector goes through ToJson and FromJson; the set belongs to the run and is
 * untouched by loading.
 */
#include "data/social/AcceptedRequests.h"

#include <algorithm>

using engine::Json;

Json AcceptedRequest::ToJson() const
{
    // The three texts are always written, the other members only when they differ from their
    // defaults. FromJson gives a missing member that same default, so a plain gift is saved as
    // just Id, Kind and SenderId.
    Json json = Json::Object({{"Id", id}, {"Kind", kind}, {"SenderId", senderId}});
    if (!objectId.empty())
        json.Set("ObjectId", objectId);
    if (level)
        json.Set("Level", *level);
    if (isSentBack)
        json.Set("IsSentBack", true);
    if (hasGone)
        json.Set("HasGone", true);
    return json;
}

AcceptedRequest AcceptedRequest::FromJson(const Json& json)
{
    const Json* level = json.Find("Level");
    const Json* isSentBack = json.Find("IsSentBack");
    const Json* hasGone = json.Find("HasGone");
    const Json* objectId = json.Find("ObjectId");
    return {.id = json["Id"].AsString(),
            .kind = json["Kind"].AsString(),
            .senderId = json["SenderId"].AsString(),
            .objectId = objectId ? objectId->AsString() : "",
            .level = level ? std::optional(level->AsInt()) : std::nullopt,
            .isSentBack = isSentBack && isSentBack->AsBool(),
            .hasGone = hasGone && hasGone->AsBool()};
}

// The pointer leads into the vector, so it must not be used after Add, Remove or FromJson.
const AcceptedRequest* AcceptedRequests::Find(std::string_view id) const
{
    const auto found = std::ranges::find(m_list, id, &AcceptedRequest::id);
    return found == m_list.end() ? nullptr : &*found;
}

void AcceptedRequests::Add(AcceptedRequest acceptance)
{
    // Removing first keeps one entry for each id and moves a renewed acceptance to the end, as the
    // newest.
    Remove(acceptance.id);
    m_list.push_back(std::move(acceptance));
}

void AcceptedRequests::Remove(std::string_view id)
{
    std::erase_if(m_list, [id](const AcceptedRequest& acceptance) { return acceptance.id == id; });
}

void AcceptedRequests::MarkGone(std::string_view id)
{
    for (AcceptedRequest& acceptance : m_list)
        if (acceptance.id == id)
            acceptance.hasGone = true;
}

void AcceptedRequests::SetDeleting(std::string_view id, bool isDeleting)
{
    if (isDeleting)
        m_deleting.emplace(id);
    else
        m_deleting.erase(std::string(id));
}

Json AcceptedRequests::ToJson() const
{
    Json json = Json::Array();
    for (const AcceptedRequest& acceptance : m_list)
        json.Add(acceptance.ToJson());
    return json;
}

void AcceptedRequests::FromJson(const Json& json)
{
    // The list is built aside, so a throw halfway leaves the old one whole.
    std::vector<AcceptedRequest> list;
    for (const Json& item : json.Items())
        list.push_back(AcceptedRequest::FromJson(item));
    m_list = std::move(list);
}
