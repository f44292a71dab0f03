#pragma once

#include "engine/Forward.h"

#include <string>
#include <string_view>

namespace Vantrel
{
class Scene;
}

// Message boxes, the waiting indicator, tooltips and prompts. An empty button text keeps the usual label, and an
// empty scene means the top one.
namespace UIUtils
{

// The box closes, then the action runs.
void ShowMessageBox(const std::string& content, const std::string& buttonText = {}, engine::Action confirmAction = {});

// Confirming does not close the box: the action does that itself. Cancelling closes it first.
void ShowMessageBoxTwoButton(const std::string& content, engine::Action confirmAction, engine::Action cancelCallback);
void ShowMessageBoxTwoButton(const std::string& content, const std::string& confirmText, engine::Action confirmAction,
                             engine::Action cancelCallback);
void ShowConfirmBox(const std::string& content, engine::Action confirmAction, engine::Action cancelAction);

void ShowCoinsNotEnough();

// A switch, not a count: one HideWaiting ends any number of ShowWaiting calls.
void ShowWaiting();
void HideWaiting();
bool IsShowWaiting();

void ShowTooltips(engine::Handle<Vantrel::Scene> scene, const engine::NodeRef& parent, const std::string& content);
void ShowPrompt(engine::Handle<Vantrel::Scene> scene, std::string_view key);
void ShowPromptMessage(engine::Handle<Vantrel::Scene> scene, const std::string& message);

} // namespace UIUtils
