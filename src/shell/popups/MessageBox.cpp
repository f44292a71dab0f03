/*
 * Two reusable message popups, set up afresh on each Enter from the scene data: texts first, then
 * the button actions. Missing entries fall back to an empty text or action.
 */
#include "shell/popups/MessageBox.h"

#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"

using namespace Vantrel;

namespace
{

// The boxes are reused, so a label of an earlier showing must not linger.
void ShowTexts(const Scene& box, const SceneData& data, std::string_view labelKey)
{
    const auto label = data.GetOr<std::string>(labelKey);
    box.Require<engine::Label>("txt_content")->SetText(data.GetOr<std::string>("content"));
    // The caller may leave the label out: an absent one and an empty one both become the text
    // "confirm".
    box.Require<engine::Label>("str_confirm")->SetText(label.empty() ? Text("confirm") : label);
}

// Closes before it calls: a callback may show the same box again, and closing afterwards would
// take that new showing away. The action keeps a reference to the box, which has to outlive it.
engine::Action CloseAndThen(const Scene& box, engine::Action callback)
{
    return [&box, callback = std::move(callback)] {
        SceneManager::Instance().ClosePopup(box, false);
        if (callback)
            callback();
    };
}

} // namespace

MessageBox::MessageBox() : Popup("global", "UI/Common/message_box") {}

void MessageBox::Enter(const SceneData& data)
{
    Popup::Enter(data);
    ShowTexts(*this, data, "buttonText");
    AddButtonAction("btn_confirm", CloseAndThen(*this, data.GetOr<engine::Action>("confirmCallback")));
}

MessageBoxTwoButton::MessageBoxTwoButton() : Popup("global", "UI/Common/message_box_two_button") {}

void MessageBoxTwoButton::Enter(const SceneData& data)
{
    Popup::Enter(data);
    ShowTexts(*this, data, "confirmText");
    AddButtonAction("btn_confirm", data.GetOr<engine::Action>("confirmCallback"));
    AddButtonAction("btn_cancel", CloseAndThen(*this, data.GetOr<engine::Action>("cancelCallback")));
}
