#pragma once

#include "data/records/PlayActions.h"

#include <string_view>

namespace GameUtils
{

// Notes an action in the play statistics, and uploads the notes when the player is online.
void AddKeyAction(KeyAction type, int level, std::string_view param = {});

} // namespace GameUtils
