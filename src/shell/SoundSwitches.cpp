/*
 * Two toggles, for music and for effects: a tap flips the flag in AudioManager, updates both "off"
 * images and saves. The images are set from those flags, not from a state kept here.
 */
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

void OnMusicOnOff(const engine::NodeRef& root)
{
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsEnableBgm(!audio.IsEnableBgm());
    ShowSwitches(root);
    PrefStoreWarpper::Save();
}

void OnSoundOnOff(const engine::NodeRef& root)
{
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsEnableSfx(!audio.IsEnableSfx());
    ShowSwitches(root);
    PrefStoreWarpper::Save();
    // Asked after the flip: switching the effects on is confirmed by a click, switching them off
    // stays silent.
    if (audio.IsEnableSfx())
        audio.PlaySoundEffect("click_tile");
}

} // namespace

void UIUtils::BindSoundSwitches(const engine::NodeRef& root)
{
    Scene::AddButtonAction(root, "btn_music", [root] { OnMusicOnOff(root); });
    Scene::AddButtonAction(root, "btn_sound", [root] { OnSoundOnOff(root); });
    ShowSwitches(root);
}
