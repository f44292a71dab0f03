#pragma once

#include "engine/core/Services.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class AudioClip;
class AudioDevice;

// Plays clips. Until it is opened, or with no audio device, it keeps track of them all the same, in silence.
class Mixer : public Service<Mixer>
{
public:
    using VoiceId = std::uint64_t; // never 0

    Mixer();
    ~Mixer();

    // False when the machine cannot play sound, which is not an error.
    bool Open();

    // A looping clip is music: it is streamed, and only the latest one is heard.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void SetPaused(VoiceId voice, bool isPaused);
    void Stop(VoiceId voice);

    // The names of the clips that were started and are neither paused nor stopped.
    std::vector<std::string> Playing() const;
    // The names of the latest clips started, oldest first.
    const std::vector<std::string>& Played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }

private:
    struct Voice
    {
        std::shared_ptr<const AudioClip> clip;
        bool isPaused = false;
    };

    std::map<VoiceId, Voice> m_voices;
    VoiceId m_lastVoice = 0;
    std::vector<std::string> m_played;
    std::unique_ptr<AudioDevice> m_device;
};

} // namespace engine
