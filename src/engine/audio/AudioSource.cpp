#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine
{

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play()
{
    if (!m_clip || !IsActiveAndEnabled())
        return;
    if (!m_isPaused)
    {
        Stop();
        m_voice = Mixer::Instance().Play(m_clip, m_volume, m_loop);
    }
    m_isPaused = false;
    ApplyPause();
}

void AudioSource::Pause()
{
    m_isPaused = m_voice != 0;
    ApplyPause();
}

void AudioSource::Stop()
{
    // At shutdown the mixer may go before the scene does.
    if (Mixer* mixer = Services::Find<Mixer>())
        mixer->Stop(m_voice);
    m_voice = 0;
    m_isPaused = false;
}

void AudioSource::OnActiveChange(bool isActive)
{
    if (!isActive)
        Stop();
}

void AudioSource::OnPauseChange(bool isPause)
{
    m_isInBackground = isPause;
    ApplyPause();
}

void AudioSource::ApplyPause()
{
    Mixer::Instance().SetPaused(m_voice, m_isPaused || m_isInBackground);
}

} // namespace engine
