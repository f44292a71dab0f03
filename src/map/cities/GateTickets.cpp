/*
 * Names the nodes of the ticket slots and turns ticket senders' ids into loaded friends, for the
 * gate and its popup alike.
 */
#include "map/cities/GateTickets.h"

#include "online/facebook/FacebookManager.h"
#include "online/server/HttpClient.h"

std::string GateTickets::SlotName(std::string_view prefix, std::size_t slot)
{
    // Slots count from 0, node names from 1: slot 0 gives the suffix 1.
    return std::string(prefix) + std::to_string(slot + 1);
}

FacebookFriendList GateTickets::KnownSenders(const std::vector<std::string>& senderIds)
{
    FacebookFriendList senders;
    if (!HttpClient::IsReachable())
        return senders;
    for (const std::string& id : senderIds)
        if (FacebookFriendPtr known = FacebookManager::Instance().GetFriendById(id))
            senders.push_back(std::move(known));
    return senders;
}
