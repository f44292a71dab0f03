/*
 * Turns simple calls into scenes and moulds. The boxes are scenes pushed by name, with their texts
 * and actions as named parameters; the waiting indicator is a scene added and removed apart from
 * those, under one shared flag; tooltips and prompts go into the given scene or the top one.
 */
#include "framework/ui/Dialogs.h"

#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/TooltipBox.h"

using namespace Vantrel;

namespace UIUtils
{
namespace
{

// Shared through Services, so that ShowWaiting and HideWaiting agree on whether the waiting scene
// is there.
struct Waiting
{
    bool s_isShowWaiting = false;
};

SceneRef OrTopScene(const SceneRef& scene)
{
    return scene ? scene : SceneManager::Instance().GetTopScene();
}

} // namespace

void ShowMessageBox(const std::string& content, const std::string& buttonText, engine::Action confirmAction)
{
    SceneManager::Instance().PushScene(
        "MessageBox",
        {{"content", content}, {"buttonText", buttonText}, {"confirmCallback", std::move(confirmAction)}});
}

void ShowMessageBoxTwoButton(const std::string& content, engine::Action confirmAction, engine::Action cancelCallback)
{
    // The empty confirm text keeps the usual label.
    ShowMessageBoxTwoButton(content, {}, std::move(confirmAction), std::move(cancelCallback));
}

void ShowMessageBoxTwoButton(const std::string& content, const std::string& confirmText, engine::Action confirmAction,
                             engine::Action cancelCallback)
{
    SceneManager::Instance().PushScene("MessageBoxTwoButton", {{"content", content},
                                                               {"confirmText", confirmText},
                                                               {"confirmCallback", std::move(confirmAction)},
                                                               {"cancelCallback", std::move(cancelCallback)}});
}

void ShowConfirmBox(const std::string& content, engine::Action confirmAction, engine::Action cancelAction)
{
    // This is the same box, so here too the confirm action has to close it.
    ShowMessageBoxTwoButton(content, std::move(confirmAction), std::move(cancelAction));
}

void ShowCoinsNotEnough()
{
    SceneManager::Instance().PushScene("CoinsNotEnoughBox");
}

void ShowWaiting()
{
    // The exchange sets the flag and yields its old value: of two calls in a row, only the first
    // adds the scene.
    if (!std::exchange(engine::Services::Get<Waiting>().s_isShowWaiting, true))
        SceneManager::Instance().AddWaitingScene("WaitingScreen");
}

void HideWaiting()
{
    // Without a waiting scene the old value is false, and nothing is removed.
    if (std::exchange(engine::Services::Get<Waiting>().s_isShowWaiting, false))
        SceneManager::Instance().RemoveWaitingScene();
}

bool IsShowWaiting()
{
    return engine::Services::Get<Waiting>().s_isShowWaiting;
}

void ShowTooltips(SceneRef scene, const engine::NodeRef& parent, const std::string& content)
{
    // Create takes a reference, so with an empty handle there must be a top scene.
    TooltipBox::Create(*OrTopScene(scene), parent, content);
}

void ShowPrompt(SceneRef scene, std::string_view key)
{
    ShowPromptMessage(std::move(scene), Text(key));
}

void ShowPromptMessage(SceneRef scene, const std::string& message)
{
    scene = OrTopScene(scene);
    // The new prompt gets its text through the "init" message.
    scene->InstantiateMould(scene->RootObject(), "UI/Common/prompt")->SendMessage("init", message);
}

} // namespace UIUtils
