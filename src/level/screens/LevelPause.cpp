/*
 * Builds the pause menu and passes the player's choice on to LevelManager. Both ways out close the
 * popup first, then either resume the level or exit it as ManuallyQuit, while the shop is pushed
 * without closing the menu here.
 */
#include "level/screens/LevelPause.h"

#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "level/LevelManager.h"
#include "missions/PlayerMissionInfo.h"
#include "online/server/KeyActions.h"
#include "shell/SoundSwitches.h"

using namespace Vantrel;

LevelPause::LevelPause() : LevelPopup("UI/GameScene/pause_menu") {}

void LevelPause::Create()
{
    LevelPopup::Create();
    AddButtonAction("btn_store", [] { SceneManager::Instance().PushScene("ShopScene"); });
    AddButtonAction("btn_resume", [this] { OnResume(); });
    AddButtonAction("btn_finish", [this] { OnFinish(); });
    m_missionPauseCellPanList = CreateMissionCells<MissionPauseCellPan>(*this, Require("holder_mission_cell"));
}

void LevelPause::Enter(const SceneData& data)
{
    LevelPopup::Enter(data);

    // Asked again on every entry: the lock panel and the mission cells are shown in turn, so one
    // hides whenever the other appears.
    const bool hasMissions = CurrentAccount().mPlayerMissionInfo().IsUnlocked();
    Require("pan_mission_lock")->SetActive(!hasMissions);
    for (const auto& cell : m_missionPauseCellPanList)
        cell->Show(hasMissions);

    UIUtils::BindSoundSwitches(RootObject());
    GameUtils::AddKeyAction(KeyAction::PausePopup, LevelManager::Instance().LevelIndex());
}

void LevelPause::OnResume()
{
    Close();
    LevelManager::Instance().ResumeLevel();
}

void LevelPause::OnFinish()
{
    Close();
    LevelManager::Instance().OnExitLevel(ExitType::ManuallyQuit);
}

void LevelPause::Destroy()
{
    // The cells were created on this popup's nodes, so they are let go before the base class tears
    // the popup down.
    m_missionPauseCellPanList = {};
    LevelPopup::Destroy();
}
