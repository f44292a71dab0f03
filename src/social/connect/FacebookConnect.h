#pragma once

#include "engine/Forward.h"

namespace UIUtils
{

// The gate before every social action: runs the callback once the player is connected, asking to connect if need be.
void PushFacebookConnectScene(engine::Action connectCallback);

} // namespace UIUtils
