/*
 * Keeps gifts as a time by friend id and asks as a set of ids by city, so a repeated id never
 * makes a second entry. The day of a gift is judged when it is asked for, from its stored time,
 * which the move and the limit rewrite in place.
 */
#include "data/records/FriendReports.h"

#include "data/JsonReaders.h"
#include "engine/platform/Clock.h"
#include "framework/time/Watch.h"

#include <algorithm>

using engine::DateTime;
using engine::Json;

namespace
{

constexpr std::string_view kGifts = "Gifts";
constexpr std::string_view kAsks = "Asks";

bool IsOfEarlierDay(DateTime time)
{
    return Vantrel::Watch::IsDayBeforeThisDay(time);
}

} // namespace

void FriendReports::AddGifts(const std::vector<std::string>& friendIds)
{
    // A second gift to the same friend replaces the time of the first.
    for (const std::string& id : friendIds)
        m_gifts[id] = engine::Clock::Instance().Now();
}

void FriendReports::RemoveGifts(const std::vector<std::string>& friendIds)
{
    for (const std::string& id : friendIds)
        m_gifts.erase(id);
}

std::vector<std::string> FriendReports::GiftedToday() const
{
    std::vector<std::string> ids;
    for (const auto& [id, time] : m_gifts)
        if (!IsOfEarlierDay(time))
            ids.push_back(id);
    return ids;
}

bool FriendReports::DropEarlierGifts()
{
    return std::erase_if(m_gifts, [](const auto& gift) { return IsOfEarlierDay(gift.second); }) > 0;
}

bool FriendReports::MoveGiftsBy(engine::TimeSpan change)
{
    for (auto& [id, time] : m_gifts)
        time = time + change;
    // Tells whether there were gifts to move, so even a change of zero gives true.
    return !m_gifts.empty();
}

bool FriendReports::LimitGiftsTo(DateTime now)
{
    bool hasMoved = false;
    for (auto& [id, time] : m_gifts)
    {
        // Compared before the time is cut to now; afterwards no gift would be ahead any more and
        // the result would stay false.
        hasMoved |= time > now;
        time = std::min(time, now);
    }
    return hasMoved;
}

void FriendReports::AddAsks(int city, const std::vector<std::string>& friendIds)
{
    m_asks[city].insert(friendIds.begin(), friendIds.end());
}

void FriendReports::RemoveAsks(int city, const std::vector<std::string>& friendIds)
{
    // Looked up with find, since operator[] would add an empty set for a city nobody was asked
    // about.
    const auto asked = m_asks.find(city);
    if (asked == m_asks.end())
        return;
    for (const std::string& id : friendIds)
        asked->second.erase(id);
    // A city left without ids would keep IsEmpty false although no ask is pending.
    if (asked->second.empty())
        m_asks.erase(asked);
}

Json FriendReports::ToJson() const
{
    Json gifts = Json::Object();
    for (const auto& [id, time] : m_gifts)
        gifts.Set(id, time.Ticks());
    // JSON keys are text, so the city is written as digits and FromJson turns it back into a
    // number.
    Json asks = Json::Object();
    for (const auto& [city, ids] : m_asks)
        asks.Set(std::to_string(city), Json::ArrayOf(ids));
    return Json::Object({{std::string(kGifts), gifts}, {std::string(kAsks), asks}});
}

FriendReports FriendReports::FromJson(const Json& json)
{
    FriendReports reports;
    for (const auto& [id, ticks] : json[kGifts].Members())
        reports.m_gifts[id] = DateTime(ticks.AsLong());
    for (const auto& [city, ids] : json[kAsks].Members())
        reports.AddAsks(JsonReaders::NumberOfKey(city), JsonReaders::Texts(ids));
    // AddAsks creates the city even for an empty list; such cities are dropped here so that they
    // do not count as pending asks.
    std::erase_if(reports.m_asks, [](const auto& asked) { return asked.second.empty(); });
    return reports;
}
