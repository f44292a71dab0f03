#pragma once

#include "data/tables/ConsumeConst.h"

#include <optional>

// What coins buy for a mission slot. Each goes through the game server, then changes the slot and saves it, whether or
// not the screen that asked is still there; the cells follow the slot by its event.
namespace MissionPurchases
{

// The price of a ConsumeConst id for that slot; none when the price table lacks it.
std::optional<int> Price(std::string_view consumeId, int slot);

void SkipMission(int slot);
void FinishMission(int slot);
void EndCooldown(int slot);

} // namespace MissionPurchases
