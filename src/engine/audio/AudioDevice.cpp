#include "engine/audio/AudioDevice.h"

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine
{
namespace
{
constexpr int kSampleRate = 44100;
constexpr int kSpeakerCount = 2;
constexpr int kBufferSamples = 1024; // 23 ms
constexpr int kForever = -1;
constexpr int kAnyGroup = -1;

SDL_RWops* ReaderOf(const AudioClip& clip)
{
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

int LevelOf(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void ReportUnplayable(const AudioClip& clip)
{
    Log::Error(fmt::format("cannot play {}: {}", clip.Name(), Mix_GetError()));
}
} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakerCount, kBufferSamples) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice()
{
    m_music.reset();
    m_samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayMusic(VoiceId voice, const Clip& clip, float volume)
{
    m_music.reset();
    m_music = Music{voice, clip, {Mix_LoadMUSType_RW(ReaderOf(*clip), MUS_OGG, SDL_TRUE), Free()}};
    Mix_VolumeMusic(LevelOf(volume));
    if (!m_music->stream || Mix_PlayMusic(m_music->stream.get(), kForever) != 0)
        ReportUnplayable(*clip);
}

void AudioDevice::PlayEffect(VoiceId voice, const Clip& clip, float volume)
{
    Mix_Chunk* samples = SamplesOf(clip);
    const int channel = Mix_GroupAvailable(kAnyGroup);
    if (!samples || channel < 0)
        return;
    m_voiceOnChannel.at(channel) = voice;
    Mix_Volume(channel, LevelOf(volume));
    Mix_PlayChannel(channel, samples, 0);
}

void AudioDevice::SetPaused(VoiceId voice, bool isPaused)
{
    if (m_music && m_music->voice == voice)
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const auto channel = ChannelOf(voice))
        isPaused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void AudioDevice::Stop(VoiceId voice)
{
    if (m_music && m_music->voice == voice)
        m_music.reset();
    else if (const auto channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

Mix_Chunk* AudioDevice::SamplesOf(const Clip& clip)
{
    std::erase_if(m_samples, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = m_samples.try_emplace(clip);
    if (isNew)
    {
        entry->second.reset(Mix_LoadWAV_RW(ReaderOf(*clip), SDL_TRUE));
        if (!entry->second)
            ReportUnplayable(*clip);
    }
    return entry->second.get();
}

std::optional<int> AudioDevice::ChannelOf(VoiceId voice) const
{
    const auto found = std::ranges::find(m_voiceOnChannel, voice);
    if (found == m_voiceOnChannel.end())
        return std::nullopt;
    return static_cast<int>(found - m_voiceOnChannel.begin());
}

} // namespace engine
