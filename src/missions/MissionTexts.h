#pragma once

#include <string>

class MissionInfo;

namespace UIUtils
{

// What the mission asks of the player.
std::string GetMissionDesc(const MissionInfo& mission);

} // namespace UIUtils

// How the screens name and measure a mission slot.
namespace MissionTexts
{

std::string Difficulty(int slot);
std::string RewardName(int slot);
// What the award tile does in a level.
std::string RewardPower(int slot);
// The award tile's picture among the icons.
std::string IconName(int slot);

// "3/10"; time is counted in whole minutes.
std::string ProgressCount(const MissionInfo& mission);
// "30%"
std::string ProgressPercent(const MissionInfo& mission);

} // namespace MissionTexts
