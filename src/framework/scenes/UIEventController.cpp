/*
 * Maps the messages of a scene's clips to sounds, to DidIn and DidOut on the scene, and to
 * AnimEndEvent; OnMessage returns false for a name it does not know.
 */
#include "framework/scenes/UIEventController.h"

#include "framework/audio/AudioManager.h"
#include "framework/scenes/SceneManager.h"

namespace Vantrel
{

bool UIEventController::OnMessage(std::string_view name, std::string_view)
{
    if (name == "BeginPageIn")
        AudioManager::Instance().PlaySoundEffect("open");
    else if (name == "BeginPageOut")
        AudioManager::Instance().PlaySoundEffect("close");
    else if (name == "OnPageIn" || name == "OnPopupIn")
        OnPageIn();
    else if (name == "OnPageOut" || name == "OnPopupOut")
        OnPageOut();
    else if (name == "OnAnimEnd")
        AnimEndEvent.Fire();
    else
        return false;
    return true;
}

void UIEventController::OnPageIn()
{
    if (m_scene)
        m_scene->DidIn();
}

void UIEventController::OnPageOut()
{
    if (!m_scene)
        return;
    // Cleared just when it is still this scene, so a later exiting scene is kept, and before
    // DidOut runs.
    if (SceneManager::Instance().ExitingScene() == m_scene)
        SceneManager::Instance().SetExitingScene({});
    m_scene->DidOut();
}

} // namespace Vantrel
