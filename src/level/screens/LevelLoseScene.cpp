/*
 * Shows the result of a lost level and leads on from it. Both buttons go through AfterAd, so Leave
 * and PlayAgain run once the ad is over and if the popup is still open.
 */
#include "level/screens/LevelLoseScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/audio/AudioManager.h"
#include "level/LevelNavigation.h"
#include "map/MainScenePopupStateMachine.h"
#include "social/ranking/RankingPan.h"

LevelLoseScene::LevelLoseScene() : LevelCard("level_lose", "UI/ChooseLevelAndLevelWin/level_lose") {}

void LevelLoseScene::Create()
{
    LevelCard::Create();
    AddButtonAction("btn_close", AfterAd(ADManager::AdLocation::Close, [this] { Leave(); }));
    AddButtonAction("btn_play_again", AfterAd(ADManager::AdLocation::Replay, [this] { PlayAgain(); }));
}

void LevelLoseScene::Enter(const Vantrel::SceneData& data)
{
    LevelCard::Enter(data);
    Vantrel::AudioManager::Instance().PlaySoundEffect("level_lose");
    Ranking().RefreshData(LevelIndex(), RankingPan::kStoredScore);
    ShowMissionProgress();
}

void LevelLoseScene::Leave()
{
    // Set before the scene changes, so that the map's popups find it when they come up.
    MainScenePopupStateMachine::Instance().SetIsShowLevelFailAdInterstitial(true);
    UIUtils::PopupOrBackToMainScene();
}

void LevelLoseScene::PlayAgain()
{
    Close();
    // Copies the level, since the popup is already closing and the lives popup may run this much
    // later.
    const auto openStartPopup = [level = LevelIndex()] { UIUtils::PushChooseLevelScene(level); };
    if (CurrentAccount().mPlayerBaseInfo().Lives() > 0)
        openStartPopup();
    else
        OfferLives(openStartPopup);
}
