#include "engine/audio/Mixer.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine
{
namespace
{
constexpr std::size_t kMostNamesKept = 512;
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::Open()
{
    if (!m_device)
        m_device = AudioDevice::Open();
    return m_device != nullptr;
}

Mixer::VoiceId Mixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop)
{
    const VoiceId voice = ++m_lastVoice;
    m_voices[voice] = {clip};
    if (m_played.size() == kMostNamesKept)
        m_played.erase(m_played.begin());
    m_played.push_back(clip->Name());

    if (m_device && loop)
        m_device->PlayMusic(voice, clip, volume);
    else if (m_device)
        m_device->PlayEffect(voice, clip, volume);
    return voice;
}

void Mixer::SetPaused(VoiceId voice, bool isPaused)
{
    const auto entry = m_voices.find(voice);
    if (entry == m_voices.end())
        return;
    entry->second.isPaused = isPaused;
    if (m_device)
        m_device->SetPaused(voice, isPaused);
}

void Mixer::Stop(VoiceId voice)
{
    if (m_voices.erase(voice) > 0 && m_device)
        m_device->Stop(voice);
}

std::vector<std::string> Mixer::Playing() const
{
    std::vector<std::string> names;
    for (const auto& [id, voice] : m_voices)
        if (!voice.isPaused)
            names.push_back(voice.clip->Name());
    return names;
}

} // namespace engine
