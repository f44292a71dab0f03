#pragma once

#include "engine/formats/Json.h"
#include "online/platform/HttpUtils.h"
#include "online/server/HttpManager.h"

#include <cstdint>
#include <string>
#include <string_view>

class LocalAccount;

// The commands of the game server, one function each. They need a login: see StartAndLoginManager. Handlers may be
// empty, and showWaiting governs both the waiting screen and the common message boxes. Lists of ids are joined by ",".
//
// A reply comes from outside. Where a comment below names its shape, that much has been checked; read the rest with
// the Try functions of Json.
namespace HttpClient
{

using SuccessHandler = HttpManager::SuccessHandler;
using FailHandler = HttpManager::FailHandler;

namespace ErrorCode
{
inline constexpr int CoinsNotEnough = 4004;
inline constexpr int SystemError = 5001;
inline constexpr int LoginStateError = 5002;
inline constexpr int AccountReplaced = -9999; // the reply was meant for an account that is no longer the current one
inline constexpr int NotSaved = -9998;        // a spend that was not sent, because its order could not be saved
} // namespace ErrorCode

bool IsReachable();

// Call when another account has replaced the current one, so that replies still on their way are refused.
void AccoutRequestVersionIncrease();
int AccoutRequestVersion();
// Every command goes through here, and carries the confirmed spend orders until the server has acknowledged them.
void AccoutRequest(std::string_view protocolName, engine::Json reqCommandData, int version, SuccessHandler onSuccess,
                   FailHandler onFail, bool showWaiting);

// The player. Both answer with the player object.
void GetPlayerInfo(const LocalAccount& account, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void RefreshPlayerInfo(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

// Progress
void SyncData(LocalAccount& localAccount, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void SyncAchievementData(LocalAccount& localAccount, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void SyncTutorialData(int tutorialStep, int tutorialUnlock, int missionTutorialStep, SuccessHandler onSuccess,
                      FailHandler onFail, bool showWaiting);
void GetLevelRanking(int levelId, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

// Replays
void GetCurrReplayConfig(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void UploadReplay(int levelId, int playClicks, int playTime, const std::string& replayData, SuccessHandler onSuccess,
                  FailHandler onFail, bool showWaiting);
void GetReplay(std::int64_t replayId, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

// Spending coins. Each is journalled before it is sent, and one that fails is settled at the next login; one whose
// order cannot be saved is not sent, and fails at once with NotSaved. The first two answer with the player object;
// BuyItem with an object whose "bucks", if any, is the new balance.
void ConsumeBucks(int id, int subId, int version, int bucks, const std::string& name, SuccessHandler onSuccess,
                  FailHandler onFail, bool showWaiting);
void UnlockCity(int city, int bucks, int friendCount, int version, SuccessHandler onSuccess, FailHandler onFail,
                bool showWaiting);
void BuyItem(const std::string& id, int idx, int version, int bucks, SuccessHandler onSuccess, FailHandler onFail,
             bool showWaiting);
void OrderStatus(const std::string& oids, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

// Earning and buying coins
void AdwallAddBucks(std::int64_t uid, int coins, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void StartPayment(const std::string& productId, int actId, OstCommon::HttpUtils::SuccessHandler onSuccess,
                  OstCommon::HttpUtils::FailHandler onFail);

// Friends
void SaveFriendTicket(int city, const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail,
                      bool showWaiting);
void GetSentFriendTickets(int city, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void SaveRecievedCityFriendTickets(int city, const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail,
                                   bool showWaiting);
void CheckGiftSent(const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void SaveGiftSent(const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void InviteSuccess(const std::string& mySdkId, const std::string& inviterUid, SuccessHandler onSuccess,
                   FailHandler onFail, bool showWaiting);
void GetInviteInfo(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
// Answers with the player object.
void GetInviteAward(const std::string& friendIds, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

// Play statistics
void SyncPayReasonLog(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);
void SyncKeyActionLog(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting);

} // namespace HttpClient
