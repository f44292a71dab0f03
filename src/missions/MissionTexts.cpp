/*
 * Builds the text keys, sprite names and counts with which the screens present a mission. The keys
 * end in the slot's index or the number of the mission type, so reordering either one changes
 * which text is shown.
 */
#include "missions/MissionTexts.h"

#include "data/tables/PlaceNames.h"
#include "framework/text/TextData.h"
#include "missions/MissionInfo.h"

#include <fmt/format.h>

using Vantrel::Text;

namespace
{

using MissionType = MissionInfo::MissionType;

// A goal or a progress in the unit that the player reads.
int AsShown(const MissionInfo& mission, int amount)
{
    // The division drops the rest: 150 seconds read as 2 minutes.
    constexpr int kSecondsPerMinute = 60;
    return mission.mMissionType() == MissionType::TypePlayMinutes ? amount / kSecondsPerMinute : amount;
}

} // namespace

std::string UIUtils::GetMissionDesc(const MissionInfo& mission)
{
    const std::string key = fmt::format("mission_desc_{}", static_cast<int>(mission.mMissionType()));
    const int goal = AsShown(mission, mission.Param1());
    if (mission.mMissionType() != MissionType::TypeWinLevelInCity)
        return Text(key, goal);
    // Only this mission names places, its own city and the one after it: a Param2 of 4 gives
    // cities 4 and 5.
    return Text(key, goal, PlaceNames::OfCity(mission.Param2()), PlaceNames::OfCity(mission.Param2() + 1));
}

namespace MissionTexts
{

std::string Difficulty(int slot)
{
    return Text(fmt::format("mission_diffcult_{}", slot));
}

std::string RewardName(int slot)
{
    return Text(fmt::format("mission_tile_name_{}", slot));
}

std::string RewardPower(int slot)
{
    return Text(fmt::format("mission_used_power_up{}", slot));
}

std::string IconName(int slot)
{
    return fmt::format("icon_mission_{}", slot);
}

std::string ProgressCount(const MissionInfo& mission)
{
    return fmt::format("{}/{}", AsShown(mission, mission.Progress()), AsShown(mission, mission.Param1()));
}

std::string ProgressPercent(const MissionInfo& mission)
{
    // The 64-bit factor keeps the product from overflowing an int. The share is rounded down, so 2
    // of 3 gives 66%, and a goal of 0 gives 0%.
    return fmt::format("{}%", mission.Param1() > 0 ? std::int64_t{100} * mission.Progress() / mission.Param1() : 0);
}

} // namespace MissionTexts
