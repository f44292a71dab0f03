#include "level/LevelNavigation.h"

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
    if (!CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission())
    {
        open();
        return;
    }
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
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
