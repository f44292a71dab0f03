/*
 * Keeps a list of reminders, at most one per id, and passes them to the platform on request.
 * AddLocalPush only records a reminder; SendLocalPush is what schedules the list.
 */
#include "online/device/LocalNotificationManager.h"

#include "engine/platform/Clock.h"
#include "online/device/GameLocalNotification.h"

#include <algorithm>

void LocalNotificationManager::AddLocalPush(int id, const std::string& title, const std::string& text,
                                            engine::DateTime time, bool loop)
{
    // A reminder for 20:00 today that is added at 21:00 moves to 20:00 tomorrow.
    if (time < engine::Clock::Instance().Now())
        time = time.AddDays(1);

    const LocalNotificationData reminder{id, title, text, time, loop};
    // Adding an id again overwrites its entry in place, so a reminder can be updated without being
    // sent twice.
    const auto earlier = std::find_if(m_localPushData.begin(), m_localPushData.end(),
                                      [id](const LocalNotificationData& data) { return data.Id == id; });
    if (earlier == m_localPushData.end())
        m_localPushData.push_back(reminder);
    else
        *earlier = reminder;
}

void LocalNotificationManager::SendLocalPush() const
{
    for (const LocalNotificationData& data : m_localPushData)
        GameLocalNotification::NotificationMessage(data.Id, data.Title, data.Text, data.Time, data.Loop);
}

void LocalNotificationManager::CleanLocalPush() const
{
    // Cancels just the ids in the list and leaves the list itself alone, so SendLocalPush can
    // schedule them again.
    for (const LocalNotificationData& data : m_localPushData)
        GameLocalNotification::CleanNotification(data.Id);
}

void LocalNotificationManager::CleanAllLocalPush() const
{
    GameLocalNotification::CleanNotification(GameLocalNotification::kAllNotifications);
}
