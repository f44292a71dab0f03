#include "sdk/local/LoginDialog.h"

#include "engine/formats/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Http.h"
#include "engine/ui/Widgets.h"
#include "sdk/local/Stage.h"

#include <fmt/format.h>

using namespace engine;

namespace sdk::local
{
namespace
{

constexpr std::size_t kPeopleShown = 6;

void ShowPerson(const Node& button, const Json& person)
{
    button.Require<Label>("txt_name")->SetText(person.TryString("name").value_or(""));

    const Json* picture = person.Has("picture") ? person["picture"].Find("data") : nullptr;
    const std::string url = picture ? picture->TryString("url").value_or("") : "";
    Http::Instance().Get(url, [url, image = button.Require<Image>("img_portrait")](const HttpResponse& response) {
        if (const SpritePtr portrait = image && response.Ok() ? Sprite::Decode(url, response.body) : nullptr)
            image->SetSprite(portrait);
    });
}

} // namespace

void ShowLoginDialog(const std::vector<Json>& people, std::function<void(std::optional<std::string>)> onDone)
{
    const NodeRef dialog = Stage::Instance().ShowDialog("social_login");
    Stage::CloseOnTap(dialog, "btn_cancel_login", [onDone] { onDone(std::nullopt); });

    for (std::size_t index = 0; index < kPeopleShown; ++index)
    {
        const std::string buttonName = fmt::format("btn_person_{}", index + 1);
        const NodeRef button = dialog->Require(buttonName);
        button->SetActive(index < people.size());
        if (index >= people.size())
            continue;
        ShowPerson(*button, people[index]);
        Stage::CloseOnTap(dialog, buttonName, [onDone, name = people[index].TryString("name")] { onDone(name); });
    }

    const InputFieldRef field = dialog->Require<InputField>("input_name");
    dialog->Require<Button>("btn_log_in")->Clicked.Add([dialog, field, onDone] {
        const std::string name(Trim(field->Text()));
        if (name.empty())
            return field->OnTap();
        dialog->Destroy();
        onDone(name);
    });
}

} // namespace sdk::local
