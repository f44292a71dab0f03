#include "social/inbox/Acceptances.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/text/TextData.h"
#include "online/facebook/FacebookManager.h"
#include "online/net/Callbacks.h"
#include "social/gifts/GiftSending.h"
#include "social/inbox/AppRequest.h"

#include <algorithm>
#include <set>

using engine::Json;
using Vantrel::Text;
using DeleteOutcome = FacebookManager::DeleteOutcome;

namespace
{

AcceptedRequests& Saved(LocalAccount& account)
{
    return account.mPlayerBaseInfo().mAcceptedRequests();
}

// What the records gain is saved together with the end of the answer; what goes to friends follows the save, so that
// it goes at most once.
struct HandOver
{
    SaveMask mask = SaveMask::PlayerBaseInfo;
    std::vector<engine::Action> sends;

    void Finish(LocalAccount& account) const
    {
        account.Save(mask);
        for (const engine::Action& send : sends)
            send();
    }
};

void Credit(LocalAccount& account, const Gift& gift, HandOver& handOver)
{
    if (gift.IsLife())
        account.mPlayerBaseInfo().IncreaseLife(1);
    else
        account.mPlayerItems().AddItemCount(gift.itemId, 1);
    gift.CountForAchievements(1);
    handOver.mask |= (gift.IsLife() ? SaveMask::PlayerBaseInfo : SaveMask::PlayerItems) | SaveMask::PlayerAchievements;
}

void SendTicket(const AcceptedRequest& ask)
{
    FacebookManager::Instance().SendGift(Text("send_gift_area_unlock_desc"),
                                         DataMgr::Instance().GiftObjectId("area_unlock"), {ask.senderId}, ask.objectId,
                                         Text("send_gift_title"));
}

// Ends the answer in the records. A challenge is shown by whoever asks for it, so it only ends here.
void HandOverOne(LocalAccount& account, const AcceptedRequest& acceptance, HandOver& handOver)
{
    Saved(account).Remove(acceptance.id);
    if (acceptance.kind == AcceptedRequest::kTicketAsk)
        handOver.sends.push_back([acceptance] { SendTicket(acceptance); });
    else if (const Gift* gift = Gift::FindByKey(acceptance.kind))
    {
        if (acceptance.isSentBack)
            handOver.sends.push_back([senderId = acceptance.senderId, kind = gift->kind] {
                SendGiftTo({senderId}, kind, {.isCounted = false});
            });
        Credit(account, *gift, handOver);
    }
}

// An answer belongs to the account that gave it, and waits for it while another plays.
bool IsCurrent(const LocalAccount& account)
{
    return &CurrentAccount() == &account;
}

void OnDeleteOutcome(const std::shared_ptr<LocalAccount>& account, const std::string& id, DeleteOutcome outcome)
{
    AcceptedRequests& saved = Saved(*account);
    saved.SetDeleting(id, false);
    const AcceptedRequest* acceptance = saved.Find(id);
    if (!acceptance || !IsCurrent(*account) || outcome == DeleteOutcome::Unanswered)
        return;

    if (outcome == DeleteOutcome::Refused)
    {
        saved.Remove(id);
        account->Save(SaveMask::PlayerBaseInfo);
        return;
    }
    if (acceptance->kind == AcceptedRequest::kChallenge)
    {
        // Its screen comes when an inbox closes: this one, or the next when this one has closed already or the game
        // stops first.
        saved.MarkGone(id);
        account->Save(SaveMask::PlayerBaseInfo);
        return;
    }
    HandOver handOver;
    HandOverOne(*account, AcceptedRequest(*acceptance), handOver);
    handOver.Finish(*account);
}

} // namespace

void Acceptances::Accept(const AppRequest& request, AcceptedRequest acceptance)
{
    if (request.id.empty())
        return;

    const std::shared_ptr<LocalAccount> account = CurrentAccount().shared_from_this();
    acceptance.id = request.id;
    acceptance.senderId = request.senderId;
    Saved(*account).Add(std::move(acceptance));
    Saved(*account).SetDeleting(request.id, true);
    if (!account->Save(SaveMask::PlayerBaseInfo))
    {
        // Deleted without the answer on disk, the request would take what it carries with it at a stop. It stays, and
        // its row comes back with the next fetch; what waits to be saved again goes without the answer.
        Saved(*account).Remove(request.id);
        account->mPlayerBaseInfo().Save(account->mAccountBaseInfo().UidString());
        return;
    }

    FacebookManager::Instance().DeleteAcceptedRequest(
        request.id, [account, id = request.id](DeleteOutcome outcome) { OnDeleteOutcome(account, id, outcome); });
}

bool Acceptances::IsAccepted(const std::string& requestId)
{
    return Saved(CurrentAccount()).Find(requestId) != nullptr;
}

Acceptances::Settlement::Settlement() : m_account(CurrentAccount().shared_from_this())
{
    const AcceptedRequests& saved = Saved(*m_account);
    for (const AcceptedRequest& acceptance : saved.List())
        if (!acceptance.hasGone && !saved.IsDeleting(acceptance.id))
            m_ids.push_back(acceptance.id);
}

void Acceptances::Settlement::operator()(const Json& rawResultData) const
{
    if (m_ids.empty() || !IsCurrent(*m_account))
        return;

    const std::vector<AppRequest> listed = AppRequest::ListOf(rawResultData);
    std::set<std::string> listedIds;
    for (const AppRequest& request : listed)
        listedIds.insert(request.id);
    // A full list may have left out a request that is still there.
    const bool mayBeGone = listed.size() < FacebookManager::RequestPageSize;

    AcceptedRequests& saved = Saved(*m_account);
    HandOver handOver;
    for (const std::string& id : m_ids)
    {
        const AcceptedRequest* acceptance = saved.Find(id);
        // A list fetched before a deletion may still hold a challenge that it has since found gone.
        if (!acceptance || acceptance->hasGone || saved.IsDeleting(id))
            continue;
        if (listedIds.contains(id))
            saved.Remove(id);
        else if (!mayBeGone)
            continue;
        else if (acceptance->kind == AcceptedRequest::kChallenge)
            saved.MarkGone(id);
        else
            HandOverOne(*m_account, AcceptedRequest(*acceptance), handOver);
    }
    handOver.Finish(*m_account);
}

bool Acceptances::HasGoneChallenge()
{
    return std::ranges::any_of(Saved(CurrentAccount()).List(), &AcceptedRequest::hasGone);
}

std::optional<Vantrel::SceneData> Acceptances::TakeGoneChallenge()
{
    AcceptedRequests& saved = Saved(CurrentAccount());
    const auto gone = std::ranges::find_if(saved.List(), &AcceptedRequest::hasGone);
    if (gone == saved.List().end())
        return std::nullopt;

    // Before the friend lists have come, a sender who is not found yet may still be a friend.
    const FacebookFriendPtr sender = FacebookManager::Instance().GetFriendById(gone->senderId);
    if (!sender && !FacebookManager::Instance().HasFriendLists())
        return std::nullopt;

    const AcceptedRequest challenge = *gone;
    saved.Remove(challenge.id);
    CurrentAccount().Save(SaveMask::PlayerBaseInfo);
    if (!sender || !challenge.level || !DataMgr::Instance().HasLevel(*challenge.level))
        return std::nullopt;
    return Vantrel::SceneData{{"level", *challenge.level}, {"firstName", sender->FirstName}, {"url", sender->Url}};
}
