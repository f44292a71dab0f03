#pragma once

#include <functional>

namespace GameUtils
{

// Makes sure of the login before a coin or store action. Offline, a message says so and its button runs onFailed; a
// login that fails shows a message and runs neither.
void SyncCallProtocol(std::function<void()> onSuccessed, std::function<void()> onFailed = {});

} // namespace GameUtils
