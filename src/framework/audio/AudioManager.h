#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

// Plays the music, one track at a time, and the sound effects. The player's two switches are kept in the preferences.
class AudioManager final : public engine::Component
{
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr std::size_t kMaxCachedSoundNum = 10;
    static constexpr std::string_view PREF_AUDIO_ENABLE_BGM = "EnableBGM";
    static constexpr std::string_view PREF_AUDIO_ENABLE_SFX = "EnableSFX";

    // The start scene's; made on first use where there is no start scene.
    static AudioManager& Instance();
    static void SetInstance(AudioManager* manager);

    void OnCreate() override;

    bool IsEnableBgm() const { return m_isEnableBgm; }
    void SetIsEnableBgm(bool isEnabled);
    bool IsEnableSfx() const { return m_isEnableSfx; }
    void SetIsEnableSfx(bool isEnabled);

    // A track of "Audio/BGM/". The one that is playing just goes on.
    void PlayBGM(std::string_view bgmName);
    // An effect of "Audio/SFX/". The handle is empty when effects are off or there is no such effect.
    engine::AudioSourceRef PlaySoundEffect(std::string_view sfxName);
    void StopSoundEffect(const engine::AudioSourceRef& source) const;

    void LoadSoundEffect(std::string_view sfxName);
    void UnloadOldestSoundEffect();
    void UnloadAllSoundEffects();

    // Plays on a node of its own, which goes when the clip is over.
    static engine::AudioSourceRef PlayClipAtPoint(const Clip& clip, engine::Vec2 position, float volume);

private:
    struct ClipCell
    {
        std::string name;
        Clip clip;
        std::int64_t timeStamp = 0; // local time of loading, in ticks
    };

    ClipCell* FindCell(std::string_view sfxName);

    engine::AudioSourceRef m_bgmSource;
    std::string m_currentBgmName;
    std::string m_currentBgmNameNotPlay; // asked for while music was off
    std::vector<ClipCell> m_soundEffectCache;
    bool m_isEnableBgm = true;
    bool m_isEnableSfx = true;
};

} // namespace Vantrel
