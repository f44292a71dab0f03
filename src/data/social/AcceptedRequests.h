#pragma once

#include "engine/formats/Json.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A request that the player has accepted in the inbox, as it is saved before the request is deleted on the social
// network: what it carries is handed over once the deletion has been answered, or, when no answer came, once a later
// list of requests shows that it has gone.
struct AcceptedRequest
{
    static constexpr std::string_view kChallenge = "turn";
    static constexpr std::string_view kTicketAsk = "ticket";

    std::string id;
    std::string kind; // kChallenge, kTicketAsk or a gift's key
    std::string senderId;
    std::string objectId;     // of a ticket ask: the ticket that answers it names it
    std::optional<int> level; // of a challenge
    bool isSentBack = false;  // a gift of the same kind goes back to the sender
    bool hasGone = false;     // a challenge whose request has gone, waiting for the inbox to show it

    engine::Json ToJson() const;
    // Throws JsonError at anything malformed.
    static AcceptedRequest FromJson(const engine::Json& json);
};

// The acceptances of one account, oldest first, with at most one for each request.
class AcceptedRequests
{
public:
    const std::vector<AcceptedRequest>& List() const { return m_list; }
    const AcceptedRequest* Find(std::string_view id) const;
    // Takes the place of one for the same request.
    void Add(AcceptedRequest acceptance);
    void Remove(std::string_view id);
    void MarkGone(std::string_view id);

    // Not saved: the requests whose deletion this run has sent and not yet heard of. Only a later list of requests
    // can tell what became of them.
    bool IsDeleting(std::string_view id) const { return m_deleting.contains(std::string(id)); }
    void SetDeleting(std::string_view id, bool isDeleting);

    engine::Json ToJson() const;
    // Throws JsonError at anything malformed, and changes nothing then.
    void FromJson(const engine::Json& json);

private:
    std::vector<AcceptedRequest> m_list;
    std::set<std::string> m_deleting;
};
