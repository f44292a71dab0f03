#pragma once

#include "engine/Forward.h"

namespace engine
{
class Json;
}

// Fetches the requests that friends have sent, settles the player's answers whose deletion was not answered, takes in
// the city tickets and accepted invitations among them, and passes the whole reply on.
void CollectPendingRequests(std::function<void(const engine::Json& requests)> onCollected,
                            engine::Action onFailed = {});
