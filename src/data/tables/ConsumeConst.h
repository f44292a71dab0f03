#pragma once

#include <string_view>

// The things other than wares that coins buy, as the price table names them. A mission's prices go by its slot.
namespace ConsumeConst
{

inline constexpr std::string_view MissionFinishCoinsId = "10001";
inline constexpr std::string_view MissionFinishCoolDownCoinsId = "10002";
inline constexpr std::string_view MissionSkipCoinsId = "10003";
inline constexpr std::string_view AddLifeId = "10004";

} // namespace ConsumeConst
