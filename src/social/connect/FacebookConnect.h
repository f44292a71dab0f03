#pragma once

#include "engine/Forward.h"

namespace UIUtils
{

// The gate before everything that involves friends. The callback runs at once for a connected player, and otherwise
// when they have connected, which they may never do.
void PushFacebookConnectScene(engine::Action connectCallback);

// Passes the gate, fetches the state of the invitation award and opens the invite picker.
void PushInviteYourFriendsScene();

} // namespace UIUtils

// Logs in to the social network and binds the account to it. When that brings up another account, the game returns to
// the start screen and the action never runs.
void ConnectToFriends(engine::Action onConnected);
