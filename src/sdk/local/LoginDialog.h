#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <optional>
#include <string>

namespace sdk::local
{

// Lets the player pick one of these people (graph items) or type a name. Answers with nothing when cancelled.
void ShowLoginDialog(const std::vector<engine::Json>& people,
                     std::function<void(std::optional<std::string> name)> onDone);

} // namespace sdk::local
