/*
 * Picks the mission tutorial step that is due at a given moment and opens its overlay as a topmost
 * scene. Each check looks at a tile kind or at the state of the clock and star missions, and then
 * asks one shared gate, which refuses when the tutorial is off or the step is finished. The gate
 * only reads the account and finishes nothing, so a step stays due until its finish is recorded.
 */
#include "tutorials/MissionTutorialManager.h"

#include "data/records/MissionTutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "missions/PlayerMissionInfo.h"

using Step = MissionTutorialInfo::TutorialStep;

namespace
{

// The result tells whether a scene was really added, and callers use it to fall through to a
// second step when the first is not due.
bool OpenIfDue(Step step, std::string_view overlay, const Vantrel::SceneData& data = {})
{
    const LocalAccount& account = CurrentAccount();
    if (!account.mPlayerMissionInfo().EnableTutorial() || account.mMissionTutorialInfo().IsFinish(step))
        return false;
    Vantrel::SceneManager::Instance().AddTopmostScene(overlay, data);
    return true;
}

bool IsInProgress(int slot)
{
    return CurrentAccount().mPlayerMissionInfo().Slot(slot).mMissionState() == MissionInfo::MissionState::InProgress;
}

bool IsDone(int slot)
{
    return CurrentAccount().mPlayerMissionInfo().Slot(slot).mMissionState() == MissionInfo::MissionState::Done;
}

} // namespace

void MissionTutorialManager::CheckTutorialMissionComplete(const engine::NodeRef& sceneNode)
{
    OpenIfDue(Step::MissionComplete, "MissionTutorialMissionCompleteScene", {{"sceneNode", sceneNode}});
}

void MissionTutorialManager::CheckTutorialInLevel(TileType awardTileType)
{
    if (awardTileType == TileType::Clock)
        OpenIfDue(Step::ClockTileDetail, "MissionTutorialClockTileDetailScene");
    else if (awardTileType == TileType::Star)
        OpenIfDue(Step::StarTileDetail, "MissionTutorialStarTileDetailScene");
    else if (awardTileType == TileType::Magnet)
        OpenIfDue(Step::MagnetTileDetail, "MissionTutorialMagnetTileDetailScene");
}

bool MissionTutorialManager::CheckTutorialMissionDetail(const engine::NodeRef& sceneNode)
{
    const Vantrel::SceneData data{{"sceneNode", sceneNode}};
    // At most one step opens, since the second half runs only when the first has opened nothing.
    // With both missions in progress and MissionDetail finished, MissionSkip gets its turn.
    return (IsInProgress(MissionInfo::kClockSlot) &&
            OpenIfDue(Step::MissionDetail, "MissionTutorialMissionDetailScene", data)) ||
           (IsInProgress(MissionInfo::kStarSlot) &&
            OpenIfDue(Step::MissionSkip, "MissionTutorialMissionSkipScene", data));
}

void MissionTutorialManager::CheckTutorialChooseLevel(const engine::NodeRef& playBorder,
                                                      const engine::NodeRef& clockTilesBorder,
                                                      const engine::NodeRef& starTilesBorder, engine::Action onPlay)
{
    const auto leadTo = [&](int slot, const engine::NodeRef& tilesBorder, Step step, std::string_view overlay) {
        return IsDone(slot) &&
               OpenIfDue(step, overlay,
                         {{"sceneNode1", playBorder}, {"sceneNode2", tilesBorder}, {"callback", onPlay}});
    };
    // The clock mission goes first when both are done. The star tile is pointed out only if the
    // clock mission is not done or its step is no longer due.
    if (!leadTo(MissionInfo::kClockSlot, clockTilesBorder, Step::ClockTileSelect,
                "MissionTutorialClockTileSelectScene"))
        leadTo(MissionInfo::kStarSlot, starTilesBorder, Step::StarTileSelect, "MissionTutorialStarTileSelectScene");
}

void MissionTutorialManager::CheckTutorialLevelEnd(const engine::NodeRef& missionBorder)
{
    if (!IsInProgress(MissionInfo::kClockSlot))
        return;
    const Vantrel::SceneData data{{"sceneNode", missionBorder}};
    // One result popup shows one of the two: MissionProgress has to wait until NewMission is
    // finished.
    if (!OpenIfDue(Step::NewMission, "MissionTutorialNewMissionScene", data))
        OpenIfDue(Step::MissionProgress, "MissionTutorialMissionProgressScene", data);
}
