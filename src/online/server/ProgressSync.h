#pragma once

class LocalAccount;

namespace GameUtils
{

// Sends the account's levels, cities and play statistics in the background. What does not arrive keeps its marks.
void SyncProgress(LocalAccount& account);

} // namespace GameUtils
