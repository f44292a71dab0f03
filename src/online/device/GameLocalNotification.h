#pragma once

#include "engine/platform/DateTime.h"

#include <string>

// The platform's hooks for reminders. This platform shows none, so scheduling and cancelling do nothing.
namespace GameLocalNotification
{

inline constexpr int kAllNotifications = 0;

void NotificationMessage(int id, const std::string& title, const std::string& message, engine::DateTime due,
                         bool repeatDaily);
// Due today, on the hour.
void NotificationMessage(int id, const std::string& title, const std::string& message, int hour, bool repeatDaily);
void CleanNotification(int id);

} // namespace GameLocalNotification
