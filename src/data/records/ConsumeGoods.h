#pragma once

#include "data/save/LocalAccountInfoType.h"

#include <string_view>

class LocalAccount;

// What coins spent on a row of the consume price table buy. The game server keeps only the coins, so the goods are
// this device's to hand over: when the server accepts the spend or, if that reply was lost, when the next login
// learns that it went through.
namespace ConsumeGoods
{

// A mission's purchase applies only while its slot is in the state that the purchase changes.
bool Applies(const LocalAccount& account, std::string_view consumeId, int subId);
// Hands the goods over if they apply, and returns the records that need saving.
SaveMask HandOver(LocalAccount& account, std::string_view consumeId, int subId);

} // namespace ConsumeGoods
