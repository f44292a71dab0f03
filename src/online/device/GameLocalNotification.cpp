/*
 * Implements the reminder hooks with empty bodies; the overload that takes an hour only works out
 * a time and passes it on.
 */
#include "online/device/GameLocalNotification.h"

#include "engine/platform/Clock.h"

namespace GameLocalNotification
{

void NotificationMessage(int, const std::string&, const std::string&, engine::DateTime, bool) {}

void NotificationMessage(int id, const std::string& title, const std::string& message, int hour, bool repeatDaily)
{
    // An hour of 20 means 20:00 today, even if that has already passed.
    NotificationMessage(id, title, message, engine::Clock::Instance().Today().AddHours(hour), repeatDaily);
}

void CleanNotification(int) {}

} // namespace GameLocalNotification
