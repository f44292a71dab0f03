#pragma once

#include "online/facebook/FacebookFriendData.h"

namespace GameUtils
{

// The friend for a level's friend tiles: one who can still get a gift if possible, and rather one who plays. Null
// unless the player is connected and has friends.
FacebookFriendPtr GetRandomFacebookFriendData();

} // namespace GameUtils
