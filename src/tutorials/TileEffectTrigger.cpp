/*
 * Turns a named message into an effect: the name picks the mould and the argument names the child
 * of this node that will hold the instance.
 */
#include "tutorials/TileEffectTrigger.h"

#include "engine/mould/Mould.h"
#include "framework/scenes/MouldManager.h"
#include "tutorials/TutoralBaseScene.h"

using namespace Vantrel;

void TileEffectTrigger::TriggerEffect(std::string_view holderName)
{
    Play("UI/TutorialMenu/tileset_clear_away_effect", holderName);
}

void TileEffectTrigger::TriggerStarEffect(std::string_view holderName)
{
    Play("UI/TutorialMenu/star_flash_effect", holderName);
}

bool TileEffectTrigger::OnMessage(std::string_view name, std::string_view argument)
{
    if (name == "TriggerEffect")
        TriggerEffect(argument);
    else if (name == "TriggerStarEffect")
        TriggerStarEffect(argument);
    else
        return false;
    // True marks the message as handled; a name that matches neither effect gives false.
    return true;
}

void TileEffectTrigger::Play(std::string_view mouldPath, std::string_view holderName)
{
    const engine::NodeRef holder = GetNode().Require(holderName);
    const engine::MouldPtr mould = MouldManager::Instance().GetMould(mouldPath, TutoralBaseScene::kCacheGroup);
    if (!mould)
        return;

    // Clearing the holder first keeps a replayed clip from stacking effects. A mould that fails to
    // load returns before this, so the old children stay.
    Scene::RemoveAllChildren(holder);
    mould->Instantiate(holder)->SetActive(true);
    MouldManager::Instance().FreeMould(mouldPath);
}
