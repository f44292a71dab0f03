#pragma once

#include <string>

namespace GameUtils
{

// Notes an action in the play statistics, and uploads the notes when the player is online.
void AddKeyAction(int type, int level, const std::string& param);

} // namespace GameUtils
