/*
 * Gives its popups a close button that shuts them and moves the level-finish state machine on,
 * once per opening.
 */
#include "social/results/AfterLevelPopup.h"

#include "level/LevelFinishStateMachine.h"

void AfterLevelPopup::Enter(const Vantrel::SceneData& data)
{
    Popup::Enter(data);
    AddButtonAction("btn_close", [this] { CloseAndGoOn(); });
}

void AfterLevelPopup::CloseAndGoOn()
{
    if (!IsOpen())
        return;
    Close(false);
    LevelFinishStateMachine::Instance().ChangeToNextState();
}
