/*
 * Reports gifts, ticket requests and received tickets to the server and keeps track of what it has
 * yet to acknowledge. Gifts and asks are written to FriendLevelInfo before the request goes and
 * struck off when it succeeds; received tickets already stand in CityUnlockInfo and are marked as
 * reported. A failed request changes none of these records, so CatchUpFriendReports finds the same
 * entries and sends them again.
 */
#include "online/server/FriendReporting.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "engine/formats/Strings.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "online/net/Callbacks.h"
#include "online/server/HttpClient.h"

#include <set>

using engine::Json;
using Ids = std::vector<std::string>;

namespace
{

// Returns a reference into the account's own record, so a caller that changes it must save
// SaveMask::FriendLevelInfo afterwards.
FriendReports& UnansweredOf(LocalAccount& account)
{
    return account.mFriendLevelInfo().Unanswered();
}

void SendGifts(LocalAccount& account, const Ids& friendIds)
{
    // The shared pointer keeps the sending account alive and makes the reply change that account,
    // even if CurrentAccount has become another one in the meantime.
    const auto onAnswered = [sent = account.shared_from_this(), friendIds](const Json&) {
        UnansweredOf(*sent).RemoveGifts(friendIds);
        sent->Save(SaveMask::FriendLevelInfo);
    };
    HttpClient::SaveGiftSent(engine::Join(friendIds, ","), onAnswered, {}, false);
}

void SendAsks(LocalAccount& account, int city, const Ids& friendIds)
{
    // Asks are removed by city and friend, so an answer for city 4 leaves an ask to the same
    // friend for city 5 waiting.
    const auto onAnswered = [sent = account.shared_from_this(), city, friendIds](const Json&) {
        UnansweredOf(*sent).RemoveAsks(city, friendIds);
        sent->Save(SaveMask::FriendLevelInfo);
    };
    HttpClient::SaveFriendTicket(city, engine::Join(friendIds, ","), onAnswered, {}, false);
}

void SendTickets(LocalAccount& account, int city, bool showWaiting, engine::Action onHeard, engine::Action onRefused)
{
    const Ids senders = account.mCityUnlockInfo().TicketSenders(city);
    if (senders.empty())
        return CallIfSet(onHeard);

    // senders is the list as it was when the request left. A ticket that arrives before the answer
    // is not in it, and so is not marked as reported by mistake.
    const auto onReported = [sent = account.shared_from_this(), city, senders, onHeard](const Json&) {
        sent->mCityUnlockInfo().SetTicketsReported(city, senders);
        sent->Save(SaveMask::CityUnlockInfo);
        CallIfSet(onHeard);
    };
    const auto onFailed = [onRefused](int errorCode) {
        if (errorCode != HttpManager::kNetworkError)
            CallIfSet(onRefused);
    };
    HttpClient::SaveRecievedCityFriendTickets(city, engine::Join(senders, ","), onReported, onFailed, showWaiting);
}

// The server's lists come without them.
void CountAsSent(const FriendReports& unanswered)
{
    PlayerData& social = PlayerData::Instance();
    for (const std::string& id : unanswered.GiftedToday())
        social.mFriendGiftInfo().SetSendTime(id);
    for (const auto& [city, ids] : unanswered.Asked())
        for (const std::string& id : ids)
            social.mFriendTicketInfo().AddSendTicketFriend(city, id);
    // Triggered after both lists are filled, so a listener sees gifts and asks together.
    Vantrel::EventSystem::Instance().TriggerEvent(Events::UpdateFriendIcon);
}

} // namespace

void GameUtils::ReportGiftsSent(const Ids& friendIds)
{
    LocalAccount& account = CurrentAccount();
    // The order matters: the reply handler removes this entry, so it must exist before the
    // request, and once saved it outlasts a stop before the answer.
    UnansweredOf(account).AddGifts(friendIds);
    account.Save(SaveMask::FriendLevelInfo);
    SendGifts(account, friendIds);
}

void GameUtils::ReportTicketsAsked(int city, const Ids& friendIds)
{
    LocalAccount& account = CurrentAccount();
    UnansweredOf(account).AddAsks(city, friendIds);
    account.Save(SaveMask::FriendLevelInfo);
    SendAsks(account, city, friendIds);
}

void GameUtils::ReportTicketsReceived(int city, bool showWaiting, engine::Action onHeard, engine::Action onRefused)
{
    SendTickets(CurrentAccount(), city, showWaiting, std::move(onHeard), std::move(onRefused));
}

void GameUtils::CatchUpFriendReports(LocalAccount& account)
{
    FriendReports& unanswered = UnansweredOf(account);
    // Dropped first, so that CountAsSent and the resend below do not deal with gifts of earlier
    // days.
    if (unanswered.DropEarlierGifts())
        account.Save(SaveMask::FriendLevelInfo);
    CountAsSent(unanswered);

    if (const Ids gifted = unanswered.GiftedToday(); !gifted.empty())
        SendGifts(account, gifted);
    // A copy, since the reply handlers remove entries from the live list and could otherwise
    // disturb the loop.
    const FriendReports::Asks asked = unanswered.Asked();
    for (const auto& [city, ids] : asked)
        SendAsks(account, city, Ids(ids.begin(), ids.end()));

    const CityUnlockInfo& cities = account.mCityUnlockInfo();
    const std::vector<int> unreported = cities.CitiesWithUnreportedTickets();
    // The set keeps a city from being reported twice. With unreported cities 3 and 5 and
    // CityUnlocked at 4, the insert adds 5 again and the set stays {3, 5}. A city without senders
    // costs no request, as SendTickets returns first.
    std::set<int> ticketCities(unreported.begin(), unreported.end());
    ticketCities.insert(cities.CityUnlocked() + 1);
    for (const int city : ticketCities)
        SendTickets(account, city, false, {}, {});
}
