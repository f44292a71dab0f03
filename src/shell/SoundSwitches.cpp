#include "shell/SoundSwitches.h"

#include "data/save/PrefStoreWarpper.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/Scene.h"

using namespace Vantrel;

namespace
{

void ShowSwitches(const engine::NodeRef& root)
{
    root->Require("img_music_off")->SetActive(!AudioManager::Instance().IsEnableBgm());
    root->Require("img_sound_off")->SetActive(!AudioManager::Instance().IsEnableSfx());
}

void SwitchMusic(const engine::NodeRef& root)
{
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsEnableBgm(!audio.IsEnableBgm());
    ShowSwitches(root);
    PrefStoreWarpper::Save();
}

void SwitchEffects(const engine::NodeRef& root)
{
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsEnableSfx(!audio.IsEnableSfx());
    ShowSwitches(root);
    PrefStoreWarpper::Save();
    if (audio.IsEnableSfx())
        audio.PlaySoundEffect("click_tile");
}

} // namespace

void UIUtils::BindSoundSwitches(const engine::NodeRef& root)
{
    Scene::AddButtonAction(root, "btn_music", [root] { SwitchMusic(root); });
    Scene::AddButtonAction(root, "btn_sound", [root] { SwitchEffects(root); });
    ShowSwitches(root);
}
