/*
 * Reads and changes one player's rows in the database and builds the JSON that describes the
 * player to the game. Nothing is cached, so a reply built after a change shows that change. ToJson
 * assembles the full description in steps: base info first, then progress, statistics and friends,
 * each adding members to the same object. Create must have run for the uid by then, because the
 * progress step throws when the player has no row. Awards and withdrawals each put their condition
 * into one SQL statement, and whether it changed a row decides the result.
 */
#include "game/Player.h"

#include <algorithm>

using engine::Json;

namespace services
{
namespace
{

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;

// The game reads these lists by position, so a level without a row reads 0. Rows are (level, value), in order.
Json ByLevel(const std::vector<Row>& rows)
{
    // Rows (3, 2) and (5, 1) become [0, 0, 0, 2, 0, 1]. The queries must sort by level: a row that
    // came after a higher one would be appended at the wrong position.
    Json values = Json::Array();
    for (const Row& row : rows)
    {
        while (static_cast<std::int64_t>(values.Size()) < row.Integer(0))
            values.Add(0);
        values.Add(row.Integer(1));
    }
    return values;
}

Json TicketsToJson(int city, const std::vector<std::string>& friends)
{
    return Json::Object({{"city", city}, {"tokenList", Json::ArrayOf(friends)}});
}

} // namespace

bool Player::Exists() const
{
    return m_database.First("SELECT 1 FROM players WHERE uid = ?", {m_uid}).has_value();
}

bool Player::Create(std::string_view guid)
{
    // A repeated call leaves the existing row alone, so the first guid, the joining time and the
    // balance all survive. A negative starting balance in the settings counts as 0.
    return m_database.Execute("INSERT OR IGNORE INTO players (uid, guid, joined, bucks) VALUES (?, ?, ?, ?)",
                              {m_uid, guid, m_context.now(), std::max(m_context.settings.startingCoins, 0)});
}

std::optional<std::int64_t> Player::Person() const
{
    return m_database.Integer("SELECT person FROM users WHERE uid = ? AND person NOT NULL", {m_uid});
}

std::int64_t Player::Bucks() const
{
    return m_database.Integer("SELECT bucks FROM players WHERE uid = ?", {m_uid}).value_or(0);
}

void Player::AddBucks(std::int64_t amount)
{
    m_database.Execute("UPDATE players SET bucks = bucks + ? WHERE uid = ?", {amount, m_uid});
}

bool Player::TakeBucks(std::int64_t amount)
{
    // The balance is tested in the statement that lowers it, so no other change can slip in
    // between. With 50 bucks, taking 60 matches no row and gives false; taking 50 leaves 0.
    return m_database.Execute("UPDATE players SET bucks = bucks - ?1 WHERE uid = ?2 AND bucks >= ?1", {amount, m_uid});
}

void Player::GiveAward(std::string_view award, std::int64_t bucks)
{
    // The award row goes in first and acts as the lock: a second call inserts nothing and so pays
    // nothing.
    if (m_database.Execute("INSERT OR IGNORE INTO awards VALUES (?, ?)", {m_uid, award}))
        AddBucks(bucks);
}

int Player::PayTimes() const
{
    // A count yields a row even when there are no receipts, so the result can be dereferenced
    // unchecked.
    return static_cast<int>(*m_database.Integer("SELECT count(*) FROM receipts WHERE uid = ?", {m_uid}));
}

bool Player::IsOfferRunning() const
{
    // Without an offer the end reads as 0, which no present time is below, so the answer is false.
    return m_context.now() < OfferEndTime().value_or(0);
}

// The end of the offer that runs now, or else of the last one.
std::optional<std::int64_t> Player::OfferEndTime() const
{
    const LimitedOffer& offer = m_context.settings.limitedOffer;
    if (offer.hours <= 0)
        return std::nullopt;

    std::int64_t start = m_database.Integer("SELECT joined FROM players WHERE uid = ?", {m_uid}).value_or(0);
    // Integer division rounds down to whole periods since joining. With 2 hours in every 24, a
    // player who joined 49 hours ago has a window that began at hour 48 and ends at hour 50, so it
    // is running; at hour 51 the same end is returned, now past. Without a period there is a
    // single window, which starts at joining.
    if (const std::int64_t period = offer.everyHours * kMillisecondsPerHour; period > 0)
        start += (m_context.now() - start) / period * period;
    return start + offer.hours * kMillisecondsPerHour;
}

int Player::LevelUnlocked() const
{
    // Throws when the player has no row, unlike Bucks, which then reads 0.
    return static_cast<int>(m_database.Integer("SELECT level_unlocked FROM players WHERE uid = ?", {m_uid}).value());
}

int Player::CityUnlocked() const
{
    return static_cast<int>(m_database.Integer("SELECT city_unlocked FROM players WHERE uid = ?", {m_uid}).value());
}

void Player::RecordLevel(int level, std::int64_t score, int pairs, int starts)
{
    // Each figure is kept on its own, so a row can mix several games. With 500 points and 20 pairs
    // stored, a report of 450 and 25 leaves 500 and 25. The time moves only when the score is
    // beaten, not when it is equalled.
    m_database.Execute("INSERT INTO levels VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                       "score_time = iif(excluded.score > score, excluded.score_time, score_time), "
                       "score = max(score, excluded.score), pairs = max(pairs, excluded.pairs), "
                       "starts = max(starts, excluded.starts)",
                       {m_uid, level, score, pairs, starts, m_context.now()});
}

std::vector<std::string> Player::TicketFriends(int city, Tickets tickets) const
{
    // The enum's numeric value is compared with the column, Asked as 0 and Received as 1, so
    // reordering the enumerators would change the meaning of stored rows.
    return m_database.Texts("SELECT friend FROM tickets WHERE uid = ? AND city = ? AND received = ? ORDER BY rowid",
                            {m_uid, city, static_cast<int>(tickets)});
}

Json Player::AskedTicketsToJson(int city) const
{
    return TicketsToJson(city, TicketFriends(city, Tickets::Asked));
}

std::vector<std::string> Player::InvitedPeople() const
{
    return m_database.Texts("SELECT person FROM invitations WHERE inviter = ? ORDER BY rowid", {m_uid});
}

Json Player::InviteAwardToJson() const
{
    const auto given = m_database.First("SELECT 1 FROM awards WHERE uid = ? AND award = ?", {m_uid, kInvitationAward});
    return Json::Object({{"isActive", m_context.settings.invitationAward ? 1 : 0},
                         {"isFinish", given ? 1 : 0},
                         {"facebookIdList", Json::ArrayOf(InvitedPeople())}});
}

Json Player::BaseInfoToJson() const
{
    return Json::Object({{"bucks", Bucks()},
                         {"isPay", PayTimes() > 0 ? 1 : 0},
                         {"replayConfig", Json::ArrayOf(m_context.settings.replayLevels)}});
}

Json Player::ToJson() const
{
    Json player = BaseInfoToJson();
    AddProgress(player);
    AddStatistics(player);
    AddFriends(player);
    // The member is left out when no offer is configured. Otherwise the end time is sent even if
    // it has passed.
    if (const auto endTime = OfferEndTime())
        player.Set("rechargeAct",
                   Json::Object({{"actEndTime", *endTime}, {"mouldName", m_context.settings.limitedOffer.mouldName}}));
    return player.Set("serverConfig", m_context.settings.serverConfig);
}

void Player::AddProgress(Json& player) const
{
    const Row row = m_database
                        .First("SELECT guid, next_city_unlock_time, tutorial_step, tutorial_unlock, "
                               "mission_tutorial_step FROM players WHERE uid = ?",
                               {m_uid})
                        .value();
    player.Set("GUID", row.Text(0)).Set("levelUnlocked", LevelUnlocked()).Set("cityUnlocked", CityUnlocked());
    player.Set("tutorialData", Json::Object({{"tutorialStep", row.Integer(2)},
                                             {"tutorialUnlock", row.Integer(3)},
                                             {"missionTutorialStep", row.Integer(4)}}));

    // The game keeps the earlier of its time and this one, so a time left from an earlier gate would open the next.
    if (LevelUnlocked() > 0 && m_context.tables.CityOfLevel(LevelUnlocked()) > CityUnlocked())
        player.Set("nextCityUnlockTime", row.Integer(1));

    Json levels = Json::Array();
    for (const Row& level :
         m_database.Rows("SELECT level, score, pairs, starts FROM levels WHERE uid = ? ORDER BY level", {m_uid}))
    {
        // The list is read by position here too, so gaps get an empty entry with their own number:
        // levels 0 and 2 alone make [1, 0, 0, 0] appear between them.
        while (static_cast<std::int64_t>(levels.Size()) < level.Integer(0))
            levels.Add(Json::Array({levels.Size(), 0, 0, 0}));
        levels.Add(Json::Array({level.Integer(0), level.Integer(1), level.Integer(2), level.Integer(3)}));
    }
    player.Set("levelInfoData", std::move(levels));

    // A flat list of number, progress, number, progress, the same shape that SyncAchievement takes
    // in.
    Json achievements = Json::Array();
    for (const Row& achievement : m_database.Rows("SELECT number, progress FROM achievements WHERE uid = ?", {m_uid}))
        achievements.Add(achievement.Integer(0)).Add(achievement.Integer(1));
    player.Set("achievementData", std::move(achievements));
}

void Player::AddStatistics(Json& player) const
{
    const int level = LevelUnlocked();
    Json failures = Json::Object({{"levelId", level}});
    // The cause is copied into a string so that the member names can be joined from it, such as
    // "timeUpTimes" and "timeUpProcess". Only failures at the highest unlocked level are sent, and
    // a cause without a row reads 0.
    for (const std::string cause : kFailureCauses)
    {
        const auto row = m_database.First(
            "SELECT times, progress FROM failures WHERE uid = ? AND level = ? AND cause = ?", {m_uid, level, cause});
        failures.Set(cause + "Times", row ? row->Integer(0) : 0).Set(cause + "Process", row ? row->Integer(1) : 0);
    }
    player.Set("analyticsData", std::move(failures));
    player.Set("levelSuccessTimes",
               ByLevel(m_database.Rows("SELECT level, times FROM wins WHERE uid = ? ORDER BY level", {m_uid})));
}

// Every connected player is a friend of all the others.
void Player::AddFriends(Json& player) const
{
    // Tickets open the gate to the city after the last unlocked one, so both ticket lists are
    // about that city.
    const int nextCity = CityUnlocked() + 1;
    player.Set("inviteAward", InviteAwardToJson()).Set("friendTicketInfo", AskedTicketsToJson(nextCity));
    player.Set("listRecievedFriendTicketInfo",
               Json::Array({TicketsToJson(nextCity, TicketFriends(nextCity, Tickets::Received))}));
    // A player who is not connected gets the ticket and invitation members above but neither of
    // the friend lists below.
    if (!Person())
        return;

    Json friends = Json::Array();
    for (const Row& row : m_database.Rows("SELECT person, level_unlocked FROM players JOIN users USING (uid) "
                                          "WHERE person NOT NULL AND uid != ? ORDER BY uid",
                                          {m_uid}))
        friends.Add(Json::Object({{"sdkId", row.Text(0)}, {"levelUnlocked", row.Integer(1)}}));
    player.Set("listFriendInfo", std::move(friends));
    player.Set("listFriendLevelMaxScore",
               ByLevel(m_database.Rows("SELECT level, max(score) FROM levels JOIN users USING (uid) "
                                       "WHERE person NOT NULL AND uid != ? GROUP BY level ORDER BY level",
                                       {m_uid})));
}

} // namespace services
