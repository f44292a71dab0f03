/*
 * Turns the game's calls to its server into named JSON commands and sends them through
 * HttpManager. The commands go by way of Send to AccoutRequest, which adds the confirmed orders to
 * the request and turns away a reply if the account version has moved on since. AskForPlayer also
 * checks the shape of the reply, and Spend adds to that an order journalled on disk before
 * sending. Handlers run when the reply comes, so they capture what they need by value.
 */
#include "online/server/HttpClient.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "online/net/Callbacks.h"
#include "online/platform/pay/PCHttpClient.h"
#include "online/platform/pay/PayCenter.h"

#include <fmt/core.h>

#include <array>

using engine::Json;
using namespace OstCommon;

namespace HttpClient
{
namespace
{

// Kept in engine::Services, and reached through the two version functions below.
struct State
{
    int accoutRequestVersion = 0;
};

using ShapeTest = bool (*)(const Json& data);

bool IsPlayerObject(const Json& data)
{
    return data.IsObject();
}

// For commands whose success is enough in itself, such as buyItem, where the order already says
// what was bought.
bool IsAnything(const Json&)
{
    return true;
}

// A success that lacks what the command is for counts as a reply that never came.
SuccessHandler Expect(ShapeTest hasShape, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    // Captures by value, because the reply comes after Expect and its caller have returned.
    // onSuccess does not run for a misshapen reply, so in Spend the order stays unconfirmed.
    return [=](const Json& data) {
        if (hasShape(data))
        {
            CallIfSet(onSuccess, data);
            return;
        }
        GameUtils::LogError("The game server's reply lacks its data.");
        HttpManager::ProcessCommonError(HttpManager::kNetworkError, {}, showWaiting);
        CallIfSet(onFail, HttpManager::kNetworkError);
    };
}

// The other half of the exchange begun in AccoutRequest: the request lists the confirmed orders,
// the reply names those the server has finished with, and these leave the journal. A reply without
// the list, or with something other than an array there, changes nothing, and the orders are
// listed again with the next request.
void ForgetFinishedOrders(const Json& data)
{
    const Json* finished = data.Find("finishedOrderList");
    if (!finished || !finished->IsArray())
        return;
    for (const Json& oid : finished->Items())
        CurrentAccount().mConsumeInfo().Delete(oid.TryString().value_or(""));
}

// Takes the account version at the moment of sending, which is what lets AccoutRequest notice a
// change of account before the reply.
void Send(std::string_view protocolName, Json command, const SuccessHandler& onSuccess, const FailHandler& onFail,
          bool showWaiting)
{
    AccoutRequest(protocolName, std::move(command), AccoutRequestVersion(), onSuccess, onFail, showWaiting);
}

void AskForPlayer(std::string_view protocolName, Json command, const SuccessHandler& onSuccess,
                  const FailHandler& onFail, bool showWaiting)
{
    // onFail is passed twice: Expect calls it for a success of the wrong shape, and the request
    // itself for a failure. One reply takes only one of the two ways.
    Send(protocolName, std::move(command), Expect(IsPlayerObject, onSuccess, onFail, showWaiting), onFail, showWaiting);
}

// The order is on disk before the request leaves, so that it can be settled whatever becomes of the reply. One that
// cannot be saved is not sent: a lost reply would take the coins with nothing to show for them.
void Spend(std::string_view protocolName, Json command, ConsumeOrder order, ShapeTest hasShape,
           const SuccessHandler& onSuccess, const FailHandler& onFail, bool showWaiting)
{
    // Held by the reply handler, so that the order is confirmed in the account that paid,
    // whichever one is current by then.
    const std::shared_ptr<LocalAccount> account = CurrentAccount().shared_from_this();
    const std::string oid = account->mConsumeInfo().Create(std::move(order));
    if (!account->Save(SaveMask::ConsumeInfo))
    {
        // The journal waits to be saved again, and without the order, which was never sent.
        account->mConsumeInfo().Delete(oid);
        account->mConsumeInfo().Save(account->mAccountBaseInfo().UidString());
        CallIfSet(onFail, ErrorCode::NotSaved);
        return;
    }

    // The order is marked before onSuccess runs, so that a save made by the handler carries goods
    // and confirmation together. The account save at the end covers a handler that is empty or
    // saves nothing itself.
    const auto confirm = [account, oid, onSuccess](const Json& data) {
        account->mConsumeInfo().UpdateState(oid);
        // The confirmation reaches the disk with the handler's save of the goods. A stop between two saves would lose
        // the goods, or deliver them again.
        account->mConsumeInfo().Save(account->mAccountBaseInfo().UidString());
        CallIfSet(onSuccess, data);
        account->Save(SaveMask::ConsumeInfo);
    };
    // The server gets the same id that the journal holds, which is what ties a later answer about
    // the order to its entry here.
    command.Set("oid", oid);
    // Expect wraps confirm and not onSuccess, so the shape is tested before the order is marked. A
    // failed or misshapen reply leaves the order in the journal as it was saved.
    Send(protocolName, std::move(command), Expect(hasShape, confirm, onFail, showWaiting), onFail, showWaiting);
}

} // namespace

bool IsReachable()
{
    return engine::Device::Instance().IsReachable();
}

// Makes replies to requests already under way count as belonging to a replaced account. Call it
// when the current account changes, or a late reply would be applied to the new one.
void AccoutRequestVersionIncrease()
{
    ++engine::Services::Get<State>().accoutRequestVersion;
}

int AccoutRequestVersion()
{
    return engine::Services::Get<State>().accoutRequestVersion;
}

void AccoutRequest(std::string_view protocolName, Json reqCommandData, int version, SuccessHandler onSuccess,
                   FailHandler onFail, bool showWaiting)
{
    // Confirmed orders travel with whatever request goes next, and need none of their own. They
    // are sent each time until ForgetFinishedOrders removes them.
    const std::string confirmed = CurrentAccount().mConsumeInfo().GetGuidsByState(ConsumeOrder::OrderState::Confirmed);
    if (!confirmed.empty())
        reqCommandData.Set("finishOidList", confirmed);

    // The version is compared before anything in the reply is used, because ForgetFinishedOrders
    // works on the current account. A request sent at version 3 whose reply arrives at version 4
    // ends in onFail with AccountReplaced, and its data is dropped.
    const auto acceptIfCurrent = [version, onSuccess, onFail](const Json& data) {
        if (version != AccoutRequestVersion())
        {
            CallIfSet(onFail, ErrorCode::AccountReplaced);
            return;
        }
        ForgetFinishedOrders(data);
        CallIfSet(onSuccess, data);
    };
    HttpManager::Instance().Request(protocolName, reqCommandData, acceptIfCurrent, onFail, showWaiting);
}

// The identity comes from the account passed in, which need not be the current one. The version
// check and the confirmed orders still go by the current account.
void GetPlayerInfo(const LocalAccount& account, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    const AccountBaseInfo& identity = account.mAccountBaseInfo();
    AskForPlayer(
        "getPlayerInfo",
        Json::Object({{"accountId", identity.GUID()}, {"userType", static_cast<int>(identity.mAccountType())}}),
        onSuccess, onFail, showWaiting);
}

void RefreshPlayerInfo(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    AskForPlayer("refreshPlayerInfo", Json::Object(), onSuccess, onFail, showWaiting);
}

void SyncData(LocalAccount& localAccount, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    // The account is turned into JSON here, so changes made after this call are not part of what
    // the server receives.
    Json command = Json::Object({{"syncData", localAccount.ToJson()}});
    PlayerAnalyticsInfo& analytics = localAccount.mPlayerAnalyticsInfo();
    // Each analytics block is added only when its own flag asks for it, so a command may carry
    // none, some or all three.
    if (analytics.FreeNeedSync())
        command.Set("analyticsDataFree", analytics.FreeToJson());
    if (analytics.PaidNeedSync())
        command.Set("analyticsDataPaid", analytics.PaidToJson());
    if (analytics.LevelSuccessTimesNeedSync())
        command.Set("levelSuccessTimes", analytics.LevelSuccessTimesToJson());
    Send("syncData", std::move(command), onSuccess, onFail, showWaiting);
}

void SyncAchievementData(LocalAccount& localAccount, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("syncAchievement", Json::Object({{"achievementData", localAccount.mPlayerAchievements().ToJson()}}), onSuccess,
         onFail, showWaiting);
}

void SyncTutorialData(int tutorialStep, int tutorialUnlock, int missionTutorialStep, SuccessHandler onSuccess,
                      FailHandler onFail, bool showWaiting)
{
    Send("syncTutorialData",
         Json::Object({{"tutorialStep", tutorialStep},
                       {"tutorialUnlock", tutorialUnlock},
                       {"missionTutorialStep", missionTutorialStep}}),
         onSuccess, onFail, showWaiting);
}

void GetLevelRanking(int levelId, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("getLevelRanking", Json::Object({{"levelId", levelId}}), onSuccess, onFail, showWaiting);
}

void GetCurrReplayConfig(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("getCurrReplayConfig", Json::Object(), onSuccess, onFail, showWaiting);
}

void UploadReplay(int levelId, int playClicks, int playTime, const std::string& replayData, SuccessHandler onSuccess,
                  FailHandler onFail, bool showWaiting)
{
    Send("uploadReplay",
         Json::Object(
             {{"levelId", levelId}, {"playClicks", playClicks}, {"playTime", playTime}, {"replayData", replayData}}),
         onSuccess, onFail, showWaiting);
}

void GetReplay(std::int64_t replayId, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("getReplay", Json::Object({{"replayId", replayId}}), onSuccess, onFail, showWaiting);
}

void ConsumeBucks(int id, int subId, int version, int bucks, const std::string& /*name*/, SuccessHandler onSuccess,
                  FailHandler onFail, bool showWaiting)
{
    // ForConsume puts id and subId into the order, so the journal entry itself records what the
    // coins were spent on.
    Spend("consumeBucks", Json::Object({{"id", id}, {"subId", subId}, {"version", version}, {"bucks", bucks}}),
          ConsumeOrder::ForConsume(id, subId), IsPlayerObject, onSuccess, onFail, showWaiting);
}

void UnlockCity(int city, int bucks, int friendCount, int version, SuccessHandler onSuccess, FailHandler onFail,
                bool showWaiting)
{
    // The order is a default one and names no goods: the journal holds only that a payment was
    // made. The city travels in the command alone.
    Spend("unlockCity",
          Json::Object({{"city", city}, {"bucks", bucks}, {"friendCount", friendCount}, {"version", version}}),
          ConsumeOrder(), IsPlayerObject, onSuccess, onFail, showWaiting);
}

void BuyItem(const std::string& id, int idx, int version, int bucks, SuccessHandler onSuccess, FailHandler onFail,
             bool showWaiting)
{
    // The index picks an odd pack size: 0 gives 1, 1 gives 3, 2 gives 5. The size goes into the
    // journalled order, while the server is sent the index.
    const int packSize = idx * 2 + 1;
    Spend("buyItem", Json::Object({{"id", id}, {"idx", idx}, {"version", version}, {"bucks", bucks}}),
          ConsumeOrder(id, packSize), IsAnything, onSuccess, onFail, showWaiting);
}

void OrderStatus(const std::string& oids, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("orderStatus", Json::Object({{"oids", oids}}), onSuccess, onFail, showWaiting);
}

void AdwallAddBucks(std::int64_t uid, int coins, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    // Read once, because the same value goes into both the key and the command. A second reading
    // could differ, and the key would no longer match the ts sent with it.
    const std::int64_t ts = engine::Clock::Instance().Now().Ticks();
    // The parts are joined in this order without separators: uid 42, 10 coins and ts 900 give
    // "4210", then the salt, then "900". The uid enters the key but is not a member of the
    // command.
    const std::string key =
        HttpUtils::Md5Sum(fmt::format("{}{}{}{}", uid, coins, Vantrel::Settings::Instance().Text("adwallSalt"), ts));
    Send("adwallAddBucks", Json::Object({{"ts", ts}, {"adwallType", 0}, {"addBucks", coins}, {"key", key}}), onSuccess,
         onFail, showWaiting);
}

void StartPayment(const std::string& productId, int actId, HttpUtils::SuccessHandler onSuccess,
                  HttpUtils::FailHandler onFail)
{
    constexpr std::string_view kCommand = "startPayment";
    // The caller's handler takes a code and a message, while Send reports a code alone, so the
    // message is always empty here.
    const auto fail = [onFail](int errorCode) { CallIfSet(onFail, errorCode, std::string()); };
    // Tested before the store is asked for or the command is built. The caller still hears of it
    // through fail, as with a request that was sent.
    if (!HttpManager::CanSend())
    {
        HttpManager::FailUnsent(kCommand, fail, true);
        return;
    }

    const IAPStore& store = PayCenter::Instance().CurrentStore();
    Json command;
    // Fills in the members that payment commands share. The ones particular to this command are
    // added after it.
    PCHttpClient::FillPayCommonParameters(store.StoreName(), command);
    command.Set("productId", productId).Set("group", store.StoreGroup()).Set("actId", actId);
    Send(kCommand, std::move(command), onSuccess, fail, true);
}

// tokens is a single string; FriendReporting builds it by joining the friends' ids with commas.
void SaveFriendTicket(int city, const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail,
                      bool showWaiting)
{
    Send("saveFriendTicket", Json::Object({{"city", city}, {"tokens", tokens}}), onSuccess, onFail, showWaiting);
}

void GetSentFriendTickets(int city, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("getSentFriendTickets", Json::Object({{"city", city}}), onSuccess, onFail, showWaiting);
}

// A success lets FriendReporting mark the tickets as reported, so onSuccess must not be called for
// anything less than the server's answer.
void SaveRecievedCityFriendTickets(int city, const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail,
                                   bool showWaiting)
{
    Send("saveRecievedCityFriendTickets", Json::Object({{"city", city}, {"tokens", tokens}}), onSuccess, onFail,
         showWaiting);
}

void CheckGiftSent(const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("checkGiftSent", Json::Object({{"tokens", tokens}}), onSuccess, onFail, showWaiting);
}

void SaveGiftSent(const std::string& tokens, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("saveGiftSent", Json::Object({{"tokens", tokens}}), onSuccess, onFail, showWaiting);
}

void InviteSuccess(const std::string& mySdkId, const std::string& inviterUid, SuccessHandler onSuccess,
                   FailHandler onFail, bool showWaiting)
{
    Send("inviteSuccess", Json::Object({{"mySdkId", mySdkId}, {"inviterUid", inviterUid}}), onSuccess, onFail,
         showWaiting);
}

void GetInviteInfo(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("getInviteInfo", Json::Object(), onSuccess, onFail, showWaiting);
}

// Goes through AskForPlayer, so a success that is not a JSON object reaches onFail and the award
// handler does not run.
void GetInviteAward(const std::string& friendIds, SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    AskForPlayer("getInviteAward", Json::Object({{"friendIds", friendIds}}), onSuccess, onFail, showWaiting);
}

void SyncPayReasonLog(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    constexpr std::string_view kCommand = "syncPayReasonLog";
    // The order is part of the meaning: each name is paired by position with a value of the
    // snapshot, so a change here must match the order in which PaidStateSnap is filled.
    constexpr std::array kMembers = {"levelId",          "payReason",   "reshuffleTimes",
                                     "reshuffleProcess", "timeUpTimes", "timeUpProcess"};
    const std::vector<int>& snapshot = CurrentAccount().mPlayerAnalyticsInfo().PaidStateSnap();
    // A snapshot with fewer than six values, an empty one included, would be read past its end
    // below. It is failed without sending; values beyond the sixth are ignored.
    if (snapshot.size() < kMembers.size())
    {
        HttpManager::FailUnsent(kCommand, std::move(onFail), showWaiting);
        return;
    }

    Json command;
    // Element 0 is sent as levelId, element 2 as reshuffleTimes, and so on to element 5 as
    // timeUpProcess.
    for (std::size_t i = 0; i < kMembers.size(); ++i)
        command.Set(kMembers[i], snapshot[i]);
    Send(kCommand, std::move(command), onSuccess, onFail, showWaiting);
}

// Sends the actions as they stand at the call. Nothing is cleared here, so that is left to the
// caller's onSuccess.
void SyncKeyActionLog(SuccessHandler onSuccess, FailHandler onFail, bool showWaiting)
{
    Send("syncKeyActionLog", Json::Object({{"actions", CurrentAccount().mPlayerAnalyticsInfo().ActionToJson()}}),
         onSuccess, onFail, showWaiting);
}

} // namespace HttpClient
