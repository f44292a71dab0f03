/*
 * Keeps one set of friends and one time for the whole set, not a time for each friend. The methods
 * that read or add to the set first call CheckListValid, which empties it once its day has passed.
 */
#include "data/social/FriendGiftInfo.h"

#include "data/JsonReaders.h"
#include "engine/platform/Clock.h"
#include "framework/time/Watch.h"

using engine::Clock;
using engine::DateTime;
using Vantrel::Watch;

FriendGiftInfo::FriendGiftInfo() : m_updatedUtc(Clock::Instance().UtcNow()) {}

void FriendGiftInfo::SetSendTime(const std::string& facebookId)
{
    CheckListValid();
    m_lastSendList.insert(facebookId);
}

DateTime FriendGiftInfo::GetSendTime(const std::string& facebookId)
{
    CheckListValid();
    // The time is that of the list's last refresh, not of this friend's gift.
    return m_lastSendList.contains(facebookId) ? UpdatedTime() : DateTime::UnixEpoch();
}

bool FriendGiftInfo::IsGiftable(const std::string& facebookId)
{
    // A friend without a gift gets the start of 1970, which is before today, and so is giftable.
    return Watch::IsDayBeforeThisDay(GetSendTime(facebookId));
}

const std::set<std::string>& FriendGiftInfo::GiftedToday()
{
    CheckListValid();
    return m_lastSendList;
}

void FriendGiftInfo::Parse(const engine::Json& ids)
{
    // Read first, so that malformed ids change nothing.
    const std::vector<std::string> gifted = JsonReaders::Texts(ids);

    // Or a refresh after midnight would pass yesterday's gifts off as today's.
    CheckListValid();
    m_updatedUtc = Clock::Instance().UtcNow();
    m_lastSendList.insert(gifted.begin(), gifted.end());
}

DateTime FriendGiftInfo::UpdatedTime() const
{
    return m_updatedUtc + Clock::Instance().UtcOffset();
}

void FriendGiftInfo::CheckListValid()
{
    if (!Watch::IsDayBeforeThisDay(UpdatedTime()))
        return;

    m_lastSendList.clear();
    m_updatedUtc = Clock::Instance().UtcNow();
}
