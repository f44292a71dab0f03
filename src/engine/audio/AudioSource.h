#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace engine
{

class AudioClip;

// Plays one clip. It falls silent when it is disabled or removed, and waits while the game is in the background.
class AudioSource final : public Component
{
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // These two count from the next start. The volume runs from 0 to 1.
    void SetVolume(float volume) { m_volume = volume; }
    void SetLoop(bool loop) { m_loop = loop; }

    // A paused clip goes on where it was; otherwise the clip starts from its beginning.
    void Play();
    void Pause();
    void Stop();

    void OnActiveChange(bool isActive) override;
    void OnRemoved() override { Stop(); }
    void OnPauseChange(bool isPause) override;

private:
    void ApplyPause();

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    std::uint64_t m_voice = 0;
    bool m_isPaused = false;
    bool m_isInBackground = false;
};

using AudioSourceRef = Handle<AudioSource>;

} // namespace engine
