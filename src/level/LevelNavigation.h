#pragma once

// The ways into a level and out of it.
namespace UIUtils
{

// Opens the level's start popup, after the missions' introduction when they unlock at this moment.
void PushChooseLevelScene(int level);

// Over the map this closes the top popup. Anywhere else it leaves for the map, or logs out when that is pending.
void PopupOrBackToMainScene();

} // namespace UIUtils
