/*
 * These tests drive the audio manager and look at the mixer's lists of what is playing and what
 * has been started. Time passes only when a test moves the clock, so the length of an effect can
 * be checked without waiting. The last two tests open a device through SDL, chosen by environment
 * variables that the fixture clears again.
 */
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "framework/audio/AudioManager.h"
#include "support/Command.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace
{
using namespace engine;
using testing::ElementsAre;
using Vantrel::AudioManager;

class AudioTest : public testing::Test
{
protected:
    ~AudioTest() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Plays one frame that lasts this long, and then drops what was retired in it, such as ended
    // effects.
    static void Wait(float seconds)
    {
        Time::Instance().BeginFrame(seconds);
        Scheduler::Instance().RunFrame();
        ReleaseRetiredObjects();
    }

    TempDir m_folder;
    Services m_services;
    Mixer& m_mixer = Mixer::Instance();
};

TEST_F(AudioTest, MusicResumesOrFollowsTheScreenWhenSwitchedBackOn)
{
    // A stored 2 does not count as switched on, so the music asked for next stays silent.
    Prefs::Instance().SetInt("EnableBGM", 2);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("menu");
    EXPECT_THAT(m_mixer.Playing(), ElementsAre());

    audio.SetIsEnableBgm(true);
    audio.SetIsEnableBgm(false);
    EXPECT_THAT(m_mixer.Playing(), ElementsAre());
    EXPECT_EQ(Prefs::Instance().GetInt("EnableBGM"), 0);
    audio.SetIsEnableBgm(true);
    // Asking for the music that already plays must not start it again; the final list of starts
    // names "menu" once.
    audio.PlayBGM("menu");
    EXPECT_THAT(m_mixer.Playing(), ElementsAre("menu"));

    audio.SetIsEnableBgm(false);
    // Asked for while music is off, "level" is only remembered, and starts in place of "menu" when
    // it is switched back on.
    audio.PlayBGM("level");
    audio.SetIsEnableBgm(true);
    EXPECT_THAT(m_mixer.Playing(), ElementsAre("level"));
    EXPECT_THAT(m_mixer.Played(), ElementsAre("menu", "level"));
}

TEST_F(AudioTest, AnEffectLastsAsLongAsItsClipUnlessStopped)
{
    AudioManager& audio = AudioManager::Instance();
    EXPECT_FALSE(audio.PlaySoundEffect("no_such_effect"));
    const AudioSourceRef spin = audio.PlaySoundEffect("spin");
    // Stopped at once, so that "spin" is the only one left to hear.
    audio.StopSoundEffect(audio.PlaySoundEffect("open"));

    const float length = spin->Clip()->Length();
    const std::string samples = RunCommand("oggdec --quiet -o - -", spin->Clip()->Bytes());
    const int bytesPerSecond = *reinterpret_cast<const std::int32_t*>(samples.data() + 28); // of the WAV header
    // The decoder's output gives the true length: size divided by bytes per second. The 44 or so
    // bytes of header are counted too, but at 176400 bytes per second they add only 0.00025
    // seconds.
    EXPECT_NEAR(length, static_cast<float>(samples.size()) / bytesPerSecond, 0.01);

    // The two waits end 0.05 seconds before and after the end of the clip.
    Wait(length - 0.05f);
    EXPECT_THAT(m_mixer.Playing(), ElementsAre("spin"));
    Wait(0.1f);
    EXPECT_THAT(m_mixer.Playing(), ElementsAre());
    EXPECT_FALSE(spin);

    audio.SetIsEnableSfx(false);
    EXPECT_FALSE(audio.PlaySoundEffect("spin"));
}

TEST_F(AudioTest, TheEleventhEffectUnloadsTheFirstHoweverOftenItPlayed)
{
    AudioManager& audio = AudioManager::Instance();
    const std::weak_ptr first = audio.PlaySoundEffect("open")->Clip();
    // With the first "open" these make ten different effects. Playing "open" again at the end does
    // not renew its place, so the eleventh name still pushes it out.
    for (const char* name :
         {"close", "tab", "spin", "wheel_end", "shuffle", "hint_tile", "add_time", "countdown", "click_tile", "open"})
        audio.PlaySoundEffect(name);
    // Long enough for all effects to end, so that no source keeps a clip alive.
    Wait(60);
    EXPECT_FALSE(first.expired());
    audio.PlaySoundEffect("remove_tile");
    EXPECT_TRUE(first.expired());
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnInSilence)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(m_mixer.Open());
    // The effect still gets a source, so callers need not care whether there is a device.
    EXPECT_TRUE(AudioManager::Instance().PlaySoundEffect("open"));
}

TEST_F(AudioTest, MusicAndEffectsReachTheDevice)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    for (const bool isMusic : {true, false})
    {
        const auto output = m_folder / (isMusic ? "music.raw" : "effect.raw");
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // A mixer of its own for each round, so that the device is opened with the new output
        // file.
        Mixer mixer;
        ASSERT_TRUE(mixer.Open());
        mixer.Play(Resources::Instance().Load<AudioClip>(isMusic ? "Audio/BGM/menu" : "Audio/SFX/spin"), 1, isMusic);
        // Sound is written in the background, so the file is polled until a byte other than zero
        // turns up. A file that is not there yet counts as silence. A thousand tries of 10 ms
        // allow about ten seconds.
        for (int tries = 0; ReadFile(output).value_or("").find_first_not_of('\0') == std::string::npos; ++tries)
        {
            ASSERT_LT(tries, 1000) << "only silence";
            usleep(10'000);
        }
    }
}
} // namespace
