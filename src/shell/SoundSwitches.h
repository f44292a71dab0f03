#pragma once

#include "engine/Forward.h"

namespace UIUtils
{

// Makes "btn_music" and "btn_sound" under the root switch the music and the effects, and has "img_music_off" and
// "img_sound_off" show which of them is off.
void BindSoundSwitches(const engine::NodeRef& root);

} // namespace UIUtils
