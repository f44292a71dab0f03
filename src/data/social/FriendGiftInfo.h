#pragma once

#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"

#include <set>
#include <string>

// The friends who have had a free gift from the player today.
class FriendGiftInfo
{
public:
    FriendGiftInfo();

    void SetSendTime(const std::string& facebookId);
    // A time of today for a friend who has had a gift, else the start of 1970.
    engine::DateTime GetSendTime(const std::string& facebookId);
    bool IsGiftable(const std::string& facebookId);
    // For going through a long list: it reads the clock only once.
    const std::set<std::string>& GiftedToday();

    void Parse(const engine::Json& ids);

private:
    void CheckListValid();
    // The list's day, as a local time at the offset in force.
    engine::DateTime UpdatedTime() const;

    // In UTC: the zone may change while the game runs.
    engine::DateTime m_updatedUtc;
    std::set<std::string> m_lastSendList;
};
