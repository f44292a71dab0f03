/*
 * Carries out the commands about friends: rankings, city tickets, daily gifts and invitations.
 * Each takes its arguments from the command and the player's identity from the call, then works on
 * the database directly or through Player. Lists of friends arrive as one text that SplitList
 * takes apart. InviteSuccess runs for the invited person and records who invited them;
 * GetInviteAward later runs for the inviter and counts such people.
 */
#include "core/Form.h"
#include "game/Commands.h"

#include <algorithm>

using engine::Json;

namespace services
{
namespace
{

constexpr std::size_t kTicketsPerCity = 3;
constexpr std::ptrdiff_t kInvitationsForAward = 3;

std::vector<std::string> FriendsIn(const Call& call)
{
    return SplitList(call.command["tokens"].AsString());
}

// Asked and received tickets share one table, told apart by the number of the kind. A row that
// would break a uniqueness rule of the table is skipped without an error.
void SaveTicket(const Call& call, Player::Tickets tickets, const std::string& friendId)
{
    call.database.Execute("INSERT OR IGNORE INTO tickets VALUES (?, ?, ?, ?)",
                          {call.player.Uid(), call.command["city"].AsInt(), static_cast<int>(tickets), friendId});
}

} // namespace

// A player with no linked person gets an empty ranking but still a full reply. The player's own
// row is left out of the list, and its time is sent separately as myTs, or the present time if the
// level has no row.
Json GetLevelRanking(const Call& call)
{
    const int level = call.command["levelId"].AsInt();
    const std::int64_t uid = call.player.Uid();

    Json ranking = Json::Array();
    if (call.player.Person())
    {
        // Equal scores are ordered by time, earliest first: of two scores of 900 made at times 40
        // and 50, the one from 40 comes first.
        for (const Row& row : call.database.Rows("SELECT person, score, score_time FROM levels JOIN users USING (uid) "
                                                 "WHERE level = ? AND uid != ? AND person NOT NULL AND score > 0 "
                                                 "ORDER BY score DESC, score_time",
                                                 {level, uid}))
            ranking.Add(Json::Object({{"sdkId", row.Text(0)}, {"score", row.Integer(1)}, {"ts", row.Integer(2)}}));
    }

    const auto myTime =
        call.database.Integer("SELECT score_time FROM levels WHERE uid = ? AND level = ?", {uid, level});
    return Json::Object({{"levelId", level}, {"myTs", myTime.value_or(call.context.now())}, {"rankList", ranking}});
}

Json SaveFriendTicket(const Call& call)
{
    for (const std::string& friendId : FriendsIn(call))
        SaveTicket(call, Player::Tickets::Asked, friendId);
    return Json::Object();
}

Json GetSentFriendTickets(const Call& call)
{
    return Json::Object({{"friendTicketInfo", call.player.AskedTicketsToJson(call.command["city"].AsInt())}});
}

Json SaveReceivedTickets(const Call& call)
{
    for (const std::string& friendId : FriendsIn(call))
    {
        // Asked again for each friend, so that a ticket saved earlier in the same list counts
        // towards the limit. With two tickets held and three new friends named, the first is saved
        // and the other two are passed over.
        if (call.player.TicketFriends(call.command["city"].AsInt(), Player::Tickets::Received).size() < kTicketsPerCity)
            SaveTicket(call, Player::Tickets::Received, friendId);
    }
    return Json::Object();
}

// Gives back those of the named friends who have had no gift from this player on the player's
// current day, which is the date that SaveGiftSent stores.
Json CheckGiftSent(const Call& call)
{
    Json giftable = Json::Array();
    for (const std::string& friendId : FriendsIn(call))
    {
        if (!call.database.First("SELECT 1 FROM gifts WHERE uid = ? AND friend = ? AND day = ?",
                                 {call.player.Uid(), friendId, call.day}))
            giftable.Add(friendId);
    }
    return Json::Object({{"tokenNoSentList", giftable}});
}

Json SaveGiftSent(const Call& call)
{
    // REPLACE lets a repeated report succeed, as a row with the same key is overwritten instead of
    // raising an error.
    for (const std::string& friendId : FriendsIn(call))
        call.database.Execute("REPLACE INTO gifts VALUES (?, ?, ?)", {call.player.Uid(), friendId, call.day});
    return Json::Object();
}

// A person counts for the first player who really invited them. Any other report succeeds without counting, so that
// the game deletes the invitation all the same.
Json InviteSuccess(const Call& call)
{
    // The id arrives as text, so the stored number is turned into text for the comparison. A
    // player without a linked person is refused too.
    const auto person = call.player.Person();
    if (!person || std::to_string(*person) != call.command["mySdkId"].AsString())
        throw Refusal(GameError::NotAllowed, "that is someone else");

    // The row comes from a stored request, not from the game's word: the join finds the inviter's
    // uid through the sender, and the insert does nothing unless that sender really wrote to this
    // person.
    call.database.Execute("INSERT OR IGNORE INTO invitations SELECT recipient, uid FROM app_requests "
                          "JOIN users ON person = sender WHERE recipient = ?1 AND action = '' AND uid = ?2",
                          {*person, call.command["inviterUid"].AsString()});
    return Json::Object();
}

Json GetInviteInfo(const Call& call)
{
    return Json::Object({{"inviteAward", call.player.InviteAwardToJson()}});
}

Json GetInviteAward(const Call& call)
{
    const auto invited = call.player.InvitedPeople();
    const auto named = SplitList(call.command["friendIds"].AsString());
    // Names that are not among the player's invited people add nothing. Two matches are refused
    // and three are enough.
    const auto joined = std::count_if(named.begin(), named.end(), [&invited](const std::string& id) {
        return std::find(invited.begin(), invited.end(), id) != invited.end();
    });
    if (!call.context.settings.invitationAward || joined < kInvitationsForAward)
        throw Refusal(GameError::NotAllowed, "the award has not been earned");

    call.player.GiveAward(Player::kInvitationAward, call.context.tables.InviteRewardCoins());
    return call.player.ToJson();
}

} // namespace services
