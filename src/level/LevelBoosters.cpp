/*
 * Spends the player's items during a level and applies what they do. A use checks that the level
 * is under way, takes one item from the account in memory, and reaches FinishUse, which saves the
 * new count. A booster that has run out leads to the buying state, while a gift that has run out
 * does nothing. The hint and the free shuffle cost no item: the first is paid for in play time,
 * the second is only noted as used.
 */
#include "level/LevelManager.h"

#include "data/records/PlayerItems.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemData.h"
#include "engine/platform/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelStats.h"
#include "level/board/Level.h"
#include "level/replay/LevelRecorder.h"
#include "level/screens/LevelScene.h"
#include "online/server/KeyActions.h"

#include <algorithm>

using namespace Vantrel;
using enum LevelManager::LevelState;

namespace
{

constexpr std::int64_t kHintCostMs = 10000;
constexpr std::int64_t kQuickAutoHintMs = 3000;
constexpr std::int64_t kBoosterTimeMs = 60000;
constexpr std::int64_t kGiftTimeMs = 20000;

// The upper half of the surprise table highlights the free tiles, which is no prize while they are highlighted.
constexpr int kHighestRoll = 200;
constexpr int kHighestRollWhileHighlighted = 100;

int CountOf(std::string_view itemId)
{
    return CurrentAccount().mPlayerItems().GetItemCount(itemId);
}

void Fire(std::string_view eventName)
{
    EventSystem::Instance().TriggerEvent(eventName);
}

// A row's weight is the lowest roll that wins it.
SurpriseRow RollSurprise(int highestRoll)
{
    const int roll = engine::Random::Instance().Range(1, highestRoll + 1);
    const std::vector<SurpriseRow>& rows = DataMgr::Instance().SurpriseData();
    // The rows must be in ascending order of weight, since the row before the first one beyond the
    // roll wins. With weights 1, 50 and 120, a roll of 70 stops at 120 and wins the row of 50, and
    // a roll of 150 wins the last row. An empty table makes at() throw.
    const auto beyond = std::ranges::find_if(rows, [&](const SurpriseRow& row) { return row.weight > roll; });
    return rows.at(beyond == rows.begin() ? 0 : beyond - rows.begin() - 1);
}

} // namespace

// Also the null check for m_currentLevel: the methods here use the pointer without a test of their
// own once this has returned true.
bool LevelManager::IsLevelUnderWay() const
{
    return m_currentLevel && m_currentLevel->GetLeftPairCount() > 0 && m_levelState != Level_End;
}

// --- Boosters

void LevelManager::UseShuffle()
{
    // A shuffle in progress is tested first, so that a second request neither spends an item nor
    // opens the offer to buy.
    if (m_levelState != Level_Shuffle && OwnsOrOfferToBuy(ItemType::Shuffle))
        UseShuffleItemAndContinue();
}

void LevelManager::UseAutoHint3S()
{
    // Spending comes last, so a use that would change nothing is free: once the time differs from
    // k_autoHintTime, the hints are already quickened.
    if (!OwnsOrOfferToBuy(ItemType::AutoHint3S) || m_autoHintTime != k_autoHintTime ||
        !TrySpendBooster(ItemType::AutoHint3S))
        return;
    m_autoHintTime = kQuickAutoHintMs;
    Fire(Events::TriggerAutoHint);
    FinishUse();
    ++LevelStats::Current().UseAutoHint3STimes;
}

void LevelManager::UseShowBlocked()
{
    if (!OwnsOrOfferToBuy(ItemType::ShowBlockedTiles) || m_currentLevel->HasShowBlocked() ||
        !TrySpendBooster(ItemType::ShowBlockedTiles))
        return;
    m_currentLevel->ShowBlockedTiles(true);
    LevelRecorder::Instance().RecordShowBlocked();
    Fire(Events::TriggerHighlight);
    FinishUse();
    ++LevelStats::Current().UseShowBlockedTimes;
}

void LevelManager::UseAdd60Secs()
{
    if (OwnsOrOfferToBuy(ItemType::Add60Seconds))
        TryAdd60Secs();
}

void LevelManager::UseHint()
{
    // A hint that is still showing stops a second request, which would otherwise cost another ten
    // seconds.
    if (!IsLevelUnderWay() || m_currentLevel->IsShowingHint())
        return;
    m_currentLevel->ShowHint();
    m_playTimer->ForwardTime(kHintCostMs);
    LevelRecorder::Instance().RecordHint();
    ++LevelStats::Current().UseHintTimes;
}

// --- Gifts

void LevelManager::UseMagicWand()
{
    if (!TrySpend(ItemType::MagicWand))
        return;
    m_currentLevel->UseMagicWand();
    LevelRecorder::Instance().RecordMagicWand();
    FinishUse(Events::MissionUseMagicWand);
    ++LevelStats::Current().UseMagicWandTimes;
}

void LevelManager::UseUndo()
{
    if (!TrySpend(ItemType::UndoRemove))
        return;
    m_currentLevel->Undo();
    LevelRecorder::Instance().RecordUndo();
    FinishUse(Events::MissionUseUndo);
    ++LevelStats::Current().UseUndoTimes;
}

void LevelManager::UseSurprise()
{
    if (!TrySpend(ItemType::Surprise))
        return;
    // Saved before the prize is drawn, so from here on the item is spent, whatever becomes of the
    // prize.
    FinishUse(Events::MissionUseSurprise);
    ++LevelStats::Current().UseSurpriseTimes;

    const SurpriseRow prize =
        RollSurprise(m_currentLevel->HasShowBlocked() ? kHighestRollWhileHighlighted : kHighestRoll);
    const bool addsTime = static_cast<SurpriseType>(prize.type) == SurpriseType::AddSecs;
    // The prize's number is in seconds for both kinds; AddTime wants milliseconds. A type other
    // than AddSecs counts as a highlight.
    if (addsTime)
        AddTime(std::int64_t{prize.param} * 1000);
    else
        ShowBlockedTilesFor(prize.param);

    if (const engine::NodeRef button = LevelScene::Instance()->GetGiftItemButtonTransform(ItemType::Surprise))
        LevelScene::ShowFloatText(Text(addsTime ? "bonus_time_add" : "hightlight_n_seconds", prize.param), button);
}

void LevelManager::ShowBlockedTilesFor(int seconds)
{
    // A highlight without a timer was paid for, and lasts to the end of the level.
    if (m_currentLevel->HasShowBlocked() && !m_surpriseShowBlockTimer)
        return;

    m_currentLevel->ShowBlockedTiles(true);
    // Replaces a timer that is still running rather than adding to it: a prize of 20 seconds with
    // 5 left gives 20, not 25.
    m_surpriseShowBlockTimer = engine::MakeOwned<CountDownTimer>(std::int64_t{seconds} * 1000);
    m_surpriseShowBlockTimer->Start({}, [this] {
        m_currentLevel->ShowBlockedTiles(false);
        // Must be emptied here, because a highlight without a timer is how the check above
        // recognises a bought one.
        m_surpriseShowBlockTimer.reset();
    });
    // Begun while the level is not being played, the timer waits, so that the highlight does not
    // run out unseen.
    if (!IsPlaying())
        m_surpriseShowBlockTimer->Pause();
}

void LevelManager::UseAdd20Secs()
{
    if (!TrySpend(ItemType::Add20Seconds))
        return;
    AddTime(kGiftTimeMs);
    FinishUse(Events::MissionUseAdd20Seconds);
    ++LevelStats::Current().UseAdd20SecsTimes;
}

// --- From the popups

void LevelManager::Add60SecondsAndContinue()
{
    // With no item to spend, the state stays as it was.
    if (TryAdd60Secs())
        ChangeState(Level_Playing);
}

void LevelManager::UseFreeShuffleAndContinue()
{
    if (!IsLevelUnderWay())
        return;
    m_hasUsedFreeReshuffle = true;
    // No item is spent, yet the shared step still fires the event for the shuffle mission.
    Reshuffle();
    LevelStats::Current().UseFreeReshuffle = true;
}

void LevelManager::UseShuffleItemAndContinue()
{
    if (!TrySpendBooster(ItemType::Shuffle))
        return;
    Reshuffle();
    ++LevelStats::Current().UnFreeReshuffleTimes;
}

// --- Shared steps

void LevelManager::Reshuffle()
{
    LevelRecorder::Instance().RecordReshuffle();
    ChangeState(Level_Shuffle);
    FinishUse(Events::MissionUseShuffle);
}

bool LevelManager::TryAdd60Secs()
{
    if (!TrySpendBooster(ItemType::Add60Seconds))
        return false;
    AddTime(kBoosterTimeMs);
    FinishUse();
    ++LevelStats::Current().Add60SecsTimes;
    return true;
}

// The common way to give time, for the booster, the gift and the surprise. Nothing is saved here,
// so a caller that has spent an item calls FinishUse itself. The effect shows whole seconds: 60000
// becomes 60.
void LevelManager::AddTime(std::int64_t timeMs)
{
    LevelRecorder::Instance().RecordAddTime(timeMs);
    m_playTimer->BackwardTime(timeMs);
    ShowRemainingTime();
    AudioManager::Instance().PlaySoundEffect("add_time");
    LevelScene::Instance()->PlayAddTimeEffect(static_cast<int>(timeMs / 1000));
}

// Returns true only with an item at hand, and does not spend it. On false the caller must stop,
// whether or not the purchase was offered.
bool LevelManager::OwnsOrOfferToBuy(std::string_view itemId)
{
    if (!IsLevelUnderWay())
        return false;
    if (CountOf(itemId) > 0)
        return true;
    // A booster that the catalogue lacks has no price to offer.
    if (!ItemData::Instance().GetStoreItem(itemId))
        return false;
    // Set before the state changes, so that the buying state can already find the item.
    m_currentBuyItemId = itemId;
    ChangeState(Level_BuyItem);
    return false;
}

bool LevelManager::TrySpend(std::string_view itemId)
{
    if (!IsLevelUnderWay() || CountOf(itemId) <= 0)
        return false;
    // Changes the account only in memory; without FinishUse afterwards the use would not be saved.
    ChangeItemCount(itemId, CountOf(itemId) - 1);
    return true;
}

// A use is saved once it is complete, and the mission that counts it in the same save: a stop keeps both or neither.
void LevelManager::FinishUse(std::string_view missionEvent)
{
    SaveMask records = SaveMask::PlayerItems;
    if (!missionEvent.empty())
    {
        // Fired ahead of the save, or the progress it brings would miss it.
        Fire(missionEvent);
        records |= SaveMask::PlayerMissionInfo;
    }
    PrefStoreManager::Instance().SaveDefaultAccount(records);
}

// What the shop sells is also noted in the play statistics.
bool LevelManager::TrySpendBooster(std::string_view itemId)
{
    if (!TrySpend(itemId))
        return false;
    GameUtils::AddKeyAction(KeyAction::UseItem, m_levelIndex, itemId);
    return true;
}

void LevelManager::SetPlayerItemCount(std::string_view itemType, int itemCount)
{
    ChangeItemCount(itemType, itemCount);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerItems);
}

void LevelManager::ChangeItemCount(std::string_view itemType, int itemCount)
{
    CurrentAccount().mPlayerItems().SetItemCount(itemType, itemCount);
    // Counts can also change while no level screen exists, and then there is nothing to update.
    if (const engine::Handle<LevelScene> screen = LevelScene::Instance())
        screen->UpdateItemCount(itemType);
}

void LevelManager::UseDebugAutoRemove()
{
    if (IsLevelUnderWay() && !m_currentLevel->IsAutoRemoving())
        m_currentLevel->StartAutoRemove();
}
