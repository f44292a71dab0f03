#pragma once

#include "engine/Forward.h"

#include <string>
#include <vector>

class LocalAccount;

// What the game server must hear of the player's dealings with friends once the social network has carried them out.
// Each report is saved before it goes and kept until the server answers it, and the next login sends it again: the
// server decides from these who may still have a gift or an ask.
namespace GameUtils
{

// The friends have had a free gift today.
void ReportGiftsSent(const std::vector<std::string>& friendIds);
// The friends have been asked for a ticket to the city.
void ReportTicketsAsked(int city, const std::vector<std::string>& friendIds);

// After a login: what the server has not answered counts as sent, and is sent again.
void CatchUpFriendReports(LocalAccount& account);

} // namespace GameUtils
