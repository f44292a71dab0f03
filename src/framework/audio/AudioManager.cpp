/*
 * Runs one looping music source and a small cache of effect clips, which play on short-lived nodes
 * of their own. Music requested while its switch is off is remembered by name and started when the
 * switch goes on. Effects are loaded on first use and then played from the cache.
 */
#include "framework/audio/AudioManager.h"

#include "engine/assets/AudioClip.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "framework/assets/AssetLoading.h"

#include <algorithm>

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSourceRef;
using engine::Prefs;

namespace Vantrel
{
namespace
{
constexpr float kEffectVolume = 0.5f;
constexpr engine::Vec2 kCameraPosition;

struct CurrentManager : engine::Service<CurrentManager>
{
    engine::Handle<AudioManager> manager;
};

AudioManager::Clip LoadClip(std::string_view folder, std::string_view name)
{
    return Utils::AssetPackLoad<AudioClip>(std::string(folder).append(name));
}

void UnloadUnusedClips()
{
    engine::Resources::Instance().UnloadUnused<AudioClip>();
}
} // namespace

AudioManager& AudioManager::Instance()
{
    const engine::Handle<AudioManager>& current = CurrentManager::Instance().manager;
    return current ? *current : *engine::Node::Create("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::SetInstance(AudioManager* manager)
{
    CurrentManager::Instance().manager = manager;
}

// Not in OnStart: the first screen may ask for music before this component's first frame.
void AudioManager::OnCreate()
{
    // The source must exist before the switches are applied below, because SetIsEnableBgm pauses
    // or plays it.
    m_bgmSource = GetNode().AddComponent<AudioSource>();
    m_bgmSource->SetLoop(true);
    SetInstance(this);
    // A preference that was never stored reads as 1, so both switches begin on. m_isEnableBgm is
    // already true, so this call does not start a source that has no clip yet.
    SetIsEnableBgm(Prefs::Instance().GetInt(PREF_AUDIO_ENABLE_BGM, 1) == 1);
    SetIsEnableSfx(Prefs::Instance().GetInt(PREF_AUDIO_ENABLE_SFX, 1) == 1);
}

void AudioManager::SetIsEnableBgm(bool isEnabled)
{
    // The old value tells a real switch-on from a repeated call, which must not call Play again.
    // The new one has to be in place before PlayBGM below, or that would only remember the name
    // once more.
    const bool wasEnabled = std::exchange(m_isEnableBgm, isEnabled);
    Prefs::Instance().SetInt(PREF_AUDIO_ENABLE_BGM, isEnabled);
    if (!isEnabled)
    {
        m_bgmSource->Pause();
        return;
    }

    // Taking the name also clears it. If A was paused and B requested meanwhile, B starts; if A
    // was requested again, A's source is simply played.
    const std::string wanted = std::exchange(m_currentBgmNameNotPlay, {});
    if (!wanted.empty() && wanted != m_currentBgmName)
        PlayBGM(wanted);
    else if (!wasEnabled)
        m_bgmSource->Play();
}

void AudioManager::SetIsEnableSfx(bool isEnabled)
{
    m_isEnableSfx = isEnabled;
    Prefs::Instance().SetInt(PREF_AUDIO_ENABLE_SFX, isEnabled);
}

void AudioManager::PlayBGM(std::string_view bgmName)
{
    if (bgmName.empty())
        return;
    if (!m_isEnableBgm)
        m_currentBgmNameNotPlay = bgmName;
    else if (bgmName != m_currentBgmName)
    {
        m_currentBgmName = bgmName;
        m_bgmSource->SetClip(LoadClip("Audio/BGM/", bgmName));
        // Comes after SetClip, when the source has let go of the previous track.
        UnloadUnusedClips();
        m_bgmSource->Play();
    }
}

AudioSourceRef AudioManager::PlaySoundEffect(std::string_view sfxName)
{
    if (!m_isEnableSfx)
        return {};
    // Playing a cached effect leaves its time stamp alone, so eviction goes by loading, not by
    // last use. Calling LoadSoundEffect directly does renew the stamp.
    if (!FindCell(sfxName))
        LoadSoundEffect(sfxName);
    const ClipCell* cell = FindCell(sfxName);
    return cell ? PlayClipAtPoint(cell->clip, kCameraPosition, kEffectVolume) : nullptr;
}

void AudioManager::StopSoundEffect(const AudioSourceRef& source) const
{
    if (m_isEnableSfx && source)
        source->SetEnabled(false);
}

void AudioManager::LoadSoundEffect(std::string_view sfxName)
{
    if (!FindCell(sfxName))
    {
        // Room is made before loading: with 10 clips cached, one goes and the new one makes 10
        // again. If the new clip turns out to be missing, 9 remain.
        if (m_soundEffectCache.size() >= kMaxCachedSoundNum)
            UnloadOldestSoundEffect();
        const Clip clip = LoadClip("Audio/SFX/", sfxName);
        if (!clip)
            return;
        m_soundEffectCache.push_back({std::string(sfxName), clip});
    }
    // The cell exists by now, either found at the start or just added.
    FindCell(sfxName)->timeStamp = engine::Clock::Instance().Now().Ticks();
}

void AudioManager::UnloadOldestSoundEffect()
{
    // Among equal stamps the first cell wins. An empty cache gives end(), which must not be
    // dereferenced.
    const auto oldest = std::ranges::min_element(m_soundEffectCache, {}, &ClipCell::timeStamp);
    if (oldest == m_soundEffectCache.end())
        return;
    GameUtils::Log("Unload sound effect " + oldest->name);
    m_soundEffectCache.erase(oldest);
    UnloadUnusedClips();
}

void AudioManager::UnloadAllSoundEffects()
{
    m_soundEffectCache.clear();
    UnloadUnusedClips();
}

// The clip must not be null, as its name and length are read unchecked. Cached cells meet this,
// since LoadSoundEffect stores no null clip.
AudioSourceRef AudioManager::PlayClipAtPoint(const Clip& clip, engine::Vec2 position, float volume)
{
    const engine::NodeRef node = engine::Node::Create("sfx_" + clip->Name());
    node->SetLocalPosition(position);
    const AudioSourceRef source = node->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    node->DestroyAfter(clip->Length());
    return source;
}

// The pointer leads into the vector, so adding or erasing a cell can invalidate it; look the cell
// up again afterwards.
AudioManager::ClipCell* AudioManager::FindCell(std::string_view sfxName)
{
    const auto cell = std::ranges::find(m_soundEffectCache, sfxName, &ClipCell::name);
    return cell != m_soundEffectCache.end() ? &*cell : nullptr;
}

} // namespace Vantrel
