/*
 * Keeps a set of friend ids for each city, so asking twice counts once. Parse adds the ids of one
 * city to those already there and removes none.
 */
#include "data/social/FriendTicketInfo.h"

#include "data/JsonReaders.h"

void FriendTicketInfo::AddSendTicketFriend(int city, const std::string& facebookId)
{
    m_ticketSendMap[city].insert(facebookId);
}

void FriendTicketInfo::RemoveSendTicketFriend(int city, const std::string& facebookId)
{
    m_ticketSendMap[city].erase(facebookId);
}

bool FriendTicketInfo::HaveSendTicket(int city, const std::string& facebookId) const
{
    // The city is looked up first, because at throws for a missing one.
    return m_ticketSendMap.contains(city) && m_ticketSendMap.at(city).contains(facebookId);
}

void FriendTicketInfo::Parse(const engine::Json& object)
{
    const int city = object["city"].AsInt();
    for (const std::string& id : JsonReaders::Texts(object["tokenList"]))
        AddSendTicketFriend(city, id);
}
