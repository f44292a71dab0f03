#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"
#include "engine/platform/DateTime.h"

#include <map>
#include <optional>
#include <vector>

class PlayerLevelInfo;

// The highest open city, and the wait and the friends' tickets that open a gated one.
class CityUnlockInfo final : public AccountRecord
{
public:
    static constexpr std::size_t kTicketsNeeded = 3;

    // By city, the friends who sent a ticket, in the order of arrival.
    using Tickets = std::map<int, std::vector<std::string>>;

    // The levels tell at which gate, if any, the device itself stands.
    explicit CityUnlockInfo(const PlayerLevelInfo& levels);

    int CityUnlocked() const;
    void SetCityUnlocked(int city);
    engine::DateTime NextCityUnlockTime() const;
    void SetNextCityUnlockTime(engine::DateTime time);

    const Tickets& UnlockFriendMap() const { return m_unlockFriendMap; }
    void SetUnlockFriendMap(Tickets tickets) { m_unlockFriendMap = std::move(tickets); }
    std::vector<std::string> TicketSenders(int city) const;
    // The senders, joined by commas.
    std::string UnlockFriendMapToString(int city) const;
    // Fires Events::RefreshCityUnlockFriend when the ticket counts. A ticket that counts is unreported until
    // SetTicketsReported.
    void AddCityUnlockFriend(int city, const std::string& facebookId);

    // The game server prices a gate by the tickets that it has heard of.
    std::vector<std::string> UnreportedTicketSenders(int city) const;
    std::vector<int> CitiesWithUnreportedTickets() const;
    void SetTicketsReported(int city, const std::vector<std::string>& facebookIds);
    std::size_t ReportedTicketCount(int city) const;

    // After that level has been passed: opens the next level's city, or starts the wait at its gate.
    void UpdateCityUnlock(int level);
    bool CanCityUnlock(int city) const;
    void UnlockNewCity(int city, bool force);

    engine::Json ToJson() const;
    // How far the zone's offset has moved the opening since an upload of it was last answered: the server's copy, sent
    // from this device, names the same moment at the offset of then. An answered upload of ToJson takes back what the
    // change was when it was made.
    engine::TimeSpan UnsentZoneChange() const { return m_unsentZoneChange; }
    void SetZoneChangeSent(engine::TimeSpan change) { m_unsentZoneChange = m_unsentZoneChange - change; }

    bool MoveTimesBy(engine::TimeSpan change) override;
    // A gate at which the player waits opens at the latest when its own wait, begun now, would end.
    bool LimitTimesTo(engine::DateTime now) override;

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    bool IsGateClosedAt(int frontier) const;
    engine::DateTime MergedOpening(engine::DateTime serverOpening, std::optional<int> serverFrontier) const;

    const PlayerLevelInfo& m_levels;

    SecretJson m_secretJson{SecretJson::Type::Object};
    Tickets m_unlockFriendMap;
    Tickets m_unreportedFriendMap;
    engine::TimeSpan m_unsentZoneChange;
};
