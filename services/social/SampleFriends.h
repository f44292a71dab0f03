#pragma once

#include "core/Context.h"

#include <cstdint>

// A few people who give a lone player someone to beat and to invite. They never act, except to leave a welcome.
namespace services
{

// The portraits below this one belong to the samples.
inline constexpr int kFirstFreePortrait = 12;

// Does nothing when they are there already or the settings want none.
void AddSampleFriends(Context& context);
void LeaveWelcomeRequests(Context& context, std::int64_t newcomer);

} // namespace services
