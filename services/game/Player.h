#pragma once

#include "core/Context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services
{

// One player of the game server. It holds nothing itself: every question and change goes to the database.
class Player
{
public:
    enum class Tickets
    {
        Asked,
        Received
    };

    // Names the causes of a lost level as the player object does, in the order in which uploads number them from 1.
    static constexpr const char* kFailureCauses[] = {"reshuffle", "timeUp", "manualExit", "noMoreMove"};
    static constexpr std::string_view kConnectAward = "connect";
    static constexpr std::string_view kInvitationAward = "invitation";

    Player(Context& context, std::int64_t uid) : m_context(context), m_database(context.database), m_uid(uid) {}

    std::int64_t Uid() const { return m_uid; }
    bool Exists() const;
    // False when the player exists already.
    bool Create(std::string_view guid);
    // Who the player is on the social network, once connected.
    std::optional<std::int64_t> Person() const;

    std::int64_t Bucks() const;
    void AddBucks(std::int64_t amount);
    // False, and nothing is taken, when the balance is short.
    bool TakeBucks(std::int64_t amount);
    // An award is given once in a player's life.
    void GiveAward(std::string_view award, std::int64_t bucks);
    int PayTimes() const;
    bool IsOfferRunning() const;

    int LevelUnlocked() const;
    int CityUnlocked() const;
    // Keeps the best of each figure.
    void RecordLevel(int level, std::int64_t score, int pairs, int starts);

    std::vector<std::string> TicketFriends(int city, Tickets tickets) const;
    engine::Json AskedTicketsToJson(int city) const;
    std::vector<std::string> InvitedPeople() const;
    engine::Json InviteAwardToJson() const;
    engine::Json BaseInfoToJson() const;
    engine::Json ToJson() const;

private:
    std::optional<std::int64_t> OfferEndTime() const;
    void AddProgress(engine::Json& player) const;
    void AddStatistics(engine::Json& player) const;
    void AddFriends(engine::Json& player) const;

    Context& m_context;
    Database& m_database;
    std::int64_t m_uid;
};

} // namespace services
