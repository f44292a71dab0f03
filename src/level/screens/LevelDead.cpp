/*
 * Wires up one button, which leaves the popup and then ends the level with NoMoreMove as the
 * reason.
 */
#include "level/screens/LevelDead.h"

#include "level/LevelManager.h"

LevelDead::LevelDead() : LevelPopup("UI/GameScene/game_end_info") {}

void LevelDead::Create()
{
    LevelPopup::Create();
    AddButtonAction("btn_continue",
                    [this] { LeaveThen([] { LevelManager::Instance().OnExitLevel(ExitType::NoMoreMove); }); });
}
