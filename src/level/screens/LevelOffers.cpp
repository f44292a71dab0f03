/*
 * Runs the offers that interrupt a level: the player has ten seconds to use an item, buying it
 * first if none is owned, or the level ends. LevelOffer holds the shared course, while its Terms
 * name the nodes, the item and the exit reason, and a subclass says in UseItem what the item does.
 * Enter shows the stock, DidIn starts the clock, and the offer ends in Accept or Decline. The
 * clock is held during a purchase and while another scene is on top.
 */
#include "level/screens/LevelOffers.h"

#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ItemData.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/text/TextData.h"
#include "level/LevelManager.h"
#include "online/server/KeyActions.h"
#include "store/shop/ShopScene.h"

using namespace Vantrel;
using engine::Label;

namespace
{

constexpr std::int64_t kOfferMilliseconds = 10000;
constexpr int kBundleOfOne = 0;

// A snapshot that a coin purchase has taken over stays, to be reported with it.
void ReleaseSnapshot()
{
    PlayerAnalyticsInfo& statistics = CurrentAccount().mPlayerAnalyticsInfo();
    // For a paid user, or with any other count, the record is left untouched and nothing is saved.
    if (CurrentAccount().mPlayerBaseInfo().IsPaidUser() ||
        statistics.PaidStateSnapCount() != PlayerAnalyticsInfo::kSnapshotTaken)
        return;
    statistics.ClearPaidState(false);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAnalyticsInfo);
}

} // namespace

LevelOffer::LevelOffer(const Terms& terms)
    : LevelPopup(std::string(terms.mould)), m_terms(terms),
      m_timer(engine::MakeOwned<CountDownTimer>(kOfferMilliseconds))
{}

void LevelOffer::Create()
{
    LevelPopup::Create();
    m_txtTime = Require<Label>("txt_time");
    InstantiateMould(Require(m_terms.mascotHolder), m_terms.mascotMould);
    AddButtonAction(m_terms.offerButton, [this] { OnOffer(); });
    AddButtonAction("btn_close", [this] {
        // Stopped here because Decline, which also runs when the time is up, does not stop it.
        AudioManager::Instance().StopSoundEffect(m_soundCountdown);
        Decline();
    });
}

void LevelOffer::Enter(const SceneData& data)
{
    LevelPopup::Enter(data);
    // Reset before the popup comes in, so that DidIn can tell whether a hold began in the
    // meantime.
    m_isCountdownHeld = false;
    m_txtTime->SetText(std::to_string(kOfferMilliseconds / 1000));
    ShowStock();
    TakeSnapshot();
    GameUtils::AddKeyAction(m_terms.keyAction, LevelManager::Instance().LevelIndex());
}

// Decides between using and buying: the count is shown for an owned item, the buy badge and price
// otherwise. OnOffer later acts on the same flag.
void LevelOffer::ShowStock()
{
    const int owned = CurrentAccount().mPlayerItems().GetItemCount(m_terms.itemId);
    m_needBuyItem = owned <= 0;
    Require("pan_item_count")->SetActive(!m_needBuyItem);
    Require(m_terms.buyBadge)->SetActive(m_needBuyItem);
    if (m_needBuyItem)
    {
        // A booster that the catalogue lacks has no price.
        const auto item = ItemData::Instance().GetStoreItem(m_terms.itemId);
        Require<Label>("txt_coins_amount")->SetText(item ? std::to_string(item->FinalPriceList.at(kBundleOfOne)) : "");
    }
    else
        Require<Label>("txt_item_count")->SetText(std::to_string(owned));
}

// What brings a player to pay for the first time is of interest only on the furthest level.
void LevelOffer::TakeSnapshot() const
{
    LocalAccount& account = CurrentAccount();
    // Nothing is recorded for a paid user or on a replayed earlier level.
    if (account.mPlayerBaseInfo().IsPaidUser() ||
        LevelManager::Instance().LevelIndex() != account.mPlayerLevelInfo().LevelUnlocked())
        return;
    account.mPlayerAnalyticsInfo().SnapPaidState(m_terms.payType);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerAnalyticsInfo);
}

void LevelOffer::DidIn()
{
    // Started even when a hold is on and paused straight after, so that releasing the hold has a
    // running timer to resume.
    m_timer->Start([this] { OnCountdown(); }, {});
    // A quick finger may have begun a purchase while the popup was still coming in.
    if (m_isCountdownHeld)
        m_timer->Pause();
    else
        m_soundCountdown = AudioManager::Instance().PlaySoundEffect("countdown");
}

void LevelOffer::HoldCountdown(bool isHeld)
{
    // Remembered as well as passed on, since a hold may come before DidIn has started the timer.
    m_isCountdownHeld = isHeld;
    isHeld ? m_timer->Pause() : m_timer->Resume();
}

void LevelOffer::OnLostTop(bool)
{
    HoldCountdown(true);
}

void LevelOffer::OnBecomeTop(bool)
{
    HoldCountdown(false);
}

void LevelOffer::OnCountdown()
{
    // Whole seconds, rounded down: 9400 milliseconds left reads 9.
    m_txtTime->SetText(std::to_string(m_timer->GetRemainingMilliseconds() / 1000));
    if (m_timer->IsOver())
        Decline();
}

void LevelOffer::OnOffer()
{
    // Held first, so that the time cannot run out in the middle of a purchase.
    HoldCountdown(true);
    AudioManager::Instance().StopSoundEffect(m_soundCountdown);
    if (!m_needBuyItem)
        return Accept();

    const auto item = ItemData::Instance().GetStoreItem(m_terms.itemId);
    // With nothing to buy, the clock runs on and the offer stays open.
    if (!item)
        return HoldCountdown(false);
    // The first callback uses the bought item. The second lets the clock run on if the offer is
    // still open, and keeps it held if not.
    ShopScene::BuyStoreItem(*item, kBundleOfOne, Guard([this] { Accept(); }),
                            Guard([this] { HoldCountdown(!IsOpen()); }));
}

void LevelOffer::Accept()
{
    // An item that arrives after the offer was closed stays with the player.
    if (!IsOpen())
        return;
    ReleaseSnapshot();
    UseItem();
}

// Reached from the close button and from the countdown. The popup is closed before the level is
// told to end.
void LevelOffer::Decline()
{
    ReleaseSnapshot();
    Close();
    LevelManager::Instance().OnExitLevel(m_terms.exitType);
}

void LevelOffer::Exit()
{
    // Keeps the countdown from declining an offer that is already on its way out.
    HoldCountdown(true);
    LevelPopup::Exit();
}

void LevelOffer::DidOut()
{
    m_timer->Destroy();
    // Emptied so that a later showing does not stop a sound it never started.
    m_soundCountdown = {};
    LevelPopup::DidOut();
}

LevelPropertyShuffle::LevelPropertyShuffle()
    : LevelOffer({.mould = "UI/GameScene/props_reshuffle",
                  .mascotHolder = "pelmuk_puzzled_holder",
                  .mascotMould = "UI/PelmukAnimation/pelmuk_puzzled",
                  .offerButton = "btn_reshuffle",
                  .buyBadge = "img_buy_btn",
                  .itemId = ItemType::Shuffle,
                  .payType = PayType::PropertyShuffle,
                  .keyAction = KeyAction::PropertyShufflePopup,
                  .exitType = ExitType::Reshuffle})
{}

void LevelPropertyShuffle::UseItem()
{
    // The shuffle is requested while the popup is still open; LevelTimeUp closes first.
    LevelManager::Instance().UseShuffleItemAndContinue();
    Close();
}

// The names must match the nodes of this mould: its buy badge starts with an underscore, unlike
// the one of the reshuffle offer.
LevelTimeUp::LevelTimeUp()
    : LevelOffer({.mould = "UI/GameScene/times_up",
                  .mascotHolder = "pelmuk_lose_holder",
                  .mascotMould = "UI/PelmukAnimation/pelmuk_lose",
                  .offerButton = "btn_buy_time",
                  .buyBadge = "_img_buy_btn",
                  .itemId = ItemType::Add60Seconds,
                  .payType = PayType::TimeUp,
                  .keyAction = KeyAction::TimeUpPopup,
                  .exitType = ExitType::TimeUp})
{}

void LevelTimeUp::Enter(const SceneData& data)
{
    // Goes first, because it counts the stock that decides between the two button texts.
    LevelOffer::Enter(data);
    Require<Label>("txt_redeem_buy")->SetText(Text(NeedsToBuyItem() ? "buy_time" : "redeem"));
}

void LevelTimeUp::UseItem()
{
    Close();
    LevelManager::Instance().Add60SecondsAndContinue();
}
