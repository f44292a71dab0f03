/*
 * Shows one trophy's name and icon, and keeps the queue moving: Enter marks a toast as showing,
 * and DidIn removes it and asks for the next.
 */
#include "map/trophies/NewTrophyPrompt.h"

#include "engine/ui/Widgets.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "map/trophies/NewTrophyManager.h"

using namespace Vantrel;

void NewTrophyPrompt::Create()
{
    CreateFromMould(Canvases::Topmost, "UI/TrophyMenu/new_trophy_prompt");
}

void NewTrophyPrompt::Enter(const SceneData& data)
{
    NewTrophyManager::Instance().SetIsShowing(true);
    Scene::Enter(data);

    const std::string& id = data.Get<std::string>("achievementId");
    Require<engine::Label>("txt_trophy_name")->SetText(Text("name_" + id));
    Require<engine::Image>("img_trophy_icon")
        ->SetSprite(UIUtils::GetImageSprite("Trophy", "trophy_" + id, CacheGroupName()));
}

void NewTrophyPrompt::DidIn()
{
    SceneManager::Instance().RemoveTopmostScene("NewTrophyPrompt");
    // The flag must be down before ShowNext, which otherwise returns at once and leaves the
    // remaining trophies waiting.
    NewTrophyManager::Instance().SetIsShowing(false);
    NewTrophyManager::Instance().ShowNext();
}
