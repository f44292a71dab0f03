#pragma once

#include "engine/formats/Json.h"

#include <map>
#include <set>
#include <string>

// The friends whom the player has already asked for a ticket, by city.
class FriendTicketInfo
{
public:
    void AddSendTicketFriend(int city, const std::string& facebookId);
    void RemoveSendTicketFriend(int city, const std::string& facebookId);
    bool HaveSendTicket(int city, const std::string& facebookId) const;

    void Parse(const engine::Json& object);

private:
    std::map<int, std::set<std::string>> m_ticketSendMap;
};
