#pragma once

#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"

#include <string>
#include <vector>

struct LocalNotificationData
{
    int Id = 0;
    std::string Title;
    std::string Text;
    engine::DateTime Time; // local
    bool Loop = false;     // repeats daily
};

// The reminders that the platform is handed when the game goes to the background, one for each id.
class LocalNotificationManager : public engine::Service<LocalNotificationManager>
{
public:
    // A time that has passed is put off by one day.
    void AddLocalPush(int id, const std::string& title, const std::string& text, engine::DateTime time, bool loop);
    void SendLocalPush() const;
    void CleanLocalPush() const;
    void CleanAllLocalPush() const;

    const std::vector<LocalNotificationData>& LocalPushData() const { return m_localPushData; }

private:
    std::vector<LocalNotificationData> m_localPushData;
};
