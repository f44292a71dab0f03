/*
 * Turns a paid row of the consume price table into lives or into a new state for a mission slot.
 * Applies and HandOver both find the mission through SlotToChange, so they agree on what can be
 * handed over. HandOver changes the records and leaves saving them to the caller, through the mask
 * it returns.
 */
#include "data/records/ConsumeGoods.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/tables/ConsumeConst.h"
#include "missions/PlayerMissionInfo.h"

#include <algorithm>
#include <optional>

namespace
{

using MissionState = MissionInfo::MissionState;

constexpr int kLivesBought = 5;

struct MissionChange
{
    std::string_view consumeId;
    MissionState from;
    MissionState to; // from InProgress to InProgress is a skip
};

// The from state is also the condition of the purchase: paying to end a cool-down finds no slot to
// change if the mission is already in progress.
constexpr MissionChange kMissionChanges[] = {
    {ConsumeConst::MissionFinishCoinsId, MissionState::InProgress, MissionState::Done},
    {ConsumeConst::MissionFinishCoolDownCoinsId, MissionState::Cooldown, MissionState::InProgress},
    {ConsumeConst::MissionSkipCoinsId, MissionState::InProgress, MissionState::InProgress}};

std::optional<MissionChange> MissionChangeOf(std::string_view consumeId)
{
    const auto change = std::ranges::find(kMissionChanges, consumeId, &MissionChange::consumeId);
    return change == std::end(kMissionChanges) ? std::nullopt : std::optional(*change);
}

// The slot is the row's sub id, which a damaged order could hold anything in.
MissionInfo* SlotToChange(const LocalAccount& account, std::string_view consumeId, int slot)
{
    const std::optional<MissionChange> change = MissionChangeOf(consumeId);
    // The range is tested before Slot is called with the number.
    if (!change || slot < 0 || slot >= PlayerMissionInfo::MissionCount)
        return nullptr;
    MissionInfo& mission = account.mPlayerMissionInfo().Slot(slot);
    return mission.mMissionState() == change->from ? &mission : nullptr;
}

} // namespace

namespace ConsumeGoods
{

bool Applies(const LocalAccount& account, std::string_view consumeId, int subId)
{
    return consumeId == ConsumeConst::AddLifeId || SlotToChange(account, consumeId, subId);
}

SaveMask HandOver(LocalAccount& account, std::string_view consumeId, int subId)
{
    if (consumeId == ConsumeConst::AddLifeId)
    {
        account.mPlayerBaseInfo().IncreaseLife(kLivesBought);
        return SaveMask::PlayerBaseInfo;
    }
    MissionInfo* mission = SlotToChange(account, consumeId, subId);
    if (!mission)
        return SaveMask::None;
    // The lookup cannot be empty here, since SlotToChange returns a mission only for an id in the
    // table.
    mission->ChangeState(MissionChangeOf(consumeId)->to);
    return SaveMask::PlayerMissionInfo;
}

} // namespace ConsumeGoods
