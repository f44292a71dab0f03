/*
 * Takes a compressed request, runs the command named in the address and sends back a compressed
 * reply. ServeGameServer finds the command in the table, and Run then checks the sender, makes the
 * Player and calls the command's function with everything bundled in a Call. Attempt turns the
 * result or the failure into an outcome, so a known command is answered in the same reply shape
 * either way.
 */
#include "game/GameServer.h"

#include "core/Form.h"
#include "core/Keys.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Lzma.h"
#include "game/Commands.h"

using engine::Json;

namespace services
{
namespace
{

// 4 << 20 is 4194304 bytes, the limit given for unpacking a request body.
constexpr std::size_t kMaxRequestBytes = 4 << 20;

struct Command
{
    std::string_view name;
    Json (*run)(const Call& call);
};

// These names are matched against the request, so they belong to the protocol and must keep their
// spelling, even where they differ from the function, as "startPayment" does.
constexpr Command kCommands[] = {
    {"getPlayerInfo", GetPlayerInfo},
    {"refreshPlayerInfo", RefreshPlayerInfo},
    {"syncData", SyncData},
    {"syncTutorialData", SyncTutorialData},
    {"syncAchievement", SyncAchievement},
    {"syncPayReasonLog", SyncPayReasonLog},
    {"syncKeyActionLog", SyncKeyActionLog},
    {"getCurrReplayConfig", GetCurrReplayConfig},
    {"uploadReplay", UploadReplay},
    {"getReplay", GetReplay},
    {"consumeBucks", ConsumeBucks},
    {"buyItem", BuyItem},
    {"unlockCity", UnlockCity},
    {"orderStatus", OrderStatus},
    {"adwallAddBucks", AdwallAddBucks},
    {"startPayment", StartGamePayment},
    {"getLevelRanking", GetLevelRanking},
    {"saveFriendTicket", SaveFriendTicket},
    {"getSentFriendTickets", GetSentFriendTickets},
    {"saveRecievedCityFriendTickets", SaveReceivedTickets},
    {"checkGiftSent", CheckGiftSent},
    {"saveGiftSent", SaveGiftSent},
    {"inviteSuccess", InviteSuccess},
    {"getInviteInfo", GetInviteInfo},
    {"getInviteAward", GetInviteAward},
};

// A body that cannot be unpacked or parsed becomes an empty Json instead of an error here. Run
// then fails when it looks for the header.
Json Unpack(const std::string& body)
{
    return Json::Parse(engine::Lzma::DecompressFrame(body, kMaxRequestBytes).value_or("")).value_or(Json());
}

// Gives the sender's uid once two checks pass: the digest must match the time stamp joined with
// the shared salt, and the session key must belong to the uid that the header claims. The first
// failure is a bad request, while the second tells the game that its login has ended.
std::int64_t RequireSender(Context& context, const Json& header)
{
    const std::string digested = std::to_string(header["ts"].AsLong()) + context.settings.requestSalt;
    if (header["pk"].AsString() != engine::Crypto::Md5Hex(digested))
        throw Refusal(GameError::BadRequest, "wrong digest");

    const std::int64_t uid = header["uid"].AsLong();
    if (FindKeyOwner(context.database, KeyKind::Session, header["sk"].AsString()) != uid)
        throw Refusal(GameError::LoginExpired, "not logged in");
    return uid;
}

Json Run(Context& context, const Command& command, const Json& request)
{
    const Json& header = request["header"];
    // A request may leave its command object out when there are no arguments. The empty object
    // lets optional members be looked up all the same.
    const Json arguments = request.Has("command") ? request["command"] : Json::Object();

    Player player(context, RequireSender(context, header));
    // GetPlayerInfo is the one command that may run for a player who does not exist yet.
    if (command.run != GetPlayerInfo && !player.Exists())
        throw Refusal(GameError::LoginExpired, "no such player");

    // The device's time text becomes the Call's day, on which the daily gifts depend. If the
    // command throws, the finished orders below are not confirmed.
    Json data = command.run({context, context.database, player, arguments, header["cliTime"].AsString()});

    // The game may forget these orders now. The server never does, so that none can be carried out again.
    if (const auto finished = arguments.TryString("finishOidList"))
        data.Set("finishedOrderList", Json::ArrayOf(SplitList(*finished)));
    return data;
}

} // namespace

HttpResponse ServeGameServer(Context& context, std::string_view name, const std::string& body)
{
    const Command* command = FindByName(kCommands, name);
    if (!command)
        return HttpResponse::NotFound();

    // Unpacking happens inside the function given to Attempt, so that a malformed body is handled
    // like any other failed command. An unknown name never gets this far and is simply not found.
    const Outcome outcome = Attempt(context, GameError::BadRequest, GameError::System,
                                    [&] { return Run(context, *command, Unpack(body)); });
    const Json reply = Json::Object(
        {{"error", outcome.code}, {"errorMsg", outcome.message}, {"data", outcome.data}, {"timestamp", context.now()}});
    return {.contentType = "application/octet-stream", .body = engine::Lzma::CompressFrame(reply.Dump())};
}

} // namespace services
