#pragma once

#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// What the social network has delivered to friends and the game server has yet to hear of: the gifts of the day and
// the asks for a city's ticket. Until the server has answered, they count as sent, so that no friend is offered twice.
class FriendReports
{
public:
    // By city, the friends asked.
    using Asks = std::map<int, std::set<std::string>>;

    // Gifted now.
    void AddGifts(const std::vector<std::string>& friendIds);
    void RemoveGifts(const std::vector<std::string>& friendIds);
    // A gift of an earlier day bars nothing any more: the server need not hear of it.
    std::vector<std::string> GiftedToday() const;
    // True when there were any.
    bool DropEarlierGifts();
    // The gifts' times follow the account's (see AccountRecord::MoveTimesBy); true when there were any.
    bool MoveGiftsBy(engine::TimeSpan change);
    // A gift's time ahead of the clock, which has been set back since, counts as now: it bars the friend for today
    // only. True when one has moved.
    bool LimitGiftsTo(engine::DateTime now);

    void AddAsks(int city, const std::vector<std::string>& friendIds);
    void RemoveAsks(int city, const std::vector<std::string>& friendIds);
    const Asks& Asked() const { return m_asks; }

    bool IsEmpty() const { return m_gifts.empty() && m_asks.empty(); }

    engine::Json ToJson() const;
    // Throws JsonError at anything malformed.
    static FriendReports FromJson(const engine::Json& json);

private:
    std::map<std::string, engine::DateTime> m_gifts;
    Asks m_asks;
};
