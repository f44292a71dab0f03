/*
 * Plays a celebration of fixed length: Enter starts a delayed call of 3.5 seconds, and
 * OnCelebrated then closes the popup before it reports the win to LevelManager. No button is wired
 * up here to end it sooner.
 */
#include "level/screens/LevelComplete.h"

#include "framework/DelayedCalls.h"
#include "level/LevelManager.h"

namespace
{

constexpr float kCelebrationSeconds = 3.5f;

} // namespace

LevelComplete::LevelComplete() : LevelPopup("UI/GameScene/level_3star_complete") {}

void LevelComplete::Create()
{
    LevelPopup::Create();
    InstantiateMould(Require("holder_pelmuk_beat_gong"), "UI/PelmukAnimation/pelmuk_beat_gong", false);
}

void LevelComplete::Enter(const Vantrel::SceneData& data)
{
    LevelPopup::Enter(data);
    GameUtils::DelayCallAction(kCelebrationSeconds, Guard([this] { OnCelebrated(); }));
}

void LevelComplete::OnCelebrated()
{
    Close();
    LevelManager::Instance().OnExitLevel(ExitType::Win);
}
