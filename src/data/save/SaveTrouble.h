#pragma once

#include "engine/Forward.h"

// Tells the player in a message box when her progress cannot be saved, where and why. What was not saved waits in
// memory, and the preference store tries it again on its own, so the box asks nothing of her.
namespace SaveTrouble
{

// From now until the end of the run: for each run of refused saves, the box comes in the frame after the first, and
// until the player has closed it once.
void Watch();
// At once, for something that the player asked for and that was not done because it could not be saved; the box
// closes, then `then` runs.
void Tell(engine::Action then = {});

} // namespace SaveTrouble
