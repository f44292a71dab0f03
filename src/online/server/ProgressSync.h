#pragma once

class LocalAccount;

namespace engine
{
class Json;
}

// Uploads in the background. What does not arrive keeps its marks, and goes with the next level's result or login.
namespace GameUtils
{

// The account's levels, cities and play statistics.
void SyncProgress(LocalAccount& account);
// The progress and the achievements, each only if it has changes that the server has not acknowledged.
void SyncChanges(LocalAccount& account);
// After a login: whatever the account has gained offline, given the player object that it has just been merged with.
void CatchUpServer(LocalAccount& account, const engine::Json& player);

} // namespace GameUtils
