#include "tutorials/MissionTutorialManager.h"

#include "data/records/MissionTutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "missions/PlayerMissionInfo.h"

using Step = MissionTutorialInfo::TutorialStep;

namespace
{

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
    return (IsInProgress(MissionInfo::kClockSlot) &&
            OpenIfDue(Step::MissionDetail, "MissionTutorialMissionDetailScene", data)) ||
           (IsInProgress(MissionInfo::kStarSlot) &&
            OpenIfDue(Step::MissionSkip, "MissionTutorialMissionSkipScene", data));
}
