#pragma once

#include "engine/Forward.h"

#include <string>
#include <vector>

class LocalAccount;

// What the game server must hear of the player's dealings with friends once the social network has carried them out.
// Each report is saved before it goes and kept until the server answers it, and the next login sends it again: the
// server decides from these who may still have a gift or an ask, and what a gate costs.
namespace GameUtils
{

// The friends have had a free gift today.
void ReportGiftsSent(const std::vector<std::string>& friendIds);
// The friends have been asked for a ticket to the city.
void ReportTicketsAsked(int city, const std::vector<std::string>& friendIds);
// The tickets to the city that friends have sent. onHeard runs once the server has heard of all of them, at once when
// there are none; onRefused when it has answered with an error. Either may be empty; when the server cannot be reached,
// neither runs.
void ReportTicketsReceived(int city, bool showWaiting = false, engine::Action onHeard = {},
                           engine::Action onRefused = {});

// After a login: what the server has not answered counts as sent, and is sent again. The tickets of the next city go
// in any case, as the device may have gained them before it kept track.
void CatchUpFriendReports(LocalAccount& account);

} // namespace GameUtils
