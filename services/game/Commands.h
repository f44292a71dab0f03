#pragma once

#include "core/Context.h"
#include "game/Player.h"

#include <string>

// The game server's commands. Each gives the object that becomes the reply's "data", or throws a Refusal.
namespace services
{

enum class GameError
{
    CoinsNotEnough = 4004,
    System = 5001,
    NotAllowed = 6002,
    LoginExpired = 6007,
    BadRequest = 9001
};

// One command from a player who has proved who they are.
struct Call
{
    Context& context;
    Database& database;
    Player& player;
    const engine::Json& command;
    std::string day; // the date on the player's device, so that "once a day" ends at their own midnight
};

// The player's data and progress.
engine::Json GetPlayerInfo(const Call& call);
engine::Json RefreshPlayerInfo(const Call& call);
engine::Json SyncData(const Call& call);
engine::Json SyncTutorialData(const Call& call);
engine::Json SyncAchievement(const Call& call);
engine::Json SyncPayReasonLog(const Call& call);
engine::Json SyncKeyActionLog(const Call& call);
engine::Json GetCurrReplayConfig(const Call& call);
engine::Json UploadReplay(const Call& call);
engine::Json GetReplay(const Call& call);

// Coins.
engine::Json ConsumeBucks(const Call& call);
engine::Json BuyItem(const Call& call);
engine::Json UnlockCity(const Call& call);
engine::Json OrderStatus(const Call& call);
engine::Json AdwallAddBucks(const Call& call);
engine::Json StartGamePayment(const Call& call);

// Friends.
engine::Json GetLevelRanking(const Call& call);
engine::Json SaveFriendTicket(const Call& call);
engine::Json GetSentFriendTickets(const Call& call);
engine::Json SaveReceivedTickets(const Call& call);
engine::Json CheckGiftSent(const Call& call);
engine::Json SaveGiftSent(const Call& call);
engine::Json InviteSuccess(const Call& call);
engine::Json GetInviteInfo(const Call& call);
engine::Json GetInviteAward(const Call& call);

} // namespace services
