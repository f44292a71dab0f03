#pragma once

#include "engine/Forward.h"

#include <cstdint>

struct ConsumeRow;

// Spending coins on what is not a ware of the shop: missions, lives and city gates.
//
// A balance that is too low opens the not-enough-coins box, a spend whose order cannot be saved the box that says why,
// and any other failure says so in a message. Otherwise the game server takes the coins, the account takes its reply,
// and onPaid runs, also when the screen that asked has gone. Consume hands over what the row buys itself, in the save
// of the new balance, so its onPaid may be empty; that of UnlockCity opens the city and saves it. Logging in
// beforehand is left to the caller.
namespace CoinSpend
{

// When it is false, the not-enough-coins box has been opened.
bool CheckBalance(std::int64_t price);

void Consume(const ConsumeRow& price, engine::Action onPaid);
void UnlockCity(int city, int price, int friendCount, int version, engine::Action onPaid);

} // namespace CoinSpend
