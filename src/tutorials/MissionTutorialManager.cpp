#include "tutorials/MissionTutorialManager.h"

#include "data/records/MissionTutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "missions/PlayerMissionInfo.h"

using Step = MissionTutorialInfo::TutorialStep;

namespace
{

void OpenIfDue(Step step, std::string_view overlay)
{
    const LocalAccount& account = CurrentAccount();
    if (account.mPlayerMissionInfo().EnableTutorial() && !account.mMissionTutorialInfo().IsFinish(step))
        Vantrel::SceneManager::Instance().AddTopmostScene(overlay);
}

} // namespace

void MissionTutorialManager::CheckTutorialInLevel(TileType awardTileType)
{
    if (awardTileType == TileType::Clock)
        OpenIfDue(Step::ClockTileDetail, "MissionTutorialClockTileDetailScene");
    else if (awardTileType == TileType::Star)
        OpenIfDue(Step::StarTileDetail, "MissionTutorialStarTileDetailScene");
    else if (awardTileType == TileType::Magnet)
        OpenIfDue(Step::MagnetTileDetail, "MissionTutorialMagnetTileDetailScene");
}
