#pragma once

#include "support/LevelJourney.h"
#include "support/PlayerSetup.h"

// A journey that starts from the world map. Its level icons are named "level_icon_<level index>", its gates
// "ticket_icon_<city>" and its friends' heads "friend_icon_<level index>".
class MapJourney : public LevelJourney
{
protected:
    // Launches the game as a player whose newest level is that one (1 at least), who has finished the tutorials and has
    // seen today's prompts, and presses Play. It ends on the map, at rest.
    void LaunchOnMap(int level);

    // Its last step, for a journey that sets the player up in its own way.
    void PressPlay();

    // Until the main screen takes taps, or a popup or a tutorial has opened over it.
    void WaitForMap();
    // Closes one popup after another until the map is free, and returns their names.
    std::vector<std::string> DismissPopups();

    // By its icon and the start popup, until the board can be played.
    void StartLevel(int level);
    // Brings that level's icon to the middle of the screen, as a drag would.
    void LookAtLevel(int level);
};
