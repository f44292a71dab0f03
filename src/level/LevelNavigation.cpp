#include "level/LevelNavigation.h"

#include "data/records/MissionTutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "level/LevelManager.h"
#include "level/screens/LevelScene.h"
#include "map/MainScenePopupStateMachine.h"
#include "missions/PlayerMissionInfo.h"
#include "online/login/StartAndLoginManager.h"

using namespace Vantrel;

namespace
{

constexpr std::string_view kMainScene = "MainScene";

} // namespace

void UIUtils::PushChooseLevelScene(int level)
{
    const auto open = [level] { SceneManager::Instance().PushScene("ChooseLevelScene", {{"level", level}}); };
    PlayerMissionInfo& missions = CurrentAccount().mPlayerMissionInfo();
    const bool wasUnlocked = missions.IsUnlocked();
    const bool isNewcomer = missions.CheckAndUnlockMission();
    // Saved as they are drawn, for a player further on too: otherwise a stop would give the slots another draw.
    if (missions.IsUnlocked() != wasUnlocked)
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
    if (!isNewcomer)
    {
        open();
        return;
    }
    // The missions are the device's own, but the steps of their tutorial are the account's: a player who has taken one,
    // here or on another device, has been told of the missions before.
    if (CurrentAccount().mMissionTutorialInfo().StepMapToInt() != 0)
        open();
    else
        SceneManager::Instance().AddTopmostScene("MissionTutorialUnockScene", {{"callback", open}});
}

void UIUtils::PopupOrBackToMainScene()
{
    SceneManager& scenes = SceneManager::Instance();
    if (scenes.CurrentSceneName() == kMainScene)
    {
        scenes.PopScene(true);
        return;
    }

    LevelManager::Instance().UnloadLevel();
    scenes.FreeSceneGroup(LevelScene::kCacheGroup);
    if (MainScenePopupStateMachine::Instance().IsLogout())
        StartAndLoginManager::Instance().Logout(true);
    else
        scenes.BackToScene(kMainScene);
}
