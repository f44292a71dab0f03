#pragma once

#include "online/facebook/FacebookFriendData.h"

#include <string_view>

// What a city's gate on the map and its popup share about the friends' tickets.
namespace GateTickets
{

// The name of a node of the ticket slot with that index.
std::string SlotName(std::string_view prefix, std::size_t slot);
// In their order. Offline nobody is known, and a sender who is not among the loaded friends is left out.
FacebookFriendList KnownSenders(const std::vector<std::string>& senderIds);

} // namespace GateTickets
