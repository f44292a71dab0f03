#pragma once

#include "engine/formats/Json.h"

// What is done with every fetched list of app requests, whether or not the inbox opens. Each takes the social
// network's parsed reply, and passes over a request that it cannot read.
namespace GameUtils
{

// Credits the tickets that friends have sent back for the city before which the player stands.
void CheckAreaUnlock(const engine::Json& rawResultData);
// Tells the game server whose invitations brought the player here.
void CheckInvite(const engine::Json& rawResultData);
// The requests that the inbox holds: every gift and ask, and one challenge.
int GetMessageCount(const engine::Json& jsonData);

} // namespace GameUtils
