#pragma once

#include "engine/audio/Mixer.h"

#include <SDL_mixer.h>

#include <array>
#include <optional>

namespace engine
{

// The mixer's way to the loudspeakers: one stream of music and a number of channels for effects.
class AudioDevice
{
public:
    using VoiceId = Mixer::VoiceId;
    using Clip = std::shared_ptr<const AudioClip>;

    // Null when there is no device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void PlayMusic(VoiceId voice, const Clip& clip, float volume);
    // With every channel busy the effect is not heard.
    void PlayEffect(VoiceId voice, const Clip& clip, float volume);
    void SetPaused(VoiceId voice, bool isPaused);
    void Stop(VoiceId voice);

private:
    static constexpr int kChannelCount = 32;

    struct Free
    {
        void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
    };

    struct Music
    {
        VoiceId voice = 0;
        Clip clip; // the stream reads its bytes
        std::unique_ptr<Mix_Music, Free> stream;
    };

    AudioDevice() = default;

    Mix_Chunk* SamplesOf(const Clip& clip);
    std::optional<int> ChannelOf(VoiceId voice) const;

    std::optional<Music> m_music;
    std::array<VoiceId, kChannelCount> m_voiceOnChannel = {};
    // An effect stays decoded for as long as its clip is loaded.
    std::map<std::weak_ptr<const AudioClip>, std::unique_ptr<Mix_Chunk, Free>, std::owner_less<>> m_samples;
};

} // namespace engine
