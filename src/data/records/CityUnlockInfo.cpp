/*
 * Tracks the highest open city, the single time at which the next gate opens by itself, and the
 * friends' tickets that open a gate sooner. Passing a level starts a wait or opens a city through
 * UpdateCityUnlock; CanCityUnlock then weighs the tickets and the clock, and UnlockNewCity acts on
 * the answer. A new ticket goes into two maps, and leaves the unreported one once the server lists
 * it or SetTicketsReported names it. Merge and Load work on copies, so malformed input does not
 * leave the maps half changed.
 */
#include "data/records/CityUnlockInfo.h"

#include "data/JsonReaders.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreExtend.h"
#include "data/tables/DataMgr.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Clock.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"

#include <algorithm>
#include <cstdlib>

using engine::Clock;
using engine::DateTime;
using engine::Json;

namespace
{

constexpr std::string_view kEntry = "CityUnlockInfo";

// These names are keys in the save as well as in memory, so a renamed one would no longer find its
// value in saves already written.
constexpr std::string_view kCityUnlocked = "CityUnlocked";
constexpr std::string_view kNextCityUnlockTime = "NextCityUnlockTime";
// Absent from the saves of older versions, whose tickets the next login reports all the same.
constexpr std::string_view kUnreportedFriendMap = "UnreportedFriendMap";
// In seconds; absent from older saves, whose times had never moved with the zone.
constexpr std::string_view kUnsentZoneChange = "UnsentZoneChange";

// True when the ticket counts: its sender is new, and the city still needs one.
bool AddTicket(std::vector<std::string>& senders, const std::string& facebookId)
{
    // With a, b and c in the list, d is refused because it is full; with only a and b, a second b
    // is refused as a repeat.
    if (senders.size() >= CityUnlockInfo::kTicketsNeeded || std::ranges::count(senders, facebookId) > 0)
        return false;
    senders.push_back(facebookId);
    return true;
}

void AddTickets(std::vector<std::string>& senders, const Json& facebookIds)
{
    for (const std::string& id : JsonReaders::Texts(facebookIds))
        AddTicket(senders, id);
}

void RemoveTickets(CityUnlockInfo::Tickets& tickets, int city, const std::vector<std::string>& facebookIds)
{
    const auto senders = tickets.find(city);
    if (senders == tickets.end())
        return;
    std::erase_if(senders->second, [&](const std::string& id) { return std::ranges::count(facebookIds, id) > 0; });
    // An emptied city must lose its key too, since CitiesWithUnreportedTickets takes each key for
    // a city with something to report.
    if (senders->second.empty())
        tickets.erase(senders);
}

Json TicketsToJson(const CityUnlockInfo::Tickets& tickets)
{
    Json saved = Json::Object();
    for (const auto& [city, senders] : tickets)
        saved.Set(std::to_string(city), Json::ArrayOf(senders));
    return saved;
}

CityUnlockInfo::Tickets TicketsFromJson(const Json& saved)
{
    CityUnlockInfo::Tickets tickets;
    // Going through AddTickets drops repeats and surplus senders from the save. A city with an
    // empty list still gets a key here, which Load removes again from the unreported map.
    for (const auto& [city, senders] : saved.Members())
        AddTickets(tickets[JsonReaders::NumberOfKey(city)], senders);
    return tickets;
}

} // namespace

CityUnlockInfo::CityUnlockInfo(const PlayerLevelInfo& levels) : m_levels(levels)
{
    // Both members must exist from the start: SecretJson throws on reading a missing one, and an
    // overlaid save that lacks one keeps the value set here.
    SetCityUnlocked(0);
    SetNextCityUnlockTime(Clock::Instance().Now());
}

int CityUnlockInfo::CityUnlocked() const
{
    return static_cast<int>(m_secretJson[kCityUnlocked]);
}

void CityUnlockInfo::SetCityUnlocked(int city)
{
    m_secretJson.Set(kCityUnlocked, city);
}

DateTime CityUnlockInfo::NextCityUnlockTime() const
{
    return DateTime(m_secretJson[kNextCityUnlockTime]);
}

void CityUnlockInfo::SetNextCityUnlockTime(DateTime time)
{
    m_secretJson.Set(kNextCityUnlockTime, time.Ticks());
}

std::vector<std::string> CityUnlockInfo::TicketSenders(int city) const
{
    return m_unlockFriendMap.contains(city) ? m_unlockFriendMap.at(city) : std::vector<std::string>();
}

std::string CityUnlockInfo::UnlockFriendMapToString(int city) const
{
    return engine::Join(TicketSenders(city), ",");
}

void CityUnlockInfo::AddCityUnlockFriend(int city, const std::string& facebookId)
{
    if (!AddTicket(m_unlockFriendMap[city], facebookId))
        return;
    // Reached only by a ticket that counted, so a repeat is neither queued for the server nor
    // announced. The event comes last, so that a listener finds both maps up to date.
    m_unreportedFriendMap[city].push_back(facebookId);
    Vantrel::EventSystem::Instance().TriggerEvent(Events::RefreshCityUnlockFriend);
}

std::vector<std::string> CityUnlockInfo::UnreportedTicketSenders(int city) const
{
    return m_unreportedFriendMap.contains(city) ? m_unreportedFriendMap.at(city) : std::vector<std::string>();
}

std::vector<int> CityUnlockInfo::CitiesWithUnreportedTickets() const
{
    std::vector<int> cities;
    for (const auto& [city, senders] : m_unreportedFriendMap)
        cities.push_back(city);
    return cities;
}

void CityUnlockInfo::SetTicketsReported(int city, const std::vector<std::string>& facebookIds)
{
    RemoveTickets(m_unreportedFriendMap, city, facebookIds);
}

std::size_t CityUnlockInfo::ReportedTicketCount(int city) const
{
    const std::vector<std::string> unreported = UnreportedTicketSenders(city);
    // Counts by sender instead of subtracting sizes: with a, b and c in the list and c unreported,
    // the result is 2.
    return std::ranges::count_if(TicketSenders(city),
                                 [&](const std::string& id) { return std::ranges::count(unreported, id) == 0; });
}

void CityUnlockInfo::UpdateCityUnlock(int level)
{
    const DataMgr& tables = DataMgr::Instance();
    if (!tables.HasLevel(level + 1))
        return;

    // With city 2 open, a next level in city 2 changes nothing. One in city 3 starts the wait for
    // it, or raises the open city to 3 at once if its row needs no unlocking.
    const int nextCity = tables.Level(level + 1).city;
    if (nextCity <= CityUnlocked())
        return;

    if (const CityRow& city = tables.City(nextCity); city.needUnlock)
    {
        // No copy of this wait has been sent yet.
        SetNextCityUnlockTime(Clock::Instance().Now().AddHours(city.unlockHour));
        m_unsentZoneChange = engine::TimeSpan();
    }
    else
        SetCityUnlocked(CityUnlocked() + 1);
}

bool CityUnlockInfo::CanCityUnlock(int city) const
{
    // The tickets are those of the given city, but there is one opening time, whichever city is
    // asked about.
    return TicketSenders(city).size() >= kTicketsNeeded || NextCityUnlockTime() <= Clock::Instance().Now();
}

void CityUnlockInfo::UnlockNewCity(int city, bool force)
{
    // Force skips the tickets and the wait, not the second test, so the open city can only rise
    // here: with 5 open, forcing 4 does nothing.
    if ((force || CanCityUnlock(city)) && CityUnlocked() < city)
        SetCityUnlocked(city);
}

Json CityUnlockInfo::ToJson() const
{
    // The getters unmask the numbers for the server, whereas Save writes the masked container.
    // Merge reads the same two names back.
    return Json::Object({{"cityUnlocked", CityUnlocked()}, {"nextCityUnlockTime", NextCityUnlockTime().Ticks()}});
}

void CityUnlockInfo::Merge(const Json& json)
{
    const std::optional<int> city = JsonReaders::OptionalInt(json, "cityUnlocked");
    const std::optional<std::int64_t> unlockTicks = JsonReaders::OptionalLong(json, "nextCityUnlockTime");
    const Json received = JsonReaders::OptionalArray(json, "listRecievedFriendTicketInfo");
    Tickets tickets = m_unlockFriendMap;
    Tickets unreported = m_unreportedFriendMap;
    for (const Json& entry : received.Items())
    {
        AddTickets(tickets[entry["city"].AsInt()], entry["tokenList"]);
        // What the server lists, it has heard of.
        RemoveTickets(unreported, entry["city"].AsInt(), JsonReaders::Texts(entry["tokenList"]));
    }

    // Has to come before the opening time, because MergedOpening asks which gates are closed and a
    // city raised here may have opened one. With 3 open and 4 received, the gate of city 4 no
    // longer counts as closed. A lower city, or one that the tables lack, is ignored.
    if (city && DataMgr::Instance().HasCity(*city))
        SetCityUnlocked(std::max(CityUnlocked(), *city));
    if (unlockTicks)
        SetNextCityUnlockTime(MergedOpening(DateTime(*unlockTicks), json.TryInt("levelUnlocked")));
    m_unlockFriendMap = std::move(tickets);
    m_unreportedFriendMap = std::move(unreported);
}

bool CityUnlockInfo::IsGateClosedAt(int frontier) const
{
    const DataMgr& tables = DataMgr::Instance();
    // A level that the tables lack has no gate, so it counts as not closed.
    return tables.HasLevel(frontier) && tables.Level(frontier).city > CityUnlocked();
}

// A time counts only for a gate that is still closed, and the device's own only once the device has reached that gate
// itself: a fresh record's time, or one left from a gate that has opened since, would open the gate at once.
DateTime CityUnlockInfo::MergedOpening(DateTime serverOpening, std::optional<int> serverFrontier) const
{
    const bool isWaitingHere = IsGateClosedAt(m_levels.LevelUnlocked());
    // A reply without the frontier speaks of the gate at which the player waits.
    const bool isWaitingThere =
        !serverFrontier || !DataMgr::Instance().HasLevel(*serverFrontier) || IsGateClosedAt(*serverFrontier);
    if (isWaitingHere && !isWaitingThere)
        return NextCityUnlockTime();
    if (isWaitingThere && !isWaitingHere)
        return serverOpening;
    // The server's copy may be this device's own, sent before a flight or a change of summer time. One that is the
    // opening as it stands was sent after them, and only its reply was lost.
    if (serverOpening == NextCityUnlockTime())
        return serverOpening;
    // Reached when both sides wait or neither does. Say the server holds 10:00 and the offset has
    // since grown by an hour: the device's opening is 11:00, and 10:00 plus the unsent hour gives
    // 11:00 as well. Without that sum the smaller 10:00 would win and open the gate an hour early.
    return std::min(NextCityUnlockTime(), serverOpening + m_unsentZoneChange);
}

bool CityUnlockInfo::MoveTimesBy(engine::TimeSpan change)
{
    SetNextCityUnlockTime(NextCityUnlockTime() + change);
    // Successive changes add up until SetZoneChangeSent takes off the part that an answered upload
    // carried: an hour forward and an hour back leave zero.
    m_unsentZoneChange = m_unsentZoneChange + change;
    return true;
}

bool CityUnlockInfo::LimitTimesTo(DateTime now)
{
    const int frontier = m_levels.LevelUnlocked();
    if (!IsGateClosedAt(frontier))
        return false;
    const DataMgr& tables = DataMgr::Instance();
    const int city = tables.Level(frontier).city;
    // HasCity is asked before the row is read. A city that needs no unlocking sets no wait to
    // measure against.
    if (!tables.HasCity(city) || !tables.City(city).needUnlock)
        return false;

    // With a wait of 6 hours and the clock at 12:00, an opening at 20:00 comes back to 18:00,
    // while one at 15:00 stays.
    const DateTime latest = now.AddHours(tables.City(city).unlockHour);
    if (NextCityUnlockTime() <= latest)
        return false;
    SetNextCityUnlockTime(latest);
    return true;
}

void CityUnlockInfo::Save(const std::string& uidString) const
{
    // The zone change is stored in whole seconds, an hour as 3600, and Load multiplies it back
    // into ticks.
    const Json saved = Json::Object(
        {{"SecretJson", m_secretJson.ToJson()},
         {"UnlockFriendMap", TicketsToJson(m_unlockFriendMap)},
         {std::string(kUnreportedFriendMap), TicketsToJson(m_unreportedFriendMap)},
         {std::string(kUnsentZoneChange), m_unsentZoneChange.Ticks() / engine::TimeSpan::kTicksPerSecond}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void CityUnlockInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        Tickets tickets = TicketsFromJson(saved["UnlockFriendMap"]);
        const Json* unreportedMap = saved.Find(kUnreportedFriendMap);
        Tickets unreported = unreportedMap ? TicketsFromJson(*unreportedMap) : Tickets();
        std::erase_if(unreported, [](const auto& entry) { return entry.second.empty(); });
        const std::optional<std::int64_t> zoneChange = JsonReaders::OptionalLong(saved, kUnsentZoneChange);
        // More than any flight and change of summer time together. Compared as it stands, since the negative of the
        // smallest value does not exist.
        constexpr std::int64_t kLargestSeconds = 48 * 3600;
        // The limit is 172800 seconds either way, and exactly that much still passes. Throwing
        // here, before the assignments below, rejects the entry whole.
        if (zoneChange && (*zoneChange < -kLargestSeconds || *zoneChange > kLargestSeconds))
            throw engine::JsonError("the zone cannot have moved that far");

        // The overlay yields a copy, so the city can be checked before the record's own numbers
        // are replaced.
        SecretJson fields = m_secretJson.OverlaidWith(saved["SecretJson"]);
        JsonReaders::RequirePlausible({fields[kCityUnlocked]});

        m_secretJson = std::move(fields);
        m_unlockFriendMap = std::move(tickets);
        m_unreportedFriendMap = std::move(unreported);
        m_unsentZoneChange = engine::TimeSpan(zoneChange.value_or(0) * engine::TimeSpan::kTicksPerSecond);
    });
}
